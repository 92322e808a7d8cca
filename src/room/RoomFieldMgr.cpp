/*
 * Keeps a row of rooms in world space and shows one by moving the camera, whose place is one sum:
 * room index times room width, plus a slide offset. Init must run first; it wires the hooks of the
 * overlay and the rooms back to this manager, and OpenRoom then binds rooms to living cats. Drags
 * arrive from the rooms through MoveSlide and EndSlide, arrow keys through UpdateAll, which also
 * eases the offset to zero. The refresh methods reach the shown room through field() and the
 * panels through m_overlay, and skip whichever is absent.
 */
#include "room/RoomFieldMgr.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/Global.h"
#include "data/ConstValue.h"
#include "data/EventData.h"
#include "data/ILoader.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "room/RoomField.h"
#include "room/RoomFieldRoot.h"
#include "room/RoomOverlay.h"
#include "room/RoomOverlayRoot.h"
#include "room/RootObjects.h"
#include "state/AccountInfo.h"
#include "ui/UiServices.h"

namespace lm {

// The width service is looked up at each call, so one that is set after construction still takes
// effect.
RoomFieldMgr::RoomFieldMgr()
    : screenWidth([] {
        const auto& width = UiServices::Get().screenWidth;
        return width ? width() : 720.0f;
      }),
      now([] { return Time::time(); }) {}
RoomFieldMgr::~RoomFieldMgr() = default;

void RoomFieldMgr::Init() {
  m_worldCamera = &RootObjects::Get<Camera>();
  RoomOverlay& overlay = RootObjects::Get<RoomOverlay>();
  if (overlay.canvas) overlay.canvas->SetCamera(m_worldCamera);
  if (!overlay.root) throw std::runtime_error("RoomFieldMgr: the room overlay has no panel tree");
  if (!openLobby) throw std::logic_error("RoomFieldMgr: openLobby is not wired");
  // Set before InitAll, so the panels have their hooks from the start. The hooks hold this
  // manager, which must outlive every use of them.
  overlay.root->curCatOf = [this] { return curCat(); };
  overlay.root->openLobby = [this] { openLobby(); };
  overlay.root->InitAll();
  // Borrowed: the overlay component keeps the tree. Set before the rooms are wired, because their
  // touchBlocked, openEvent and openMessage hooks use it without a null test.
  m_overlay = overlay.root.get();

  RoomField& roomField = RootObjects::Get<RoomField>();
  if (roomField.canvas) roomField.canvas->SetCamera(m_worldCamera);
  if (!roomField.root) throw std::runtime_error("RoomFieldMgr: the room field has no panel tree");
  // Taken before the move below. The tree changes owner but not address, so the reference stays
  // valid for TakeRooms.
  RoomFieldRoot& first = *roomField.root;
  m_fieldz.clear();
  m_fieldz.push_back(std::move(roomField.root));
  TakeRooms(first, static_cast<int>(Global::data().cat().size()));
  m_curRoomIndex = 0;
  m_slideState = SlideState::Stop;
}

// Clones the first room for the others before the first one starts, so the copies carry none of
// the run-time layers; the clones take the first room's hooks, so every room reports its drags
// and bubble taps here.
void RoomFieldMgr::TakeRooms(RoomFieldRoot& first, int count) {
  WireRoom(first);
  PanelBase::Util::ResizeArrayPanel(m_fieldz, count);
  first.InitAll();
}

void RoomFieldMgr::WireRoom(RoomFieldRoot& room) {
  room.moveSlide = [this](float xDelta) { MoveSlide(xDelta); };
  room.endSlide = [this] { EndSlide(); };
  // Each room compares this with its own cat, so a neighbour that is partly in view during a slide
  // ignores taps.
  room.shownCat = [this]() -> const CatInfo* { return curCat(); };
  // Petting waits until the view is at rest: the spring-back blocks it as much as the drag does.
  room.touchBlocked = [this] { return m_slideState != SlideState::Stop || m_overlay->IsDialogShown(); };
  room.openEvent = [this](const EventData& event) {
    if (event.type == EventType::Talk) m_overlay->confirmTalk->DoConfirm(event.id);
    else m_overlay->confirmWalk->DoConfirm(event.id);
  };
  room.openMessage = [this](LocalePreserveKey key) { m_overlay->confirmSystemMsg->DoConfirm(key); };
}

// Room i, live[i] and the camera place i × 700 belong together; the third living cat's room lies
// at 1400.
void RoomFieldMgr::OpenRoom(const std::string& catId) {
  std::vector<CatInfo*> live = Global::account().house.GetLiveCatz();
  PanelBase::Util::ResizeArrayPanel(m_fieldz, static_cast<int>(live.size()));
  for (std::size_t i = 0; i < live.size(); ++i) {
    RoomFieldRoot& room = *m_fieldz[i];
    if (SceneObject* obj = room.sceneObject())
      obj->rectTransform().SetPosition({static_cast<float>(i) * ConstValue::ROOM_WIDTH, 0});
    room.SetCatInfo(live[i]);
    room.Open();
  }
  if (m_overlay) m_overlay->Open();
  const auto it = std::find_if(live.begin(), live.end(), [&](const CatInfo* c) { return c->key() == catId; });
  // A cat that is not among the living gives -1; field() and curCat() then return null and the
  // field refreshes do nothing.
  m_curRoomIndex = it == live.end() ? -1 : static_cast<int>(it - live.begin());
  m_maxRoomIndex = static_cast<int>(live.size());
  MoveCamera();
  // Last, because the overlay's curCatOf hook answers from the index set above.
  RefreshAll();
}

void RoomFieldMgr::Close() {
  if (m_overlay) m_overlay->Close();
  for (auto& room : m_fieldz)
    if (room) room->Close();
}

void RoomFieldMgr::MoveSlide(float xDelta) {
  // Only the first event of a drag starts the clock. The offset is not reset, so a drag that
  // catches a view still springing back goes on from there.
  if (m_slideState != SlideState::Slide) {
    m_slideState = SlideState::Slide;
    m_slideStartTime = now();
  }
  const float width = screenWidth();
  // On a screen 720 pixels wide, a movement of 72 gives 72 × 640 / 720 = 64 units. A width of 0
  // would divide by zero, so the offset then stays.
  if (width > 0) m_slideOffset += xDelta * kDragScale / width;
  MoveCamera();
}

void RoomFieldMgr::EndSlide() {
  const double elapsed = now() - m_slideStartTime;
  // No time and no offset gives NaN, which passes neither speed test.
  const double speed = static_cast<double>(m_slideOffset) / elapsed;
  // Either test is enough: 60 units in 0.25 s make 240 per second and switch the room, although 60
  // is far below the 300 of the distance test.
  if (m_slideOffset < -ConstValue::SLIDE_WIDTH || speed < -ConstValue::SLIDE_SPEED) {
    SwitchRoom(-1);
  } else if (m_slideOffset > ConstValue::SLIDE_WIDTH || speed > ConstValue::SLIDE_SPEED) {
    SwitchRoom(1);
  }
  // Set after a switch, a refusal at either end or a drag that was too short: in each case the
  // remaining offset has to ease to 0.
  m_slideState = SlideState::Rollback;
}

bool RoomFieldMgr::SwitchRoom(int direction) {
  // The limit is the number of living cats at the last OpenRoom. With none, the index is -1 and
  // the count 0, and both directions are refused.
  if (direction < 0 ? m_curRoomIndex <= 0 : m_curRoomIndex >= m_maxRoomIndex - 1) return false;
  m_curRoomIndex += direction < 0 ? -1 : 1;
  // Changes with the index so that the camera's sum stays the same: room 0 at offset 310 becomes
  // room 1 at -390, and 700 - 390 is 310 again. Without this the view would jump by a whole room.
  m_slideOffset += direction < 0 ? ConstValue::ROOM_WIDTH : -ConstValue::ROOM_WIDTH;
  RefreshForSlide();
  return true;
}

// The flick's own travel, then its release: past the switching speed whatever the offset was, so
// two quick presses go two rooms on.
void RoomFieldMgr::Flick(int direction) {
  if (direction == 0) return;
  m_slideOffset += direction < 0 ? -kFlickTravel : kFlickTravel;
  // From rest, a flick to the next room turns the offset 100 into -600, which then eases to 0. At
  // the last room the switch is refused and the 100 springs back.
  SwitchRoom(direction);
  m_slideState = SlideState::Rollback;
  MoveCamera();
}

void RoomFieldMgr::TakeArrowInput() {
  const auto& step = UiServices::Get().horizontalStep;
  if (!step || m_slideState == SlideState::Slide) return;
  if (m_overlay && !m_overlay->backButtonStack().empty()) return;
  if (const int direction = step()) Flick(direction);
}

void RoomFieldMgr::UpdateAll() {
  if (m_slideState == SlideState::Rollback) {
    if (std::fabs(m_slideOffset) > 50) {
      m_slideOffset *= 0.9f;
    } else {
      m_slideOffset *= 0.6f;
      // An offset of 100 takes seven frames of × 0.9 to reach 47.8, then eight of × 0.6 to reach
      // 0.8, which snaps to 0. The snap ends the spring-back, and touches stay blocked until then.
      if (std::fabs(m_slideOffset) < 1) {
        m_slideOffset = 0;
        m_slideState = SlideState::Stop;
      }
    }
    MoveCamera();
  }
  // The other rooms get no update, even while a slide brings them into view.
  if (RoomFieldRoot* room = field()) room->UpdateAll();
  if (m_overlay) m_overlay->UpdateAll();
  // After the overlay's update, which stacks a pop-up opened in the last frame.
  TakeArrowInput();
}

// Null for index -1 and while the list is still empty before Init, so callers must test the
// result.
RoomFieldRoot* RoomFieldMgr::field() const {
  if (m_curRoomIndex < 0 || static_cast<std::size_t>(m_curRoomIndex) >= m_fieldz.size()) return nullptr;
  return m_fieldz[static_cast<std::size_t>(m_curRoomIndex)].get();
}

CatInfo* RoomFieldMgr::curCat() const {
  const RoomFieldRoot* room = field();
  return room ? room->catInfo() : nullptr;
}

void RoomFieldMgr::MoveCamera() {
  if (m_worldCamera)
    m_worldCamera->SetPosition({m_slideOffset + static_cast<float>(m_curRoomIndex) * ConstValue::ROOM_WIDTH, 0, kCameraDepth});
}

// ---- Refresh entry points ----

void RoomFieldMgr::RefreshAll() {
  RefreshFieldOnly();
  if (m_overlay) m_overlay->RefreshAll();
}

void RoomFieldMgr::RefreshFieldOnly() {
  if (RoomFieldRoot* room = field()) room->Refresh();
}

// This and the next three refresh overlay panels only. The room itself stays as it is, whereas
// RefreshFieldOnly replaces its furniture and cat instances.
void RoomFieldMgr::RefreshForJob() {
  if (!m_overlay) return;
  m_overlay->bottomJob->Refresh();
  m_overlay->bottomManage->Refresh();
  m_overlay->panelShortcut->Refresh();
  m_overlay->RefreshTopPanelCurrency();
}

void RoomFieldMgr::RefreshForMemo() {
  if (!m_overlay) return;
  m_overlay->RefreshCatProfile();
  m_overlay->bottomManage->Refresh();
  m_overlay->panelShortcut->Refresh();
}

void RoomFieldMgr::RefreshForReward() {
  if (!m_overlay) return;
  m_overlay->bottomManage->Refresh();
  m_overlay->RefreshLevelUpCondition();
  m_overlay->RefreshTopPanelCurrency();
  m_overlay->panelShortcut->Refresh();
  m_overlay->RefreshCatProfile();
}

void RoomFieldMgr::RefreshForBuy() {
  if (!m_overlay) return;
  m_overlay->bottomManage->Refresh();
  m_overlay->bottomInven->Refresh();
  m_overlay->RefreshLevelUpCondition();
  m_overlay->RefreshTopPanelCurrency();
  m_overlay->bottomShop->Refresh();
}

// Must follow the change of index, so that field() and curCat() already give the new room. The
// balances belong to the account, so a change of room does not touch them.
void RoomFieldMgr::RefreshForSlide() {
  RefreshFieldOnly();
  if (!m_overlay) return;
  m_overlay->panelShortcut->Refresh();
  m_overlay->RefreshLevelUpCondition();
  m_overlay->RefreshCatProfile();
}

void RoomFieldMgr::RefreshShortcut() {
  if (m_overlay) m_overlay->panelShortcut->Refresh();
}

bool RoomFieldMgr::IsShopPanelShown() const {
  // The parents count too: a shop tab that is active itself but lies under a hidden parent is not
  // shown.
  const SceneObject* shop = m_overlay && m_overlay->bottomShop ? m_overlay->bottomShop->sceneObject() : nullptr;
  return shop && shop->activeInHierarchy();
}

void RoomFieldMgr::ReIndexShop() {
  if (m_overlay) m_overlay->bottomShop->ReIndex();
}

// Before Init there is no overlay, and this call and the two below do nothing.
void RoomFieldMgr::OpenSystemMsg(LocalePreserveKey key) {
  if (m_overlay) m_overlay->confirmSystemMsg->DoConfirm(key);
}

void RoomFieldMgr::OpenPurchase(int gem) {
  if (m_overlay) m_overlay->confirmPurchase->DoConfirm(gem);
}

void RoomFieldMgr::UseItem(const std::string& itemId, int arg) {
  if (m_overlay) m_overlay->UseItem(itemId, arg);
}

}  // namespace lm
