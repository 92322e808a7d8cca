/*
 * Installs the process-wide services for a run in the constructor and takes them down in the
 * destructor. Order matters: the data folder is chosen before the preference store opens in it,
 * and the log file is opened before the steps that may report something.
 */
#include "engine/platform/PlatformSession.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/DevLog.h"
#include "engine/platform/DevLogFile.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/PrefsStore.h"
#include "engine/platform/Random.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/VirtualWallClock.h"

namespace lm {

PlatformSession::PlatformSession(const PlatformOptions& options) : m_headless(options.headless) {
  if (options.dataDir) DataDir::SetPath(*options.dataDir);
  DevLogFile::OpenInFolder(options.dataDir ? *options.dataDir : DataDir::StateDefault());
  PrefsStore::SetCurrent(PrefsStore::OpenInDataDir());
  if (const int removed = AtomicFile::RemoveLeftovers(DataDir::Path()))
    DevLog::Info("Removed " + std::to_string(removed) + " temporary files left in " + DataDir::Path().string());
  if (options.seed) Random::Seed(*options.seed);
  NetworkReachability::SetForcedOffline(options.offline);
  if (options.headless || options.clock) {
    m_clock = options.clock ? std::make_unique<VirtualWallClock>(*options.clock) : std::make_unique<VirtualWallClock>();
    WallClock::SetCurrent(m_clock.get());
  }
  if (options.headless) {
    // The handler captures this object, so the destructor has to replace it before m_openedUrls is
    // gone.
    UrlOpener::SetHandler([this](std::string_view url) {
      m_openedUrls.emplace_back(url);
      DevLog::Info("OpenUrl (headless, not opened): " + std::string(url));
      return true;
    });
  }
}

PlatformSession::~PlatformSession() {
  if (m_headless) UrlOpener::SetHandler({});
  // Detached here because m_clock is destroyed only after this body ends, and the current clock
  // was set from its raw pointer.
  if (m_clock) WallClock::SetCurrent(nullptr);
  // Comes before the log shuts down, since a failing last flush reports an error through DevLog.
  PrefsStore::SetCurrent(nullptr);  // flushes and closes the file
  NetworkReachability::SetForcedOffline(false);
  DevLog::EndSession();
  DevLogFile::Close();
}

}  // namespace lm
