/*
 * Turns the process arguments into one run of the program and its exit code. RunCommandLine
 * answers help and version first, then Parse fills an Args, and the modes that are set are tried
 * in a fixed order: content check, simulation, game. A game run goes through RunGame, which holds
 * the data folder's lock around Play, and Play builds the Game and chooses between a script, the
 * window and a wait for the lobby. A bad command line gives 2, an escaped exception 1, and a quit
 * signal replaces the code of the game run.
 */
#include "core/CommandLine.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/AlreadyRunning.h"
#include "core/AssetCheck.h"
#include "core/Game.h"
#include "data/ContentChecker.h"
#include "engine/platform/AssetFiles.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/DataDirLock.h"
#include "engine/platform/DevLog.h"
#include "engine/platform/LocalDateTime.h"
#include "engine/platform/QuitSignals.h"
#include "sim/Simulator.h"

namespace lm {
namespace {

constexpr const char* kLicence =
    "Copyright 2026 The Lindenmoor developers.\n"
    "The program is free software under the GNU GPL, version 3 or later (GPL-3.0-or-later):\n"
    "you may change and share it; there is NO WARRANTY, to the extent permitted by law.\n"
    "The art, texts and sounds are under CC BY-SA 4.0.\n";

// Kept by hand beside Parse: a new option needs its line here, its branch there and, when it takes
// a value, a place in the list of options that need one.
constexpr const char* kUsage =
    "Usage: lindenmoor [OPTIONS]\n"
    "A cosy cat-keeping game: a house of cats, their rooms, a shop, an office and visitors.\n"
    "\n"
    "Options:\n"
    "  --help                     show this help and exit\n"
    "  --version                  show the version and exit\n"
    "  --assets DIR               read the game's assets from DIR\n"
    "                             (default: the installed assets, else the source tree's)\n"
    "  --data-dir DIR             keep saves, settings and the log in DIR (default: saves and\n"
    "                             settings in $XDG_DATA_HOME/lindenmoor, the log in\n"
    "                             $XDG_STATE_HOME/lindenmoor)\n"
    "  --headless                 no window and no sound; every frame is 1/60 s of a virtual clock\n"
    "  --script FILE              play a scenario script, exit 0 when it passes (in a window:\n"
    "                             with --clock, for measuring the window)\n"
    "                             (without a script the run ends once the lobby is shown)\n"
    "  --screenshot FILE          with --headless: write the last frame as a PNG at the end\n"
    "  --clock YYYY-MM-DDTHH:MM:SS  start the wall clock at that local time (virtual clock)\n"
    "  --seed N                   seed the random generator, so a run repeats exactly\n"
    "  --offline                  act as if there were no network\n"
    "  --store-unavailable        the test store fails to start (no gem packs are offered)\n"
    "  --ads-unavailable          the test video service never has a video ready\n"
    "  --cloud-dir DIR            keep the cloud copy of the save in DIR\n"
    "                             (default: the folder cloud/ in the data folder)\n"
    "  --dev                      show developer controls (the lobby's account reset)\n"
    "  --monkey-steps N           with --script: every monkey command of the script plays N steps\n"
    "  --simulate DAYS            play DAYS virtual days at the rules level and print a timeline\n"
    "  --check-content [DIR]      check the tables and assets of an assets folder and exit\n";

// Frames a headless run without a script waits for the lobby (about 20 s of game time).
constexpr long long kBootFrames = 1200;

// An empty optional means the flag was not given, and RunCommandLine and Play choose the mode by
// which of them are set. `game` goes to the Game as it is; the other fields are used only here.
struct Args {
  Game::Options game;
  std::optional<std::filesystem::path> script;
  std::optional<std::filesystem::path> screenshot;
  std::optional<int> simulateDays;
  std::optional<std::string> checkContent;
};

// Accepts a text only when the whole of it is one number in the range of T. "12x" stops at the x
// and fails, as do "", "+5" and, for an unsigned T, "-1". `out` may have been written even when
// the result is false: "12x" leaves 12 in it.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// Fills `args`; on a bad command line prints why and returns false.
bool Parse(int argc, char** argv, Args& args) {
  const auto fail = [](const std::string& why) {
    std::fprintf(stderr, "lindenmoor: %s (see --help)\n", why.c_str());
    return false;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Tells only that another argument follows, not that it looks like a value, so "--data-dir
    // --dev" takes "--dev" as the folder.
    const bool hasValue = i + 1 < argc;
    // Moves `i` onto the value, so the loop's own step then skips it. Call it once per option, and
    // only when hasValue is true.
    const auto value = [&]() -> std::string { return argv[++i]; };
    if (arg == "--headless") {
      args.game.platform.headless = true;
    } else if (arg == "--offline") {
      args.game.platform.offline = true;
    } else if (arg == "--store-unavailable") {
      args.game.platform.storeUnavailable = true;
    } else if (arg == "--ads-unavailable") {
      args.game.platform.adsUnavailable = true;
    } else if (arg == "--dev") {
      args.game.dev = true;
    } else if (arg == "--check-content") {
      // The folder is optional here, so a next argument that starts with a dash is left for the
      // loop: "--check-content --dev" checks the default assets and still reads --dev.
      args.checkContent = (hasValue && argv[i + 1][0] != '-') ? value() : AssetFiles::DefaultRoot().string();
    } else if (!hasValue && (arg == "--assets" || arg == "--data-dir" || arg == "--script" || arg == "--screenshot" ||
                             arg == "--clock" || arg == "--seed" || arg == "--simulate" ||
                             arg == "--cloud-dir" || arg == "--monkey-steps")) {
      // This branch stands before those that call value() without a test of their own. With
      // "--seed" as the last argument, value() would build a string from argv[argc], which is a
      // null pointer.
      return fail(arg + " needs a value");
    } else if (arg == "--assets") {
      args.game.assets = value();
    } else if (arg == "--data-dir") {
      args.game.platform.dataDir = value();
    } else if (arg == "--cloud-dir") {
      args.game.platform.cloudDir = value();
    } else if (arg == "--script") {
      args.script = value();
    } else if (arg == "--screenshot") {
      args.screenshot = value();
    } else if (arg == "--clock") {
      const std::string text = value();
      args.game.platform.clock = LocalDateTime::Parse(text);
      if (!args.game.platform.clock) return fail("--clock " + text + " is not a date-time YYYY-MM-DDTHH:MM:SS");
    } else if (arg == "--seed") {
      std::uint32_t seed = 0;
      const std::string text = value();
      // Parsed into a local, so the option's seed stays unset unless the number is good; 0 is a
      // seed like any other and differs from none. The type is 32 bits unsigned, so 4294967295
      // passes and 4294967296 is refused.
      if (!ParseNumber(text, seed)) return fail("--seed " + text + " is not a whole number");
      args.game.platform.seed = seed;
    } else if (arg == "--monkey-steps") {
      const std::string text = value();
      if (!ParseNumber(text, args.game.monkeySteps) || args.game.monkeySteps < 1)
        return fail("--monkey-steps " + text + " is not a number of steps");
    } else if (arg == "--simulate") {
      int days = 0;
      const std::string text = value();
      if (!ParseNumber(text, days) || days < 1) return fail("--simulate " + text + " is not a number of days");
      args.simulateDays = days;
    } else {
      return fail("unknown option " + arg);
    }
  }
  // Tested after the loop because --clock or --headless may come after --script. Game::RunScript
  // steps a virtual clock and gives up with 2 when there is none.
  if (args.script && !args.game.platform.headless && !args.game.platform.clock)
    return fail("--script needs --headless or --clock");
  return true;
}

// The tables (through the game's reader) and the assets they and the layouts name.
int CheckContent(const std::string& dir) {
  // Both checks run even when the first one fails, so a single call lists the problems of the
  // tables and of the assets. Asset violations set the status to 1; without them the table check's
  // status stands.
  int status = RunContentCheck(dir);
  const std::vector<std::string> assetViolations = AssetCheck(dir).Check();
  for (const std::string& v : assetViolations) std::printf("%s\n", v.c_str());
  if (!assetViolations.empty()) {
    std::printf("asset check: %zu violation(s) in %s\n", assetViolations.size(), dir.c_str());
    status = 1;
  } else {
    std::printf("asset check: the assets of %s pass\n", dir.c_str());
  }
  return status;
}

// Needs simulateDays to be set. No Game is built and no data folder is locked. Without --seed the
// Simulator's own default seed stays in place.
int RunSimulation(const Args& args) {
  Simulator::Options options;
  options.days = *args.simulateDays;
  if (args.game.platform.seed) options.seed = *args.game.platform.seed;
  options.assets = args.game.assets ? *args.game.assets : AssetFiles::DefaultRoot();
  return Simulator::Run(options, std::cout);
}

// One run of the game on a locked folder; the exit save runs when the game goes.
int Play(const Args& args, const DataDirLock& lock) {
  // Built before the lock is reported, so the Game's sink for early errors can catch that line and
  // show it on the on-screen log once there is one.
  Game game(args.game);
  if (lock.state() == DataDirLock::State::Unavailable)
    DevLog::Error("The data folder cannot be locked (" + lock.problem() +
                  "): the game runs, but a second copy started on this folder would not be stopped.");
  int code = 0;
  if (args.script) {
    code = game.RunScript(*args.script);
  } else if (!args.game.platform.headless) {
    // Reports nothing back, so a window run that the player ends keeps code 0.
    game.RunUntilQuit();
  } else if (!game.RunUntilLobby(kBootFrames)) {
    std::fputs("lindenmoor: the lobby did not open\n", stderr);
    code = 1;
  }
  // Taken while the Game still lives, after the last frame of whichever mode ran, and also when
  // the script or the wait for the lobby failed.
  if (args.screenshot && !game.Screenshot(*args.screenshot)) {
    std::fprintf(stderr, "lindenmoor: cannot write the screenshot %s\n", args.screenshot->string().c_str());
    // An earlier failure keeps its own code: 2 from the script stays 2, while 0 becomes 1.
    code = code ? code : 1;
  }
  return code;
}

// A run ended by a quit signal exits with 128 + its number, as shells report such an end, after
// the exit save.
int RunGame(const Args& args) {
  // Two copies on one folder would each save their own account over the other's.
  const std::filesystem::path folder = args.game.platform.dataDir.value_or(DataDir::Default());
  // Lives to the end of RunGame and so outlasts the Game inside Play, whose destructor saves the
  // account. The save is therefore written while the folder is still held.
  const DataDirLock lock(folder);
  // Only a folder held by another copy stops the run here. When locking itself is unavailable the
  // run goes on and Play logs the problem.
  if (lock.state() == DataDirLock::State::HeldElsewhere) return AlreadyRunning::Report(folder, args.game.platform.headless);
  const QuitSignals signals;
  const int code = Play(args, lock);
  // Takes the place of the code from Play, even a failing one: SIGTERM, number 15, gives 143.
  if (const int signal = QuitSignals::Received()) {
    std::fprintf(stderr, "lindenmoor: ended by %s\n", QuitSignals::Name(signal));
    return 128 + signal;
  }
  return code;
}

}  // namespace

int RunCommandLine(int argc, char** argv) {
  // Looks through all arguments before Parse, so "--bad --help" prints the help and exits 0. It
  // doesn't know which arguments are values: "--data-dir --help" prints the help too.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (arg == "--version") {
      std::printf("lindenmoor %s\n%s", LM_VERSION, kLicence);
      return 0;
    }
  }
  Args args;
  if (!Parse(argc, argv, args)) return 2;
  // Whatever escapes a run ends it with a message and a failing exit code, never an abort.
  try {
    // With both flags given, the content check wins and no days are simulated.
    if (args.checkContent) return CheckContent(*args.checkContent);
    if (args.simulateDays) return RunSimulation(args);
    return RunGame(args);
  } catch (const std::exception& e) {
    // When the exception left a fully built Game, its destructor has already run by now, with the
    // exit save.
    std::fprintf(stderr, "lindenmoor: stopped by an error: %s\n", e.what());
  } catch (...) {
    std::fputs("lindenmoor: stopped by an unknown error\n", stderr);
  }
  // Reached only from the two handlers, since every path through the try block returns.
  return 1;
}

}  // namespace lm
