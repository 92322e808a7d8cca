#pragma once

// The fixture of the rule tests: the small table set as Global::data(), a fresh account in an
// in-memory store, a virtual wall clock, a seeded generator, the real message manager with probe
// screens (a room is shown unless a test switches), and a probe for the direct screen calls.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FixtureTables.h"
#include "core/Global.h"
#include "engine/platform/VirtualWallClock.h"
#include "messages/ILobbyScreen.h"
#include "messages/IRoomScreen.h"
#include "messages/IViewState.h"
#include "messages/MessageMgr.h"
#include "rules/ModelMgr.h"
#include "state/AccountInfo.h"
#include "support/LogProbe.h"

namespace lm::test {

// Records every screen call, by name ("RefreshAll", "UseItem Gold_1 12", "Lobby.Refresh").
class ProbeScreens final : public IViewState, public ILobbyScreen, public IRoomScreen, public IRuleScreens {
 public:
  bool lobbyShown = false;
  bool roomShown = true;
  std::string roomCatId;  // the room on screen for the rules' direct reach
  std::vector<std::string> calls;

  bool IsLobbyOpened() const override { return lobbyShown; }
  bool IsRoomOpened() const override { return roomShown; }

  void Refresh() override { calls.push_back("Lobby.Refresh"); }
  bool IsVisitorPanelShown(NpcType) const override { return false; }
  void OpenSystemMsg(LocalePreserveKey key) override {
    calls.push_back("SystemMsg " + LocalePreserveKeyExtension::ToKey(key));
  }
  void OpenReward(const RewardInfo&) override { calls.push_back("Lobby.Reward"); }

  void RefreshAll() override { calls.push_back("RefreshAll"); }
  void RefreshFieldOnly() override { calls.push_back("RefreshFieldOnly"); }
  void RefreshForJob() override { calls.push_back("RefreshForJob"); }
  void RefreshForMemo() override { calls.push_back("RefreshForMemo"); }
  void RefreshForReward() override { calls.push_back("RefreshForReward"); }
  void RefreshForBuy() override { calls.push_back("RefreshForBuy"); }
  bool IsShopPanelShown() const override { return false; }
  void ReIndexShop() override { calls.push_back("ReIndexShop"); }
  void OpenPurchase(int gem) override { calls.push_back("Purchase " + std::to_string(gem)); }
  void UseItem(const std::string& itemId, int arg) override {
    calls.push_back("UseItem " + itemId + " " + std::to_string(arg));
  }

  void RefreshLobbyOverlay() override { calls.push_back("Direct.LobbyOverlay"); }
  void RefreshRoomShortcut() override { calls.push_back("Direct.RoomShortcut"); }
  void RefreshRoomInvenAndShop() override { calls.push_back("Direct.InvenAndShop"); }
  std::string CurRoomCatId() const override { return roomCatId; }
};

class RulesTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Sets up the account on the current tables (a new one unless the store holds one).
  void InitAccount();
  AccountInfo& account() { return Global::account(); }
  CatInfo& Cat(const std::string& id);
  ItemSlotInfo& Slot(const std::string& id);
  // Runs the message queues of this frame and returns the screen calls they made.
  std::vector<std::string> RunMessages();
  // The account as last saved.
  AccountInfo Saved() const;
  int gold() { return static_cast<int>(account().money.goldBalance()); }
  int gem() { return static_cast<int>(account().money.gemBalance()); }
  int heart() { return account().money.heart(); }
  // Makes the cat ready for a rule: no sickness, no event or memo due for a long time.
  void Calm(CatInfo& cat);
  // Progress of achievement `id`.
  int Progress(int id);

  FixtureTables tables;
  VirtualWallClock clock{LocalDateTime{2026, 3, 1, 9, 0, 0}};
  ProbeScreens screens;
  MessageMgr messages;
  ModelMgr model;
  LogProbe log;

 private:
  std::unique_ptr<WallClock::Scope> m_clockScope;
};

}  // namespace lm::test
