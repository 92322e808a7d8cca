#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/AdsService.h"
#include "engine/platform/SandboxVideo.h"

namespace lm {

// A local rewarded-video service: Show plays the sandbox film (drawn above the game by the
// engine from film()) for its length in game time, unless the player skips it. A video is ready
// once initialised, and again a short cool-down after each show; never when the service is
// unavailable (--ads-unavailable). Results are handed over by Poll, from the frame loop.
class SandboxAds final : public IAdsService {
 public:
  struct Options {
    // The film's file text; nothing when it is missing.
    std::function<std::optional<std::string>()> readVideo;
    bool unavailable = false;
    double cooldownSeconds = 2;
  };

  explicit SandboxAds(Options options);
  ~SandboxAds() override;

  bool IsSupported() const override { return true; }
  void Initialize(const std::string& gameId, bool testMode) override;
  bool IsReady() const override;
  void Show(const std::string& placementId, std::function<void(ShowResult)> onResult) override;

  // One frame: `now` is the game's time in seconds; moves the film on and hands over results.
  void Poll(double now);

  // The film being shown, or null.
  const SandboxVideo* film() const { return m_playing ? &*m_film : nullptr; }
  // Counts the films started, so a view knows a new one from the last.
  std::uint64_t shows() const { return m_shows; }
  // Seconds of it shown so far.
  double elapsed() const { return m_elapsed; }
  // The player skips the film.
  void Skip();
  // The film cannot be shown (logged).
  void Fail(std::string_view reason);

 private:
  void End(ShowResult result);

  Options m_options;
  bool m_initialized = false;
  std::optional<SandboxVideo> m_film;
  bool m_playing = false;
  double m_elapsed = 0;
  std::uint64_t m_shows = 0;
  std::optional<double> m_now;
  double m_readyAt = 0;
  std::function<void(ShowResult)> m_onResult;
  std::vector<std::pair<std::function<void(ShowResult)>, ShowResult>> m_done;
};

}  // namespace lm
