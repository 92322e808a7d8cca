#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Button.h"
#include "lobby/LobbyPanelFloor.h"
#include "lobby/LobbyPanelMoveIn.h"
#include "lobby/LobbyPanelNotice.h"
#include "lobby/LobbyPanelTopBar.h"
#include "lobby/LobbyPanelUnlockCat.h"
#include "lobby/LobbyPanelWelcome.h"
#include "lobby/npc/LobbyPanelNpc.h"
#include "messages/ILobbyScreen.h"
#include "room/dialogs/RoomConfirmReward.h"
#include "room/dialogs/RoomConfirmSystemMsg.h"
#include "ui/BaseOverlay.h"
#include "ui/Hook.h"
#include "ui/PanelInputName.h"
#include "ui/PanelQuit.h"
#include "ui/Widget.h"

namespace lm {

class CatInfo;

// The lobby overlay: the house front with one door per cat, the visitors, the currency bar, the
// unlock pop-up, the closed-door notice, the dialogs, the first start's name entry, the quit panel
// and the developer's account reset.
class LobbyOverlayRoot : public BaseOverlay, public ILobbyScreen {
 public:
  Widget<LobbyPanelNpc> npc{this, "Root/pnl_npczone"};
  Widget<LobbyPanelNotice> notice{this, "Root/pnl_close_err"};
  Widget<LobbyPanelUnlockCat> unlockCat{this, "Root/pnl_cat_unlock"};
  Widget<LobbyPanelTopBar> topBar{this, "Root/pnl_currency"};
  // The storeys of the house front, top down, each holding its doors.
  WidgetArray<LobbyPanelFloor> floorz{this, "Root/pnl_rooms/Scroll View/Viewport/Content"};
  Widget<PanelInputName> inputName{this, "Root/forTutorial/LobbyTutorial1/tuto1_pnl_buttler (2)/InputField"};
  Widget<RoomConfirmSystemMsg> confirmSystemMsg{this, "Root/pnl_system_msg"};
  Widget<RoomConfirmReward> confirmReward{this, "Root/pnl_reward_lobby"};
  Widget<PanelQuit> panelQuit{this, "Root/pnl_quit_popout"};
  Widget<Button> testClearBtn{this, "Root/testClear"};
  // The first start's tutorial marker, cleared once the player has a name.
  Widget<SceneObject> tutorialName{this, "Root/forTutorial/LobbyTutorial1"};
  // The butler's welcome-back card, opened after the start's catch-up of a long absence.
  Widget<LobbyPanelWelcome> welcome{this, "Root/pnl_welcome"};
  // The scene of a cat that has just moved in.
  Widget<LobbyPanelMoveIn> moveIn{this, "Root/pnl_move_in"};

  // Called when the player enters a living cat's room (wired by the view manager).
  Hook<void(const CatInfo&)> onOpenRoom{this, "onOpenRoom"};

  void OnStart() override;
  void OnClickQuit() override;

  void OpenPopupCatUnlock(const CatInfo& cat);
  void OpenNotice();
  // Closes the unlock pop-up and the notice.
  void ReturnPanel();
  void OpenRoom(const CatInfo& cat);
  // Keeps the saved account aside, replaces it with a new one and redraws the lobby.
  void ResetAccount();

  // Door i of the lobby (storeys in order, doors in child order); null beyond the last door.
  LobbyDoorButton* door(std::size_t i) const { return i < doorz.size() ? doorz[i] : nullptr; }
  std::size_t doorCount() const { return doorz.size(); }

  // ---- ILobbyScreen ----
  // Redraws the currencies, the visitors and the doors from the account, then the layout's
  // locale texts and tutorial markers.
  void Refresh() override;
  bool IsVisitorPanelShown(NpcType t) const override { return npc->IsShown(t); }
  void OpenSystemMsg(LocalePreserveKey key) override { confirmSystemMsg->DoConfirm(key); }
  void OpenReward(const RewardInfo& reward) override { confirmReward->DoConfirm(reward); }

  // Every floor's doors, built at start.
  std::vector<LobbyDoorButton*> doorz;

 private:
  void OnNameEntered(const std::string& name);
  void ArmWelcome();
  // After an unlock: the pop-ups close and, when the cat now lives in its room, its move-in.
  void OnUnlocked(const std::string& catId);
};

}  // namespace lm
