#pragma once

// Two queues of deferred screen actions, one for the lobby and one for the rooms. Rules post a
// notification after they have saved; the notification queues one action and returns. At the
// end of the frame Update runs the queue of the screen on display (read from the view state),
// then empties both: actions for a screen that is not shown are dropped, and a screen opened
// later redraws itself in full.
//
// Notifications without arguments queue one shared action per kind, made on first use; the
// others capture their argument values when they are called. The actions reach the screens
// through the interfaces set here, when they run.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "data/LocalePreserveKey.h"

namespace lm {

class ILobbyScreen;
class IRoomScreen;
class IRuleScreens;
class IViewState;

class MessageMgr {
 public:
  using Action = std::function<void()>;
  using ActionRef = std::shared_ptr<const Action>;

  MessageMgr() = default;
  MessageMgr(const MessageMgr&) = delete;
  MessageMgr& operator=(const MessageMgr&) = delete;

  // Not owned; nullptr for none. Without a view state no screen counts as shown. An action that
  // runs for a screen that is not set throws.
  void SetViewState(const IViewState* view) { m_view = view; }
  void SetLobbyScreen(ILobbyScreen* lobby) { m_lobby = lobby; }
  void SetRoomScreen(IRoomScreen* room) { m_room = room; }
  // The screens that a few rules call at once (not queued); the rules read them here.
  void SetRuleScreens(IRuleScreens* screens) { m_ruleScreens = screens; }
  IRuleScreens* ruleScreens() const { return m_ruleScreens; }

  // Empties both queues.
  void Init();
  // Runs the queue of the shown screen, then empties both. An action that throws ends the pass:
  // both queues are emptied and the error propagates.
  void Update();

  void AddLobbyAction(ActionRef action);
  void InsertLobbyAction(ActionRef action);  // at the front
  void AddRoomAction(ActionRef action);

  const std::vector<ActionRef>& lobbyActions() const { return m_lobbyActionList; }
  const std::vector<ActionRef>& roomActions() const { return m_roomActionList; }

  // ---- Lobby notifications ----
  void RefreshLobby();
  void SuccessMileage(const std::string& itemId);
  void SuccessAds(int gem, int gold, int heart);
  void FailAds();
  void NetWorkFailAds();
  void AdsNotReady();
  // Queued at the front. Only the cat god, the peddler and the three newsboys leave; the action
  // of any other type throws std::invalid_argument.
  void LeaveNpc(NpcType npcType);

  // ---- Room notifications ----
  void UpdateShop();
  void RefreshRoomAll();
  void RefreshRoomField();
  void RefreshForJob();
  void RefreshForMemo();
  void RefreshForReward();
  void RefreshForBuy();
  void FailPurchase();
  void CancelPurchase();
  // A purchase refused, or a delivery left waiting, with the reason shown on the screen shown.
  void RefusePurchase(LocalePreserveKey reason);
  void SuccessPurchase(int gem);
  void UseItem(const std::string& itemId, int arg);
  void FailJobStart();

  // The system message that a visitor's departure shows; throws std::invalid_argument for a
  // type that never leaves.
  static LocalePreserveKey LeaveMessage(NpcType npcType);

  // Whether a room is shown, so that a room action posted now reaches the player.
  bool IsRoomShown() const;

 private:
  ILobbyScreen& Lobby() const;
  IRoomScreen& Room() const;
  bool IsLobbyShown() const;

  // Builds the shared action in `slot` on first use.
  const ActionRef& Shared(ActionRef& slot, void (MessageMgr::*run)());
  static void RunAll(std::vector<ActionRef>& list);

  // The bodies of the shared actions.
  void DoRefreshLobby();
  void DoFailAds();
  void DoNetWorkFailAds();
  void DoAdsNotReady();
  void DoUpdateShop();
  void DoRefreshRoomAll();
  void DoRefreshRoomField();
  void DoRefreshForJob();
  void DoRefreshForMemo();
  void DoRefreshForReward();
  void DoRefreshForBuy();
  void DoFailPurchase();
  void DoCancelPurchase();
  void DoFailJobStart();

  std::vector<ActionRef> m_lobbyActionList;
  std::vector<ActionRef> m_roomActionList;

  const IViewState* m_view = nullptr;
  ILobbyScreen* m_lobby = nullptr;
  IRoomScreen* m_room = nullptr;
  IRuleScreens* m_ruleScreens = nullptr;

  ActionRef m_refreshLobby, m_failAds, m_netWorkFailAds, m_adsNotReady;
  ActionRef m_updateShop, m_refreshRoomAll, m_refreshRoomField, m_refreshForJob, m_refreshForMemo,
      m_refreshForReward, m_refreshForBuy, m_failPurchase, m_cancelPurchase, m_failJobStart;
};

}  // namespace lm
