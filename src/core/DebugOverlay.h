#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"

namespace lm {

class Text;

// The on-screen log: hidden until a message arrives, then shown with every message since start.
// The player can close the log panel; a small log control, shown from the first message on,
// opens it again (both wired in the layout). Every error line of the developer log reaches it
// as well. Exactly one exists from the start of boot.
class DebugOverlay final : public ComponentOf<DebugOverlay, Behaviour> {
 public:
  static constexpr std::string_view kKind = "DebugOverlay";
  // The panel's text shows at most this many of the newest lines; m_log keeps them all.
  static constexpr std::size_t kShownLines = 40;

  DebugOverlay() = default;
  // A copy starts with an empty log and listens to the developer log only once awake.
  DebugOverlay(const DebugOverlay& other) : ComponentOf(other) {}
  // Also when the world is freed without destroy callbacks (the end of a run).
  ~DebugOverlay() override;

  SceneObject* m_logObj = nullptr;     // the log panel
  Text* m_logText = nullptr;           // shows the log
  SceneObject* m_logButton = nullptr;  // the small control that reopens the panel

  // The exception's type and message on the on-screen log, then as an error on the developer log.
  static void Log(const std::exception& e);
  // A message on the on-screen log, then as an information line on the developer log.
  static void Log(std::string_view text);
  // A failure on the on-screen log, then as an error on the developer log.
  static void LogError(std::string_view text);
  // "<exception type>: <message>".
  static std::string Describe(const std::exception& e);
  // The one overlay, or null (before the start scene loads, or after it is unloaded).
  static DebugOverlay* inst() { return g_inst; }

  // Shows the panel and appends `text` and one line break to the log.
  void AddLog(std::string_view text);
  const std::string& log() const { return m_log; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Detach();

  std::string m_log;
  int m_sink = 0;
  inline static DebugOverlay* g_inst = nullptr;
  inline static bool s_writing = false;  // our own lines to the developer log are not echoed back
};

}  // namespace lm
