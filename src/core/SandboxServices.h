#pragma once

// The run's sandbox store and sandbox rewarded video: made from the flags, installed as the
// device's purchasing and ads services, and drawn above the game by the engine's overlay.

#include <memory>

namespace lm {

class Engine;
class SandboxStore;
class SandboxAds;
class SandboxOverlay;
struct PlatformOptions;

class SandboxServices {
 public:
  SandboxServices(Engine& engine, const PlatformOptions& options);
  ~SandboxServices();
  SandboxServices(const SandboxServices&) = delete;
  SandboxServices& operator=(const SandboxServices&) = delete;

  // Once a frame, after the game's update: the overlay follows the services, and — only while
  // the registry is set up, so that nothing reaches a retired or half-built account — the
  // services hand their results over.
  void Update();
  // The store's sheet or a video covers the game: its back handling must ignore the back input.
  static bool Covering();

 private:
  std::unique_ptr<SandboxStore> m_store;
  std::unique_ptr<SandboxAds> m_ads;
  std::unique_ptr<SandboxOverlay> m_overlay;
};

}  // namespace lm
