#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/LocalDateTime.h"

namespace lm {

class PrefsStore;
class VirtualWallClock;

// The flags of `lindenmoor` that shape the device services.
struct PlatformOptions {
  std::optional<std::filesystem::path> dataDir;  // --data-dir
  std::optional<LocalDateTime> clock;            // --clock: start of the virtual clock
  std::optional<std::uint32_t> seed;             // --seed
  bool offline = false;                          // --offline
  bool headless = false;                         // --headless
  bool storeUnavailable = false;                 // --store-unavailable: the store fails to start
  bool adsUnavailable = false;                   // --ads-unavailable: no video is ever ready
  std::optional<std::filesystem::path> cloudDir; // --cloud-dir: the cloud folder
};

// Sets up the device services for one run and undoes it at the end: the data folder, the log
// file (in the state folder; in the data folder when --data-dir chose one, so that such a run —
// a test, a scenario — writes nowhere else), the preference store, the random seed, forced offline, and — headless or with
// --clock — a virtual wall clock that the frame loop advances (AdvanceFrame). Headless runs log
// the addresses the game asks to open instead of starting a browser.
class PlatformSession {
 public:
  explicit PlatformSession(const PlatformOptions& options);
  ~PlatformSession();
  PlatformSession(const PlatformSession&) = delete;
  PlatformSession& operator=(const PlatformSession&) = delete;

  // The virtual clock, or nullptr when the real clock runs.
  VirtualWallClock* virtualClock() const { return m_clock.get(); }
  // Addresses opened in a headless run, in order.
  const std::vector<std::string>& openedUrls() const { return m_openedUrls; }

 private:
  std::unique_ptr<VirtualWallClock> m_clock;
  std::vector<std::string> m_openedUrls;
  bool m_headless = false;
};

}  // namespace lm
