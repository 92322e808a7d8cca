/*
 * Registers a log sink for the lifetime of the object and copies each line it receives into a list
 * that tests search or read directly. Destruction removes the sink and turns the stderr echo on,
 * whatever it was before.
 */
#pragma once

// Collects developer-log lines while it lives, and keeps them off stderr.

#include <string>
#include <vector>

#include "engine/platform/DevLog.h"

namespace lm::test {

class LogProbe {
 public:
  LogProbe() {
    DevLog::SetEchoToStderr(false);
    m_handle = DevLog::AddSink([this](DevLog::Level, std::string_view line) { lines.emplace_back(line); });
  }
  ~LogProbe() {
    DevLog::RemoveSink(m_handle);
    DevLog::SetEchoToStderr(true);
  }
  // The sink captures this object's address and the handle is removed once, so a copy would remove
  // it a second time.
  LogProbe(const LogProbe&) = delete;
  LogProbe& operator=(const LogProbe&) = delete;

  bool Contains(const std::string& part) const {
    for (const std::string& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> lines;

 private:
  int m_handle = 0;
};

}  // namespace lm::test
