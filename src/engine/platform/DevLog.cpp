/*
 * Hands a log line first to stderr, if the echo is on, then to the sinks in the order they were
 * added. Sinks, echo flag and handle counter share one state, built on first use, so logging works
 * during static initialisation too.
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
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void DevLog::Write(Level level, std::string_view line) {
  LogState& s = State();
  // A string_view need not end in a NUL, so its length goes along as the precision.
  if (s.echo) std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
  // Copy: a sink may add or remove sinks while it runs.
  const std::vector<SinkEntry> sinks = s.sinks;
  for (const SinkEntry& e : sinks) e.sink(level, line);
}

int DevLog::AddSink(Sink sink) {
  LogState& s = State();
  s.sinks.push_back({s.nextHandle, std::move(sink)});
  // Handles count up from 1, and removing one that is already gone does nothing.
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
