/*
 * Filters log lines before handing them to stderr and the sinks. Write checks the session's byte
 * budget, then folds repeats of the last line, and only what passes both reaches Emit. The notes
 * about repeats and drops go to Emit directly, so they still appear when the budget is spent. All
 * of it shares one state object without locking.
 */
#include "engine/platform/DevLog.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace lm {
namespace {

struct SinkEntry {
  int handle;
  DevLog::Sink sink;
};

struct LogState {
  std::vector<SinkEntry> sinks;
  int nextHandle = 1;
  bool echo = true;
  // The session's bounds.
  std::size_t bytes = 0;
  unsigned long long dropped = 0;
  DevLog::Level lastLevel = DevLog::Level::Info;
  std::string lastLine;
  unsigned long long copies = 0;   // of lastLine in a row, written or not
  unsigned long long repeats = 0;  // of those, not written
};

LogState& State() {
  static LogState state;
  return state;
}

// Every output, without the session's bounds.
void Emit(DevLog::Level level, std::string_view line) {
  LogState& s = State();
  if (s.echo) std::fprintf(stderr, "[%s] %.*s\n", DevLog::LevelName(level), static_cast<int>(line.size()), line.data());
  // Copy: a sink may add or remove sinks while it runs.
  const std::vector<SinkEntry> sinks = s.sinks;
  for (const SinkEntry& e : sinks) e.sink(level, line);
}

void EmitRepeats() {
  LogState& s = State();
  if (s.repeats == 0) return;
  // Zeroed before Emit, so that a sink that logs in turn does not write the same count again.
  const unsigned long long repeats = std::exchange(s.repeats, 0);
  Emit(s.lastLevel, "(the line before repeated " + std::to_string(repeats) + " more time" + (repeats == 1 ? "" : "s") +
                        ")");
  s.copies = 0;
}

}  // namespace

void DevLog::Write(Level level, std::string_view line) {
  LogState& s = State();
  if (s.bytes > kSessionBytes) {
    ++s.dropped;
    return;
  }
  if (level == s.lastLevel && line == s.lastLine && !line.empty()) {
    // With a limit of 3, five equal lines give three written and repeats at 2; the counted ones
    // take nothing from the budget.
    if (++s.copies > DevLog::kCopiesInARow) {
      ++s.repeats;
      return;
    }
  } else {
    EmitRepeats();
    s.lastLevel = level;
    s.lastLine.assign(line);
    s.copies = 1;
  }
  s.bytes += line.size() + 1;
  // The line that crosses the limit is itself dropped and counted. The byte count stays above the
  // limit, so the early return above keeps this warning to one per session.
  if (s.bytes > kSessionBytes) {
    ++s.dropped;
    Emit(Level::Warning, "DevLog: this run has logged " + std::to_string(kSessionBytes >> 20) +
                             " MiB; later lines are dropped");
    return;
  }
  Emit(level, line);
}

void DevLog::EndSession() {
  EmitRepeats();
  LogState& s = State();
  if (s.dropped > 0) Emit(Level::Warning, "DevLog: " + std::to_string(s.dropped) + " lines of this run were dropped");
  s.bytes = 0;
  s.dropped = 0;
  // Otherwise the new session's first line could pass for a repeat of the old session's last.
  s.lastLine.clear();
}

int DevLog::AddSink(Sink sink) {
  LogState& s = State();
  s.sinks.push_back({s.nextHandle, std::move(sink)});
  return s.nextHandle++;
}

void DevLog::RemoveSink(int handle) {
  auto& sinks = State().sinks;
  std::erase_if(sinks, [handle](const SinkEntry& e) { return e.handle == handle; });
}

const char* DevLog::LevelName(Level level) {
  switch (level) {
    case Level::Info: return "info";
    case Level::Warning: return "warning";
    case Level::Error: return "error";
  }
  return "?";
}

void DevLog::SetEchoToStderr(bool echo) { State().echo = echo; }

}  // namespace lm
