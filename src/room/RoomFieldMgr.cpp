#include "room/RoomFieldMgr.h"

#include <algorithm>

#include "core/Global.h"
#include "data/ConstValue.h"
#include "data/ILoader.h"
#include "data/Localization.h"
#include "engine/platform/DevLog.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/RectTransform.h"
#include "room/RoomField.h"
#include "room/RoomFieldRoot.h"
#include "room/RoomOverlay.h"
#include "room/RoomOverlayRoot.h"
#include "room/RootObjects.h"
#include "state/AccountInfo.h"

namespace lm {

RoomFieldMgr::RoomFieldMgr() = default;
RoomFieldMgr::~RoomFieldMgr() = default;

void RoomFieldMgr::Init() {
  m_worldCamera = &RootObjects::Get<Camera>();
  RoomOverlay& overlay = RootObjects::Get<RoomOverlay>();
  if (overlay.canvas) overlay.canvas->SetCamera(m_worldCamera);
  if (!overlay.root) throw std::runtime_error("RoomFieldMgr: the room overlay has no panel tree");
  overlay.root->onClickLobby = [this] {
    if (openLobby) openLobby();
  };
  overlay.root->InitAll();
  m_overlay = overlay.root.get();

  RoomField& roomField = RootObjects::Get<RoomField>();
  if (roomField.canvas) roomField.canvas->SetCamera(m_worldCamera);
  if (!roomField.root) throw std::runtime_error("RoomFieldMgr: the room field has no panel tree");
  m_fieldz.clear();
  m_fieldz.push_back(std::move(roomField.root));
  // Clone before the first room starts, so the copies carry no run-time layers.
  PanelBase::Util::ResizeArrayPanel(m_fieldz, static_cast<int>(Global::data().cat().size()));
  m_fieldz.front()->InitAll();
  m_curRoomIndex = 0;
  m_slideState = SlideState::Stop;
}

void RoomFieldMgr::OpenRoom(const std::string& catId) {
  std::vector<CatInfo*> live = Global::account().house.GetLiveCatz();
  PanelBase::Util::ResizeArrayPanel(m_fieldz, static_cast<int>(live.size()));
  for (std::size_t i = 0; i < live.size(); ++i) {
    RoomFieldRoot& room = *m_fieldz[i];
    if (SceneObject* obj = room.sceneObject())
      obj->rectTransform().SetAnchoredPosition({static_cast<float>(i) * ConstValue::ROOM_WIDTH, 0});
    room.SetCatInfo(live[i]);
    room.Open();
  }
  if (m_overlay) m_overlay->Open();
  const auto it = std::find_if(live.begin(), live.end(), [&](const CatInfo* c) { return c->key() == catId; });
  m_curRoomIndex = it == live.end() ? -1 : static_cast<int>(it - live.begin());
  m_maxRoomIndex = static_cast<int>(live.size());
  MoveCamera(0);
  RefreshAll();
}

void RoomFieldMgr::Close() {
  if (m_overlay) m_overlay->Close();
  for (auto& room : m_fieldz)
    if (room) room->Close();
}

void RoomFieldMgr::UpdateAll() {
  if (RoomFieldRoot* room = field()) room->UpdateAll();
  if (m_overlay) m_overlay->UpdateAll();
}

RoomFieldRoot* RoomFieldMgr::field() const {
  if (m_curRoomIndex < 0 || static_cast<std::size_t>(m_curRoomIndex) >= m_fieldz.size()) return nullptr;
  return m_fieldz[static_cast<std::size_t>(m_curRoomIndex)].get();
}

const CatInfo* RoomFieldMgr::curCat() const {
  const RoomFieldRoot* room = field();
  return room ? room->catInfo() : nullptr;
}

void RoomFieldMgr::MoveCamera(float xOffset) {
  if (m_worldCamera)
    m_worldCamera->SetPosition({xOffset + static_cast<float>(m_curRoomIndex) * ConstValue::ROOM_WIDTH, 0, -10});
}

// ---- Refresh entry points ----

void RoomFieldMgr::RefreshAll() {
  RefreshFieldOnly();
  if (m_overlay) m_overlay->RefreshAll(curCat(), m_curRoomIndex);
}

void RoomFieldMgr::RefreshFieldOnly() {
  if (RoomFieldRoot* room = field()) room->Refresh();
}

void RoomFieldMgr::RefreshForJob() {
  if (m_overlay) m_overlay->RefreshTopPanelCurrency();
}

void RoomFieldMgr::RefreshForMemo() {
  if (m_overlay) m_overlay->RefreshAll(curCat(), m_curRoomIndex);
}

void RoomFieldMgr::RefreshForReward() { RefreshForJob(); }
void RoomFieldMgr::RefreshForBuy() { RefreshForJob(); }

// The room's dialogs come with the full room screen; until then their messages go to the log.
void RoomFieldMgr::OpenSystemMsg(LocalePreserveKey key) {
  DevLog::Info("Room message: " + Localization::GetLocaleText(key));
}

void RoomFieldMgr::OpenPurchase(int gem) {
  DevLog::Info("Room: " + std::to_string(gem) + " gems bought");
  RefreshForJob();
}

void RoomFieldMgr::UseItem(const std::string& itemId, int) {
  DevLog::Info("Room: item " + itemId + " used");
  RefreshAll();
}

}  // namespace lm
