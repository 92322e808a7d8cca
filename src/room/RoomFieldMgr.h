#pragma once

// The room field manager in its first form: the row of rooms in world space (one per living
// cat, 700 units apart), the camera resting on the room shown, the room overlay, and the refresh
// entry points that the room's deferred actions call. Sliding between rooms comes with the full
// room screen.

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

  RoomFieldMgr();
  ~RoomFieldMgr() override;
  RoomFieldMgr(const RoomFieldMgr&) = delete;
  RoomFieldMgr& operator=(const RoomFieldMgr&) = delete;

  // Read by the throttled frame entry of the app.
  SlideState m_slideState = SlideState::Stop;

  // Starts the overlay tree and one room per cat of the cat table (the first room's layout is
  // cloned for the others). Throws when a root object is missing.
  void Init();
  // Places, fills and opens a room per living cat and shows the room of `catId`.
  void OpenRoom(const std::string& catId);
  // Closes the overlay and every room.
  void Close();
  // One frame: the current room's tree, then the overlay's.
  void UpdateAll();

  RoomFieldRoot* field() const;
  RoomOverlayRoot* overlay() const { return m_overlay; }
  // The cat of the room shown; null before a room was opened.
  const CatInfo* curCat() const;
  int curRoomIndex() const { return m_curRoomIndex; }
  int maxRoomIndex() const { return m_maxRoomIndex; }

  // What the overlay's shortcut to the lobby does (set by the view manager).
  std::function<void()> openLobby;

  // ---- IRoomScreen ----
  void RefreshAll() override;
  void RefreshFieldOnly() override;
  void RefreshForJob() override;
  void RefreshForMemo() override;
  void RefreshForReward() override;
  void RefreshForBuy() override;
  bool IsShopPanelShown() const override { return false; }
  void ReIndexShop() override {}
  void OpenSystemMsg(LocalePreserveKey key) override;
  void OpenPurchase(int gem) override;
  void UseItem(const std::string& itemId, int arg) override;

 private:
  void MoveCamera(float xOffset);

  Camera* m_worldCamera = nullptr;
  RoomOverlayRoot* m_overlay = nullptr;
  std::vector<std::unique_ptr<RoomFieldRoot>> m_fieldz;
  int m_curRoomIndex = 0;
  int m_maxRoomIndex = 0;
};

}  // namespace lm
