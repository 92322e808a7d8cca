#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Text.h"
#include "lobby/LobbyFloor.h"
#include "lobby/npc/LobbyPanelNpc.h"
#include "messages/ILobbyScreen.h"
#include "room/dialogs/RoomConfirmReward.h"
#include "room/dialogs/RoomConfirmSystemMsg.h"
#include "ui/BaseRoot.h"
#include "ui/Widget.h"

namespace lm {

class CatInfo;

// The lobby overlay in its first form: the currency bar, the house front with one door per cat
// (a living cat's face and name, a locked cat's silhouette, a closed door beyond the cats), the
// doors of living cats leading to their rooms, the system-message and reward dialogs, and the quit
// panel. The lobby screens replace it with the full overlay (visitors, unlocking, notices).
class LobbyOverlayRoot : public BaseOverlay, public ILobbyScreen {
 public:
  Widget<LobbyPanelNpc> npc{this, "Root/pnl_npczone"};
  Widget<Text> goldText{this, "Root/pnl_currency/pnl_gold/Text"};
  Widget<Text> gemText{this, "Root/pnl_currency/pnl_gem/Text"};
  Widget<Text> heartText{this, "Root/pnl_currency/pnl_heart/Text"};
  // The storeys of the house front, top down, each holding its doors.
  WidgetArray<LobbyFloor> floorz{this, "Root/pnl_rooms/Scroll View/Viewport/Content"};
  Widget<RoomConfirmSystemMsg> confirmSystemMsg{this, "Root/pnl_system_msg"};
  Widget<RoomConfirmReward> confirmReward{this, "Root/pnl_reward_lobby"};
  Widget<PanelQuit> panelQuit{this, "Root/pnl_quit_popout"};

  // Called when the player enters a living cat's room.
  std::function<void(const CatInfo&)> onOpenRoom;

  void OnStart() override;
  void OnClickQuit() override;

  // Door i of the lobby (storeys in order, doors in child order); null beyond the last door.
  LobbyDoorSlot* door(std::size_t i) const { return i < m_doorz.size() ? m_doorz[i] : nullptr; }
  std::size_t doorCount() const { return m_doorz.size(); }
  void OnClickDoor(std::size_t i);

  // ---- ILobbyScreen ----
  // Redraws the currencies and the doors from the account, then the layout's locale texts and
  // tutorial markers.
  void Refresh() override;
  bool IsVisitorPanelShown(NpcType npcType) const override { return npc->IsShown(npcType); }
  void OpenSystemMsg(LocalePreserveKey key) override { confirmSystemMsg->DoConfirm(key); }
  void OpenReward(const RewardInfo& reward) override { confirmReward->DoConfirm(reward); }

 private:
  std::vector<LobbyDoorSlot*> m_doorz;
};

}  // namespace lm
