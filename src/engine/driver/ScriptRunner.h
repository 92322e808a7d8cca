#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/driver/ScriptCommand.h"

namespace lm {

class ScriptHost;

// Runs parsed script commands against a host, in order, and stops at the first that fails.
//
//   command           frames it runs
//   tap, tap-at       2: press, then release
//   drag              FRAMES + 2: press, one move per frame, release
//   key, type, compose, paste, wheel   1
//   frames N          N
//   wait-active       as many as it waits (0 when the object is already active)
//   monkey            as many as its steps take
//   everything else   0
class ScriptRunner {
 public:
  static constexpr long long kDefaultWaitFrames = 600;  // 10 s of game time
  static constexpr double kMonkeyDays = 30;             // a monkey's virtual days unless given

  struct Report {
    bool ok = true;
    std::vector<ScriptError> errors;  // the parse errors, or the one command that failed
    int commandsRun = 0;              // commands that succeeded
    long long framesRun = 0;
  };

  struct Options {
    // The preference key under which the game saves its account (expect-account, dump-account
    // read it); empty: those commands fail.
    std::string accountKey;
    // The game's data folder (put-file, expect-file work inside it); empty: those commands fail.
    std::filesystem::path dataDir;
    // What `monkey` checks after every step: the problems found, none when all is well.
    std::function<std::vector<std::string>()> monkeyCheck;
    // When above 0, the steps of every `monkey` command (a longer or shorter run of a script).
    long long monkeySteps = 0;
  };

  explicit ScriptRunner(ScriptHost& host) : ScriptRunner(host, Options{}) {}
  ScriptRunner(ScriptHost& host, Options options) : m_host(host), m_options(std::move(options)) {}

  Report Run(const std::vector<ScriptCommand>& commands);
  // Parses and runs the script text; a script with parse errors runs nothing.
  Report RunText(std::string_view text);
  // Reads, parses and runs a script file (an account file it names is found from the script's
  // folder), prints a failure to `out` as
  // "FILE:LINE: the line" and "  reason", and returns the exit code (0 when all succeeded, else 1).
  int RunFile(const std::filesystem::path& script, std::FILE* out = stderr);

  static std::string Format(const std::filesystem::path& script, const ScriptError& error);

 private:
  void Execute(const ScriptCommand& command);
  void Frames(long long count);
  void Press(float x, float y);
  void Drag(const std::vector<std::string>& args);
  void WaitActive(const std::string& path, long long maxFrames);
  void ExpectActive(const std::string& path, bool active);
  void ExpectFocus(const std::string& path);
  void ExpectText(const std::string& path, const std::string& expected);
  void ExpectShown(const std::string& text, bool shown);
  void TapShown(const std::string& text);
  void DumpShown(const std::filesystem::path& file);
  void ExpectAccount(const std::string& pointer, const std::string& json);
  void ExpectSaved(const std::string& prefix, const std::string& pointer, const std::string& json);
  void ExpectFile(const std::string& path, const std::string& pointer, const std::string& json);
  void PutFile(const std::string& path, const std::filesystem::path& file);
  // `path` inside the data folder; refuses an absolute path or one with "..".
  std::filesystem::path InDataDir(const std::string& path) const;
  std::filesystem::path FromScript(const std::filesystem::path& file) const;
  void RunMonkey(const std::vector<std::string>& args);
  void DumpAccount(const std::filesystem::path& file);
  void ReplaceAccount(const std::filesystem::path& file);
  std::string SavedAccount();

  ScriptHost& m_host;
  Options m_options;
  long long m_frames = 0;
  std::filesystem::path m_scriptDir;  // relative account files are read from here
};

}  // namespace lm
