/*
 * Builds the services of one game run, drives them frame by frame and takes them down again. The
 * run loops and the script host all go through RunFrame, which runs an engine frame and then
 * handles a quit signal, early errors and the virtual clock. The constructor sets process-wide
 * state, such as the asset root, the engine host and the UI services, and the destructor clears
 * much of it, so two Games must not overlap.
 */
#include "core/Game.h"

#include "core/CloudServices.h"
#include "core/CoreServices.h"
#include "core/DebugOverlay.h"
#include "core/Global.h"
#include "core/Loader.h"
#include "core/SandboxServices.h"
#include "core/MonkeyChecks.h"
#include "core/ViewMgr.h"
#include "engine/driver/EngineScriptHost.h"
#include "engine/driver/ScriptFailure.h"
#include "engine/driver/ScriptRunner.h"
#include "engine/platform/AssetFiles.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/DevLog.h"
#include "engine/platform/PrefsStore.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/VirtualWallClock.h"
#include "engine/platform/WebClient.h"
#include "engine/render/Engine.h"
#include "engine/scene/Time.h"
#include "state/AccountInfo.h"
#include "state/ConfigInfo.h"
#include "state/PrefsKey.h"
#include "ui/UiServices.h"

namespace lm {

Game::Game(const Options& options) : m_headless(options.platform.headless), m_monkeySteps(options.monkeySteps) {
  // Added first, so that errors from the steps below are kept. Lines are stored only while no
  // overlay exists, because an overlay receives error lines itself and would show them twice.
  m_earlySink = DevLog::AddSink([this](DevLog::Level level, std::string_view line) {
    if (level == DevLog::Level::Error && !DebugOverlay::inst()) m_earlyErrors.emplace_back(line);
  });
  AssetFiles::SetRoot(options.assets ? *options.assets : AssetFiles::DefaultRoot());
  m_session = std::make_unique<PlatformSession>(options.platform);
  DevLog::Info("Assets: " + AssetFiles::Root().string());
  m_cloud = std::make_unique<CloudServices>(options.platform);
  // The account and settings of an earlier run in this process belong to another store.
  AccountInfo::Util::Unload();
  ConfigInfo::Util::Unload();
  EngineOptions engineOptions;
  engineOptions.headless = m_headless;
  engineOptions.width = options.width;
  engineOptions.height = options.height;
  engineOptions.audio = options.audio;
  engineOptions.windowPlacementFile = DataDir::File("window.json");
  m_engine = std::make_unique<Engine>(engineOptions);
  m_engine->SetNoticeHook([](const std::string& line) { DebugOverlay::Log(line); });
  CoreServices::Install(*m_engine);
  // Set anew for each Game, because CoreServices::Uninstall puts the whole UiServices back to its
  // defaults.
  UiServices::Get().dev = options.dev;
  m_sandbox = std::make_unique<SandboxServices>(*m_engine, options.platform);
  // The hook uses m_cloud and m_sandbox on each call, so both must outlive the engine; the
  // destructor frees the engine before them.
  m_engine->SetUpdateHook([this] {
    WebClient::Shared().Poll();
    m_cloud->Poll();
    m_sandbox->Update();
  });
  m_engine->LoadSceneAsync(std::string(Loader::kStartScene));
}

Game::~Game() {
  // The sink captures `this`, so it must not outlive the Game. The id is 0 when ShowEarlyErrors
  // has already removed it.
  if (m_earlySink) DevLog::RemoveSink(m_earlySink);
  // Must come before CoreServices::Uninstall, which shuts down the Global state that the account
  // is reached through.
  if (AccountInfo::Util::IsLoaded()) Global::account().Save();
  m_engine.reset();
  CoreServices::Uninstall();
  m_sandbox.reset();
  m_cloud.reset();
  m_session.reset();
}

// An empty `deliverInput` means a plain frame; a script passes a function that feeds its own input
// into the frame.
void Game::RunFrame(const std::function<void()>& deliverInput) {
  if (deliverInput) {
    m_engine->RunFrame(deliverInput);
  } else {
    m_engine->RunFrame();
  }
  HonourQuitSignal();
  // A nonzero m_earlySink also means that the early errors have not been shown yet, so this
  // happens once, after the first frame that leaves an overlay in place.
  if (m_earlySink && DebugOverlay::inst()) ShowEarlyErrors();
  if (VirtualWallClock* clock = m_session->virtualClock()) {
    if (m_headless) {
      // Headless, each frame counts as 1/60 s however long it took, so 1200 frames are 20 s of
      // game time on a fast or slow machine. In a window the clock follows the measured frame time
      // instead.
      clock->AdvanceFrame(60);
    } else {
      clock->AdvanceSeconds(Time::deltaTime());
    }
  }
}

// A quit signal ends the run as the player's quit does, so the exit save runs.
void Game::HonourQuitSignal() {
  // Zero means no signal. The test of quitRequested keeps the log line from being repeated on
  // later frames.
  const int signal = QuitSignals::Received();
  if (!signal || m_engine->quitRequested()) return;
  DevLog::Info(std::string("Game: ") + QuitSignals::Name(signal) + " received; the game saves and ends");
  m_engine->RequestQuit();
}

void Game::ShowEarlyErrors() {
  DevLog::RemoveSink(m_earlySink);
  // Marks the sink as removed, for RunFrame and for the destructor.
  m_earlySink = 0;
  for (const std::string& line : m_earlyErrors) DebugOverlay::inst()->AddLog(line);
  m_earlyErrors.clear();
}

void Game::RunUntilQuit() {
  while (!m_engine->quitRequested()) RunFrame();
}

bool Game::lobbyShown() const { return Global::hasView() && Global::view().IsLobbyOpened(); }

// The bound and the quit test end the wait when the lobby never opens. The result is asked afresh
// after the loop, so a lobby that opens on the very last frame still counts.
bool Game::RunUntilLobby(long long maxFrames) {
  for (long long i = 0; i < maxFrames && !lobbyShown() && !m_engine->quitRequested(); ++i) RunFrame();
  return lobbyShown();
}

int Game::RunScript(const std::filesystem::path& script) {
  VirtualWallClock* clock = m_session->virtualClock();
  if (!clock) return 2;
  EngineScriptHost host(m_engine->world(), m_engine->input(), *clock,
                        {[this](const std::function<void()>& deliver) {
                           // The frame is finished first, so HonourQuitSignal has already asked
                           // the engine to quit when the exception stops the script.
                           RunFrame(deliver);
                           if (const int signal = QuitSignals::Received())
                             throw ScriptFailure(std::string("the game was asked to quit (") + QuitSignals::Name(signal) +
                                                 "); the script stops here");
                         },
                         [this](const std::filesystem::path& file) { return Screenshot(file); }});
  ScriptRunner::Options runner{.accountKey = PrefsKey::ACCOUNT, .dataDir = DataDir::Path(), .monkeyCheck = MonkeyChecks{},
                               .monkeySteps = m_monkeySteps};
  return ScriptRunner(host, std::move(runner)).RunFile(script);
}

bool Game::Screenshot(const std::filesystem::path& png) { return m_engine->SaveScreenshot(png); }

}  // namespace lm
