#pragma once

// Stand-ins for the screens that the deferred actions call: each call is written, in order, into
// one shared list of lines such as "lobby.Refresh" or "room.SystemMsg RESERVE/UPDATE_SHOP".

#include <functional>
#include <string>
#include <vector>

#include "data/LocalePreserveKey.h"
#include "messages/ILobbyScreen.h"
#include "messages/IRoomScreen.h"
#include "messages/IViewState.h"
#include "messages/RewardInfo.h"

namespace lm::test {

using Calls = std::vector<std::string>;

// Which screen the view state reports; Both runs the two queues in one frame (rule tests read
// every notification of a rule that way).
struct ProbeView : IViewState {
  enum class Shown { Loading, Lobby, Room, Both } shown = Shown::Loading;
  bool IsLobbyOpened() const override { return shown == Shown::Lobby || shown == Shown::Both; }
  bool IsRoomOpened() const override { return shown == Shown::Room || shown == Shown::Both; }
};

struct ProbeLobby : ILobbyScreen {
  explicit ProbeLobby(Calls& c) : calls(c) {}
  void Refresh() override {
    calls.push_back("lobby.Refresh");
    if (onRefresh) onRefresh();
  }
  bool IsVisitorPanelShown(NpcType npcType) const override { return npcType == shownVisitor || allVisitorsShown; }
  void OpenSystemMsg(LocalePreserveKey key) override {
    calls.push_back("lobby.SystemMsg " + LocalePreserveKeyExtension::ToKey(key));
  }
  void OpenReward(const RewardInfo& r) override {
    calls.push_back("lobby.Reward " + std::to_string(r.gem) + "/" + std::to_string(r.gold) + "/" + std::to_string(r.heart) +
                    "/" + r.itemId + "/" + LocalePreserveKeyExtension::ToKey(r.preserveKey));
  }
  Calls& calls;
  NpcType shownVisitor = NpcType::None;
  bool allVisitorsShown = false;
  std::function<void()> onRefresh;
};

struct ProbeRoom : IRoomScreen {
  explicit ProbeRoom(Calls& c) : calls(c) {}
  void RefreshAll() override { calls.push_back("room.RefreshAll"); }
  void RefreshFieldOnly() override { calls.push_back("room.RefreshFieldOnly"); }
  void RefreshForJob() override { calls.push_back("room.RefreshForJob"); }
  void RefreshForMemo() override { calls.push_back("room.RefreshForMemo"); }
  void RefreshForReward() override { calls.push_back("room.RefreshForReward"); }
  void RefreshForBuy() override { calls.push_back("room.RefreshForBuy"); }
  bool IsShopPanelShown() const override { return shopShown; }
  void ReIndexShop() override { calls.push_back("room.ReIndexShop"); }
  void OpenSystemMsg(LocalePreserveKey key) override {
    calls.push_back("room.SystemMsg " + LocalePreserveKeyExtension::ToKey(key));
  }
  void OpenPurchase(int gem) override { calls.push_back("room.Purchase " + std::to_string(gem)); }
  void UseItem(const std::string& itemId, int arg) override {
    calls.push_back("room.UseItem " + itemId + " " + std::to_string(arg));
  }
  Calls& calls;
  bool shopShown = false;
};

}  // namespace lm::test
