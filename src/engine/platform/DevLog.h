#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lm {

// The developer log: every line goes to stderr and to every attached sink (the log file in the
// state folder, the on-screen log, a test's probe). Main thread only.
class DevLog {
 public:
  enum class Level { Info, Warning, Error };
  using Sink = std::function<void(Level, std::string_view)>;

  static void Info(std::string_view line) { Write(Level::Info, line); }
  static void Warning(std::string_view line) { Write(Level::Warning, line); }
  static void Error(std::string_view line) { Write(Level::Error, line); }
  static void Write(Level level, std::string_view line);

  // Returns a handle for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int handle);
  // Silences stderr (tests that provoke errors on purpose keep their output readable).
  static void SetEchoToStderr(bool echo);
  // "info", "warning" or "error".
  static const char* LevelName(Level level);
};

}  // namespace lm
