#pragma once

#include <cstdio>
#include <filesystem>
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
//   key, type         1
//   frames N          N
//   wait-active       as many as it waits (0 when the object is already active)
//   everything else   0
class ScriptRunner {
 public:
  static constexpr long long kDefaultWaitFrames = 600;  // 10 s of game time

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
  };

  explicit ScriptRunner(ScriptHost& host, Options options = {})
      : m_host(host), m_options(std::move(options)) {}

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
  void ExpectText(const std::string& path, const std::string& expected);
  void ExpectAccount(const std::string& pointer, const std::string& json);
  void DumpAccount(const std::filesystem::path& file);
  void ReplaceAccount(const std::filesystem::path& file);
  std::string SavedAccount();

  ScriptHost& m_host;
  Options m_options;
  long long m_frames = 0;
  std::filesystem::path m_scriptDir;  // relative account files are read from here
};

}  // namespace lm
