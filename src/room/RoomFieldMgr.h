#pragma once

// The row of rooms in world space (one per living cat, 700 units apart), the camera resting on
// the room shown, the horizontal drag between rooms with its spring-back, the room overlay, and
// the refresh entry points that the room's deferred actions call.
//
// Sliding: a drag moves the camera by 640 world units per screen width; on release the room
// switches when the offset passes 300 units or the drag's mean speed 200 units per second (not
// past the first or last room), then the offset eases to 0 frame by frame (× 0.9 above 50,
// × 0.6 below, 0 once under 1).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "messages/IRoomScreen.h"

namespace lm {

class Camera;
class CatInfo;
class RoomFieldRoot;
class RoomOverlayRoot;

class RoomFieldMgr final : public IRoomScreen {
 public:
  enum class SlideState { Stop = 0, Slide = 1, Rollback = 2 };

  static constexpr float kDragScale = 640.0f;  // world units per full screen width
  static constexpr float kCameraDepth = -10.0f;
  // How far an arrow key's flick moves the view before it switches or springs back (world units).
  static constexpr float kFlickTravel = 100.0f;

  RoomFieldMgr();
  ~RoomFieldMgr() override;
  RoomFieldMgr(const RoomFieldMgr&) = delete;
  RoomFieldMgr& operator=(const RoomFieldMgr&) = delete;

  // Read by the throttled frame entry of the app.
  SlideState m_slideState = SlideState::Stop;

  // Starts the overlay tree and one room per cat of the cat table (the first room's layout is
  // cloned for the others). Throws when a root object is missing or openLobby is not set.
  void Init();
  // Places, fills and opens a room per living cat and shows the room of `catId`.
  void OpenRoom(const std::string& catId);
  // Closes the overlay and every room.
  void Close();
  // A drag event: `xDelta` is the negated horizontal pointer movement in screen pixels (a finger
  // moving left gives a positive value, toward the next room).
  void MoveSlide(float xDelta);
  // The end of a drag: switches room or not, then rolls back.
  void EndSlide();
  // An arrow key (-1 previous, +1 next): the switch or spring-back of a flick that way, with its
  // easing. The frame's arrow input does this while no pop-up of the overlay is open and no drag
  // is under way.
  void Flick(int direction);
  // One frame: the spring-back, the current room's tree and the overlay's, then the arrow input.
  void UpdateAll();

  RoomFieldRoot* field() const;
  RoomOverlayRoot* overlay() const { return m_overlay; }
  // The cat of the room shown; null before a room was opened.
  CatInfo* curCat() const;
  int curRoomIndex() const { return m_curRoomIndex; }
  int maxRoomIndex() const { return m_maxRoomIndex; }
  float slideOffset() const { return m_slideOffset; }
  const std::vector<std::unique_ptr<RoomFieldRoot>>& fieldz() const { return m_fieldz; }

  // What the overlay's shortcut to the lobby does (set by the view manager before Init).
  std::function<void()> openLobby;
  // The screen width in pixels (the UI services' one, else the 720 of the reference grid) and
  // the seconds since start (the frame time).
  std::function<float()> screenWidth;
  std::function<double()> now;

  // ---- IRoomScreen ----
  void RefreshAll() override;
  void RefreshFieldOnly() override;
  void RefreshForJob() override;
  void RefreshForMemo() override;
  void RefreshForReward() override;
  void RefreshForBuy() override;
  void RefreshForSlide();
  // The shortcut row alone (a finished achievement).
  void RefreshShortcut();
  bool IsShopPanelShown() const override;
  void ReIndexShop() override;
  void OpenSystemMsg(LocalePreserveKey key) override;
  void OpenPurchase(int gem) override;
  void UseItem(const std::string& itemId, int arg) override;

 private:
  void MoveCamera();
  // To the previous (-1) or next room when there is one: the offset is rebased so the camera
  // stays, and the screens refresh. False at the first or last room.
  bool SwitchRoom(int direction);
  void TakeArrowInput();
  void TakeRooms(RoomFieldRoot& first, int count);
  // What a room asks of its manager (its hooks).
  void WireRoom(RoomFieldRoot& room);

  Camera* m_worldCamera = nullptr;
  RoomOverlayRoot* m_overlay = nullptr;
  std::vector<std::unique_ptr<RoomFieldRoot>> m_fieldz;
  int m_curRoomIndex = 0;
  int m_maxRoomIndex = 0;
  float m_slideOffset = 0;
  double m_slideStartTime = 0;
};

}  // namespace lm
