#pragma once

#include <functional>

#include "engine/scene/Behaviour.h"

namespace lm {

// The per-frame component on the boot object: runs Global::Update every frame once the boot
// loader switches it on, and asks for a collection of unused memory in every frame whose number
// is a multiple of 30. When its object is created it asks the cloud service to initialise.
class App final : public ComponentOf<App, Behaviour> {
 public:
  static constexpr std::string_view kKind = "App";
  static constexpr long long kCollectEveryFrames = 30;

  // What "initialise the cloud service" does (set by the run; nothing while unset).
  static void SetCloudInit(std::function<void()> init) { CloudInitSlot() = std::move(init); }
  // Whether this frame collects memory: the frame number is a multiple of 30.
  static bool IsCollectFrame(long long frame) { return frame % kCollectEveryFrames == 0; }

  // A throttled frame call that nothing uses: one update every 30th frame while the rooms stand
  // still, one every frame while they slide or roll back.
  void TempUpdate();

 protected:
  void Awake() override;
  void Update() override;

 private:
  static std::function<void()>& CloudInitSlot();
};

}  // namespace lm
