#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace lm {

// The developer log: every line goes to stderr and to every attached sink (the log file in the
// state folder, the on-screen log, a test's probe). Main thread only.
//
// Bounded per session (a run of the game): of a line repeated in a row (same level, same text),
// kCopiesInARow copies are written and the rest only counted; the next different line, or the
// session's end, first writes one line with that count. Past kSessionBytes of text, one warning says that lines are
// being dropped and every later line is dropped; the session's end says how many were.
class DevLog {
 public:
  enum class Level { Info, Warning, Error };
  using Sink = std::function<void(Level, std::string_view)>;
  static constexpr std::size_t kSessionBytes = 4u << 20;
  static constexpr unsigned long long kCopiesInARow = 3;

  static void Info(std::string_view line) { Write(Level::Info, line); }
  static void Warning(std::string_view line) { Write(Level::Warning, line); }
  static void Error(std::string_view line) { Write(Level::Error, line); }
  static void Write(Level level, std::string_view line);

  // Writes the count of repeats and of dropped lines that are still pending, then starts a new
  // session with a full budget.
  static void EndSession();

  // Returns a handle for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int handle);
  // Silences stderr (tests that provoke errors on purpose keep their output readable).
  static void SetEchoToStderr(bool echo);
  // "info", "warning" or "error".
  static const char* LevelName(Level level);
};

}  // namespace lm
