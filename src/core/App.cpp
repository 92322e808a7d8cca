#include "core/App.h"

#include "core/Global.h"
#include "core/ViewMgr.h"
#include "engine/platform/MemoryCollector.h"
#include "engine/scene/Time.h"
#include "room/RoomFieldMgr.h"

namespace lm {

std::function<void()>& App::CloudInitSlot() {
  static std::function<void()> init;
  return init;
}

void App::Awake() {
  if (const auto& init = CloudInitSlot()) init();
}

// The engine has no separate physics step: the collection runs once in each frame it is due.
void App::Update() {
  Global::Update();
  if (IsCollectFrame(Time::frameCount())) MemoryCollector::Collect();
}

void App::TempUpdate() {
  const bool still = !Global::hasView() || Global::view().room().m_slideState == RoomFieldMgr::SlideState::Stop;
  if (still && IsCollectFrame(Time::frameCount())) Global::Update();
  if (!still) Global::Update();
}

}  // namespace lm
