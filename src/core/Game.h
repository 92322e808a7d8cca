#pragma once

// One run of the game: the device services (data folder, log file, preference store, clock,
// seed), the engine (a window, or headless), the core's seams, and the frame loop. The start
// scene loads on the first frame and boots everything; the account is saved when the run ends.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/PlatformSession.h"

namespace lm {

class CloudServices;
class Engine;
class SandboxServices;

class Game {
 public:
  struct Options {
    PlatformOptions platform;  // platform.headless picks the backend
    std::optional<std::filesystem::path> assets;
    int width = 540;
    int height = 960;
    bool audio = true;
    bool dev = false;  // --dev: developer controls (the lobby's account reset)
    long long monkeySteps = 0;  // --monkey-steps: above 0, the steps of every monkey command
  };

  explicit Game(const Options& options);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Engine& engine() { return *m_engine; }

  // One frame; headless, the virtual clock moves 1/60 s. `deliverInput` (if any) runs at the
  // frame's event phase.
  void RunFrame(const std::function<void()>& deliverInput = {});
  // Frames until the player quits (window) or a quit signal arrives (QuitSignals).
  void RunUntilQuit();
  // Frames until the lobby is shown, at most `maxFrames`; true when it is.
  bool RunUntilLobby(long long maxFrames);
  // Runs a scenario script against the game; the exit code of the script runner.
  int RunScript(const std::filesystem::path& script);
  // Writes the current frame as a PNG; false when it cannot.
  bool Screenshot(const std::filesystem::path& png);

  bool lobbyShown() const;

 private:
  std::unique_ptr<PlatformSession> m_session;
  std::unique_ptr<CloudServices> m_cloud;
  std::unique_ptr<Engine> m_engine;
  std::unique_ptr<SandboxServices> m_sandbox;  // the store and the video of this run
  bool m_headless = false;
  long long m_monkeySteps = 0;
  // Errors logged before the on-screen log exists (the data folder, the preference store), shown
  // on it once it is up.
  void ShowEarlyErrors();
  void HonourQuitSignal();
  int m_earlySink = 0;
  std::vector<std::string> m_earlyErrors;
};

}  // namespace lm
