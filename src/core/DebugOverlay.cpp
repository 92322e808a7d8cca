/*
 * Collects messages in one growing string and shows its tail on screen. Messages arrive directly
 * through the static functions, or through a sink that Awake adds to the developer log. The static
 * functions still reach the developer log when no overlay exists.
 */
#include "core/DebugOverlay.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/platform/DevLog.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"

namespace lm {
namespace {

// The newest `count` lines of `log`, which ends with a line break.
std::string_view LastLines(std::string_view log, std::size_t count) {
  // With "a\nb\nc\n" and count 2, end starts at 5; the breaks found at 3 and 1 make two lines, so
  // the result is "b\nc\n". A log with fewer lines comes back whole.
  std::size_t end = log.empty() ? 0 : log.size() - 1;  // the final line break
  for (std::size_t lines = 0; end > 0;) {
    const std::size_t prev = log.rfind('\n', end - 1);
    if (prev == std::string_view::npos) break;
    if (++lines == count) return log.substr(prev + 1);
    end = prev;
  }
  return log;
}

}  // namespace

void DebugOverlay::Awake() {
  g_inst = this;
  // An id of 0 means no sink, so waking twice adds no second one.
  if (m_sink) return;
  m_sink = DevLog::AddSink([this](DevLog::Level level, std::string_view line) {
    if (level == DevLog::Level::Error && !s_writing) AddLog(line);
  });
}

DebugOverlay::~DebugOverlay() { Detach(); }

void DebugOverlay::OnDestroy() { Detach(); }

void DebugOverlay::Detach() {
  if (m_sink) DevLog::RemoveSink(m_sink);
  m_sink = 0;
  // Another overlay may have become the current one since; it stays registered.
  if (g_inst == this) g_inst = nullptr;
}

std::string DebugOverlay::Describe(const std::exception& e) {
  const char* mangled = typeid(e).name();
  int status = 0;
  // __cxa_demangle allocates with malloc, hence the free deleter; if it fails, the mangled name is
  // used.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return std::string(status == 0 && name ? name.get() : mangled) + ": " + e.what();
}

void DebugOverlay::Log(const std::exception& e) { LogError(Describe(e)); }

void DebugOverlay::LogError(std::string_view text) {
  if (g_inst) g_inst->AddLog(text);
  // AddLog has already taken this text, and the sink would append it again.
  s_writing = true;
  DevLog::Error(text);
  s_writing = false;
}

void DebugOverlay::Log(std::string_view text) {
  if (g_inst) g_inst->AddLog(text);
  DevLog::Info(text);
}

void DebugOverlay::AddLog(std::string_view text) {
  if (m_logObj) m_logObj->SetActive(true);
  if (m_logButton) m_logButton->SetActive(true);
  m_log.append(text);
  m_log.push_back('\n');
  if (m_logText) m_logText->SetText(std::string(LastLines(m_log, kShownLines)));
}

}  // namespace lm
