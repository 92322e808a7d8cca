/*
 * Collects screen work until Update runs, then performs it on the lobby or the room. The
 * notifications only queue an action; Update takes the lobby list, then the room list, runs each
 * only if its screen is shown and empties it either way, so work for a hidden screen is lost, not
 * postponed. Notifications without arguments reuse one stored action per kind, while those with
 * arguments build a new one holding copies. The actions reach the screens through Lobby and Room,
 * which throw when none is set.
 */
#include "messages/MessageMgr.h"

#include <stdexcept>
#include <utility>

#include "messages/ILobbyScreen.h"
#include "messages/IRoomScreen.h"
#include "messages/IViewState.h"
#include "messages/RewardInfo.h"

namespace lm {

namespace {

// The action is constant behind a shared pointer, so the same object can stand in a queue several
// times and stay alive while RunAll executes it.
MessageMgr::ActionRef MakeAction(MessageMgr::Action action) {
  return std::make_shared<const MessageMgr::Action>(std::move(action));
}

}  // namespace

void MessageMgr::Init() {
  m_lobbyActionList.clear();
  m_roomActionList.clear();
}

void MessageMgr::Update() {
  try {
    if (IsLobbyShown()) RunAll(m_lobbyActionList);
    // Room work queued by a lobby action is still reached in this pass. Lobby work queued by a
    // room action comes after this clearing and waits for the next Update.
    m_lobbyActionList.clear();
    if (IsRoomShown()) RunAll(m_roomActionList);
    m_roomActionList.clear();
  } catch (...) {
    // The rest of the pass is dropped so that the queues cannot grow from frame to frame.
    m_lobbyActionList.clear();
    m_roomActionList.clear();
    // The caller still learns of the failure; only the queued work is given up.
    throw;
  }
}

// The length is read again before each step: an action that queues another on the same list
// has it run in the same pass. The action is held by a copy of its reference, because queuing
// may move the list's storage while the action runs.
void MessageMgr::RunAll(std::vector<ActionRef>& list) {
  // An action must not queue itself on its own list each time it runs, or this loop would never
  // end.
  for (std::size_t i = 0; i < list.size(); ++i) {
    const ActionRef action = list[i];
    if (action && *action) (*action)();
  }
}

void MessageMgr::AddLobbyAction(ActionRef action) { m_lobbyActionList.push_back(std::move(action)); }
// Of two actions inserted one after the other the later runs first: X and then Y, put before a
// queued A, give Y, X, A.
void MessageMgr::InsertLobbyAction(ActionRef action) {
  m_lobbyActionList.insert(m_lobbyActionList.begin(), std::move(action));
}
void MessageMgr::AddRoomAction(ActionRef action) { m_roomActionList.push_back(std::move(action)); }

// Without a view neither screen counts as shown, and Update discards both queues.
bool MessageMgr::IsLobbyShown() const { return m_view && m_view->IsLobbyOpened(); }
bool MessageMgr::IsRoomShown() const { return m_view && m_view->IsRoomOpened(); }

// Asked when an action runs, not when it is queued, so the screen may be set in between. The
// exception passes through Update, which drops the rest of the pass.
ILobbyScreen& MessageMgr::Lobby() const {
  if (!m_lobby) throw std::logic_error("MessageMgr: a lobby action ran without a lobby screen");
  return *m_lobby;
}

IRoomScreen& MessageMgr::Room() const {
  if (!m_room) throw std::logic_error("MessageMgr: a room action ran without a room screen");
  return *m_room;
}

// The first call creates the action in the member slot and later calls queue that same object.
// This saves building it again but merges nothing: two RefreshLobby calls still add two entries
// and refresh twice. The action captures this, so it must not be run after the manager is gone.
const MessageMgr::ActionRef& MessageMgr::Shared(ActionRef& slot, void (MessageMgr::*run)()) {
  if (!slot) slot = MakeAction([this, run] { (this->*run)(); });
  return slot;
}

LocalePreserveKey MessageMgr::LeaveMessage(NpcType npcType) {
  switch (npcType) {
    case NpcType::CatGod: return LocalePreserveKey::LEAVE_CAT_GOD;
    case NpcType::Peddler: return LocalePreserveKey::LEAVE_PEDDLER;
    case NpcType::GemBoy: return LocalePreserveKey::LEAVE_GEM_NEWSBOY;
    case NpcType::GoldBoy: return LocalePreserveKey::LEAVE_GOLD_NEWSBOY;
    case NpcType::HeartBoy: return LocalePreserveKey::LEAVE_HEART_NEWSBOY;
    default: break;
  }
  throw std::invalid_argument("MessageMgr.LeaveNpc: visitor type " + std::to_string(static_cast<int>(npcType)) +
                              " does not leave");
}

// ---- Lobby notifications ----

void MessageMgr::RefreshLobby() { AddLobbyAction(Shared(m_refreshLobby, &MessageMgr::DoRefreshLobby)); }
void MessageMgr::FailAds() { AddLobbyAction(Shared(m_failAds, &MessageMgr::DoFailAds)); }
void MessageMgr::NetWorkFailAds() { AddLobbyAction(Shared(m_netWorkFailAds, &MessageMgr::DoNetWorkFailAds)); }
void MessageMgr::AdsNotReady() { AddLobbyAction(Shared(m_adsNotReady, &MessageMgr::DoAdsNotReady)); }

void MessageMgr::SuccessMileage(const std::string& itemId) {
  // The id is captured by value, because the action runs later, when the caller's string may no
  // longer exist.
  AddLobbyAction(MakeAction([this, itemId] {
    Lobby().OpenReward(RewardInfo(0, 0, 0, itemId, LocalePreserveKey::NONE));
    Lobby().Refresh();
  }));
}

void MessageMgr::SuccessAds(int gem, int gold, int heart) {
  AddLobbyAction(MakeAction([this, gem, gold, heart] {
    Lobby().OpenReward(RewardInfo(gem, gold, heart, std::string(), LocalePreserveKey::ADS_REWARD_SUCCESS));
    Lobby().Refresh();
  }));
}

void MessageMgr::LeaveNpc(NpcType npcType) {
  // Goes to the front because a lobby refresh queued earlier could already hide the departed
  // visitor's panel; the check below would then find it closed and the player would get no
  // message. For the same reason this action asks about the panel before its own refresh.
  InsertLobbyAction(MakeAction([this, npcType] {
    // Looked up before the lobby is touched, so a type that does not leave, such as Butler,
    // changes nothing on the screen. The exception comes out of Update, not out of the LeaveNpc
    // call.
    const LocalePreserveKey message = LeaveMessage(npcType);
    ILobbyScreen& lobby = Lobby();
    if (lobby.IsVisitorPanelShown(npcType)) lobby.OpenSystemMsg(message);
    lobby.Refresh();
  }));
}

void MessageMgr::DoRefreshLobby() { Lobby().Refresh(); }
void MessageMgr::DoFailAds() { Lobby().OpenSystemMsg(LocalePreserveKey::ADS_REWARD_FAIL); }
void MessageMgr::DoNetWorkFailAds() { Lobby().OpenSystemMsg(LocalePreserveKey::ADS_NETWORK_FAIL); }
void MessageMgr::DoAdsNotReady() { Lobby().OpenSystemMsg(LocalePreserveKey::ADS_NOT_READY); }

// ---- Room notifications ----

void MessageMgr::UpdateShop() { AddRoomAction(Shared(m_updateShop, &MessageMgr::DoUpdateShop)); }
void MessageMgr::RefreshRoomAll() { AddRoomAction(Shared(m_refreshRoomAll, &MessageMgr::DoRefreshRoomAll)); }
void MessageMgr::RefreshRoomField() { AddRoomAction(Shared(m_refreshRoomField, &MessageMgr::DoRefreshRoomField)); }
void MessageMgr::RefreshForJob() { AddRoomAction(Shared(m_refreshForJob, &MessageMgr::DoRefreshForJob)); }
void MessageMgr::RefreshForMemo() { AddRoomAction(Shared(m_refreshForMemo, &MessageMgr::DoRefreshForMemo)); }
void MessageMgr::RefreshForReward() { AddRoomAction(Shared(m_refreshForReward, &MessageMgr::DoRefreshForReward)); }
void MessageMgr::RefreshForBuy() { AddRoomAction(Shared(m_refreshForBuy, &MessageMgr::DoRefreshForBuy)); }
void MessageMgr::FailPurchase() { AddRoomAction(Shared(m_failPurchase, &MessageMgr::DoFailPurchase)); }
void MessageMgr::CancelPurchase() { AddRoomAction(Shared(m_cancelPurchase, &MessageMgr::DoCancelPurchase)); }
// On whichever screen is shown: a delivery handed over again at the start arrives in the lobby.
void MessageMgr::RefusePurchase(LocalePreserveKey reason) {
  // With one of the two screens shown, the same Update runs that screen's copy and discards the
  // other, so the message appears once.
  AddRoomAction(MakeAction([this, reason] { Room().OpenSystemMsg(reason); }));
  AddLobbyAction(MakeAction([this, reason] { Lobby().OpenSystemMsg(reason); }));
}
void MessageMgr::FailJobStart() { AddRoomAction(Shared(m_failJobStart, &MessageMgr::DoFailJobStart)); }

void MessageMgr::SuccessPurchase(int gem) {
  AddRoomAction(MakeAction([this, gem] {
    Room().OpenPurchase(gem);
    Room().RefreshAll();
  }));
}

void MessageMgr::UseItem(const std::string& itemId, int arg) {
  // If the room is not shown at the next Update, this result is dropped; only the display is lost,
  // as nothing here applies the item.
  AddRoomAction(MakeAction([this, itemId, arg] { Room().UseItem(itemId, arg); }));
}

// The shop's selection and the restock message only matter while its panel is shown; the room
// is refreshed in every case.
void MessageMgr::DoUpdateShop() {
  IRoomScreen& room = Room();
  if (room.IsShopPanelShown()) {
    room.ReIndexShop();
    room.OpenSystemMsg(LocalePreserveKey::UPDATE_SHOP);
  }
  room.RefreshAll();
}

// Room() is asked at the moment of running, so a room screen replaced after the queuing is the one
// that gets the call.
void MessageMgr::DoRefreshRoomAll() { Room().RefreshAll(); }
void MessageMgr::DoRefreshRoomField() { Room().RefreshFieldOnly(); }
void MessageMgr::DoRefreshForJob() { Room().RefreshForJob(); }
void MessageMgr::DoRefreshForMemo() { Room().RefreshForMemo(); }
void MessageMgr::DoRefreshForReward() { Room().RefreshForReward(); }
void MessageMgr::DoRefreshForBuy() { Room().RefreshForBuy(); }
void MessageMgr::DoFailPurchase() { Room().OpenSystemMsg(LocalePreserveKey::PURCHASE_FAIL); }
void MessageMgr::DoCancelPurchase() { Room().OpenSystemMsg(LocalePreserveKey::PURCHASE_CANCEL); }
void MessageMgr::DoFailJobStart() { Room().OpenSystemMsg(LocalePreserveKey::JOB_START_FAIL); }

}  // namespace lm
