/*
 * Switches the display between the lobby overlay and the room field, and drives the one that is
 * open. Init must run before Start, which throws otherwise; Start then opens the lobby. OpenLobby
 * and OpenRoom hand their steps to TrySwitch as callbacks. m_viewState, written as the last step
 * of a successful switch, decides what Update drives and whether a room refresh goes through.
 */
#include "core/ViewMgr.h"

#include <cmath>
#include <stdexcept>

#include "core/DebugOverlay.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/RectTransform.h"
#include "lobby/LobbyOverlay.h"
#include "room/RoomFieldMgr.h"
#include "room/RootObjects.h"
#include "state/CatInfo.h"

namespace lm {

ViewMgr::ViewMgr() = default;
ViewMgr::~ViewMgr() = default;

float ViewMgr::OrthographicSizeFor(float lobbyHeight) { return std::trunc(lobbyHeight) * 0.5f; }

void ViewMgr::TakeLobbyOverlay() {
  Camera& camera = RootObjects::Get<Camera>();
  LobbyOverlay& overlay = RootObjects::Get<LobbyOverlay>();
  if (overlay.canvas) overlay.canvas->SetCamera(&camera);
  if (!overlay.root) throw std::runtime_error("ViewMgr: the lobby overlay has no panel tree");
  // Non-owning: the tree belongs to overlay.root, so the pointer is valid only as long as that
  // root object keeps it.
  m_lobbyOverlay = overlay.root.get();
}

void ViewMgr::Init() {
  TakeLobbyOverlay();
  m_lobbyOverlay->onOpenRoom = [this](const CatInfo& cat) { OpenRoom(cat); };
  m_room = std::make_unique<RoomFieldMgr>();
  m_room->openLobby = [this] { OpenLobby(); };
}

void ViewMgr::Start() {
  if (!m_lobbyOverlay || !m_room) throw std::logic_error("ViewMgr: Start before Init");
  PanelBase::Util::InitRoot(*m_lobbyOverlay);
  m_room->Init();
  OpenLobby();
  TakeLobbyOverlay();
  const SceneObject* lobbyObj = RootObjects::Get<LobbyOverlay>().sceneObject();
  RootObjects::Get<Camera>().SetOrthographicSize(OrthographicSizeFor(lobbyObj->rectTransform().size().y));
}

void ViewMgr::OpenLobby() {
  // Read before the switch, because a failed TrySwitch overwrites the state with Loading.
  const bool inRoom = IsRoomOpened();
  if (TrySwitch([this] { ShowLobby(); }, [this] { m_lobbyOverlay->Close(); })) return;
  // The lobby closes the room only once it is shown: the player stays in the room.
  if (inRoom) m_viewState = ViewState::Room;
}

void ViewMgr::OpenRoom(const CatInfo& catInfo) {
  const std::string catId = catInfo.id;  // the record may go with a failed switch
  if (TrySwitch([this, &catId] { ShowRoom(catId); }, [this] { m_room->Close(); })) return;
  // If the lobby fails too, the state stays Loading and neither screen is updated.
  TrySwitch([this] { ShowLobby(); }, [this] { m_lobbyOverlay->Close(); });
}

void ViewMgr::ShowLobby() {
  m_lobbyOverlay->Open();
  m_lobbyOverlay->Refresh();
  m_room->Close();
  m_viewState = ViewState::Lobby;
}

void ViewMgr::ShowRoom(const std::string& catId) {
  m_lobbyOverlay->Close();
  m_room->OpenRoom(catId);
  m_viewState = ViewState::Room;
}

// A switch that throws is reported on the on-screen log and the screen it was opening is closed
// again (guarded); the caller decides what is shown instead.
bool ViewMgr::TrySwitch(const std::function<void()>& show, const std::function<void()>& closeTarget) {
  try {
    show();
    return true;
  } catch (const std::exception& e) {
    DebugOverlay::Log(e);
  }
  // Set before closeTarget runs, so that the state names no screen even if closing throws as well.
  m_viewState = ViewState::Loading;
  try {
    closeTarget();
  } catch (const std::exception& e) {
    DebugOverlay::Log(e);
  }
  return false;
}

void ViewMgr::Update() {
  switch (m_viewState) {
    case ViewState::Room:
      m_room->UpdateAll();
      break;
    case ViewState::Lobby:
      PanelBase::Util::UpdateRoot(*m_lobbyOverlay);
      break;
    case ViewState::Loading:
      break;
  }
}

void ViewMgr::RefreshLobbyOverlay() {
  // Depends on the pointer alone and not on the view state, so the lobby tree is refreshed even
  // while a room is open.
  if (m_lobbyOverlay) m_lobbyOverlay->Refresh();
}

void ViewMgr::RefreshRoomShortcut() {
  if (m_room && IsRoomOpened()) m_room->RefreshShortcut();
}

void ViewMgr::RefreshRoomInvenAndShop() {
  if (m_room && IsRoomOpened()) m_room->RefreshForBuy();
}

std::string ViewMgr::CurRoomCatId() const {
  // No open room and a room without a current cat both end as an empty id.
  const CatInfo* cat = (m_room && IsRoomOpened()) ? m_room->curCat() : nullptr;
  return cat ? cat->id : std::string();
}

}  // namespace lm
