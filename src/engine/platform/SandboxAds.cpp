/*
 * Plays a local film in place of a rewarded video, timed by the clock values given to Poll. Show
 * either starts the film or queues a failure; a running film ends in Poll when its length is
 * reached, or through Skip or Fail, and all three go through End, which queues the result.
 * Callbacks run only from Poll, never from within Show or Skip.
 */
#include "engine/platform/SandboxAds.h"

#include <algorithm>
#include <stdexcept>

#include "engine/platform/DevLog.h"

namespace lm {

namespace {
constexpr std::string_view kVideoLog = "Sandbox video: ";
}

SandboxAds::SandboxAds(Options options) : m_options(std::move(options)) {}

SandboxAds::~SandboxAds() = default;

void SandboxAds::Initialize(const std::string& /*gameId*/, bool /*testMode*/) {
  m_initialized = true;
  if (m_options.unavailable) DevLog::Warning(std::string(kVideoLog) + "no video is ready in this run (--ads-unavailable)");
}

bool SandboxAds::IsReady() const {
  // Before the first Poll the time counts as 0, which equals the initial m_readyAt, so a video is
  // ready right after Initialize.
  return m_initialized && !m_options.unavailable && !m_playing && m_now.value_or(0) >= m_readyAt;
}

void SandboxAds::Show(const std::string& /*placementId*/, std::function<void(ShowResult)> onResult) {
  if (!IsReady()) {
    m_done.emplace_back(std::move(onResult), ShowResult::Failed);
    return;
  }
  std::optional<std::string> text = m_options.readVideo ? m_options.readVideo() : std::nullopt;
  try {
    // A missing file takes the same path as a damaged one: logged, with a Failed result queued.
    if (!text) throw std::runtime_error("the file is missing");
    m_film = SandboxVideo::Parse(*text);
  } catch (const std::exception& e) {
    DevLog::Error(std::string(kVideoLog) + std::string(SandboxVideo::kResource) + ": " + e.what());
    m_done.emplace_back(std::move(onResult), ShowResult::Failed);
    return;
  }
  m_playing = true;
  m_elapsed = 0;
  ++m_shows;
  m_onResult = std::move(onResult);
}

void SandboxAds::Poll(double now) {
  // A clock set back moves the film by nothing.
  const double delta = m_now ? std::max(0.0, now - *m_now) : 0.0;
  m_now = now;
  if (m_playing) {
    m_elapsed += delta;
    // This runs before the queue is handed over below, so a finished film is reported in the same
    // frame.
    if (m_elapsed >= m_film->seconds()) End(ShowResult::Finished);
  }
  // A callback may show the next video: its result waits for a later frame.
  auto done = std::move(m_done);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly before callbacks
  // add to it.
  m_done.clear();
  for (auto& [callback, result] : done) {
    if (callback) callback(result);
  }
}

void SandboxAds::Skip() {
  if (m_playing) End(ShowResult::Skipped);
}

void SandboxAds::Fail(std::string_view reason) {
  if (!m_playing) return;
  DevLog::Error(std::string(kVideoLog) + "cannot be shown: " + std::string(reason));
  End(ShowResult::Failed);
}

void SandboxAds::End(ShowResult result) {
  m_playing = false;
  // A film ending at 100 s with a cool-down of 2 s makes IsReady true again from 102 s.
  m_readyAt = m_now.value_or(0) + m_options.cooldownSeconds;
  m_done.emplace_back(std::move(m_onResult), result);
  m_onResult = nullptr;
}

}  // namespace lm
