#pragma once

// The view state (loading, lobby or room) and the switch between the lobby overlay and the room
// field.
//
//   Loading --Start--> Lobby --OpenRoom--> Room --OpenLobby--> Lobby ...   (never back to Loading)

#include <functional>
#include <memory>
#include <string>

#include "messages/IRuleScreens.h"
#include "messages/IViewState.h"

namespace lm {

class CatInfo;
class LobbyOverlayRoot;
class RoomFieldMgr;

class ViewMgr final : public IViewState, public IRuleScreens {
 public:
  enum class ViewState { Loading = 0, Lobby = 1, Room = 2 };

  ViewMgr();
  ~ViewMgr() override;
  ViewMgr(const ViewMgr&) = delete;
  ViewMgr& operator=(const ViewMgr&) = delete;

  // Takes the lobby overlay from the boot loader's root objects and creates the room field
  // manager. Throws when a root object is missing.
  void Init();
  // Starts the lobby tree and the rooms, opens the lobby and sets the camera's orthographic size
  // to half the lobby overlay's height, truncated first: 961.7 → 480.5.
  void Start();
  // The switches are transactional: one that throws puts the error on the on-screen log and
  // shows the screen the player was on (a room that cannot open: the lobby again; a lobby that
  // cannot open: the room left, if any); the view state always names what is shown ("Loading":
  // nothing).
  void OpenLobby();
  void OpenRoom(const CatInfo& catInfo);
  // The open screen's panel tree.
  void Update();

  LobbyOverlayRoot* lobby() const { return m_lobbyOverlay; }
  RoomFieldMgr& room() const { return *m_room; }
  ViewState viewState() const { return m_viewState; }
  bool IsLobbyOpened() const override { return m_viewState == ViewState::Lobby; }
  bool IsRoomOpened() const override { return m_viewState == ViewState::Room; }

  // The orthographic size for a lobby overlay of that height.
  static float OrthographicSizeFor(float lobbyHeight);

  // ---- IRuleScreens ----
  void RefreshLobbyOverlay() override;
  void RefreshRoomShortcut() override;
  void RefreshRoomInvenAndShop() override;
  std::string CurRoomCatId() const override;

 private:
  void TakeLobbyOverlay();
  void ShowLobby();
  void ShowRoom(const std::string& catId);
  bool TrySwitch(const std::function<void()>& show, const std::function<void()>& closeTarget);

  LobbyOverlayRoot* m_lobbyOverlay = nullptr;
  ViewState m_viewState = ViewState::Loading;
  std::unique_ptr<RoomFieldMgr> m_room;
};

}  // namespace lm
