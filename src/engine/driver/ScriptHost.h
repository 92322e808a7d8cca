#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lm {

class PrefsStore;
class VirtualWallClock;

// A point in reference coordinates: the 720×1280 layout, origin at the top left, y down (the
// pixel grid of a screenshot).
struct ScriptPoint {
  float x = 0;
  float y = 0;
};

// What a script can see of one object.
struct ScriptObjectState {
  bool found = false;
  bool active = false;  // active in the hierarchy: itself and every ancestor active
  std::string detail;   // when missing: which name was not found where; when hidden: which object hides it
};

// The game as the script runner drives it. The core plugs the real game in; tests use a fake.
// Paths start at a root object's name ("LobbyOverlay/Root/pnl_gold/Text") and find inactive
// objects too; the first root of that name wins. Methods that cannot do what is asked throw
// ScriptFailure with the reason.
class ScriptHost {
 public:
  virtual ~ScriptHost() = default;

  // Runs one frame: input, updates, layout, rendering, end-of-frame work; the virtual wall clock
  // moves 1/60 s.
  virtual void StepFrame() = 0;
  virtual ScriptObjectState Inspect(std::string_view path) = 0;
  // The centre of the object's rectangle, when a press there reaches this object (or one of its
  // children) through the raycaster; otherwise a failure naming what hides or covers it.
  virtual ScriptPoint TapPoint(std::string_view path) = 0;
  virtual void PointerDown(ScriptPoint at) = 0;
  virtual void PointerMove(ScriptPoint to) = 0;
  virtual void PointerUp(ScriptPoint at) = 0;
  virtual void Back() = 0;
  // Removes the last character of the focused input field; a failure when none has the focus.
  virtual void Backspace() = 0;
  // Types into the focused input field; a failure when none has the focus.
  virtual void Type(std::string_view utf8) = 0;
  // The string of the text widget at `path`, as the widget holds it (markup included).
  virtual std::string Text(std::string_view path) = 0;
  virtual void Screenshot(const std::filesystem::path& file) = 0;
  virtual PrefsStore& Prefs() = 0;
  virtual VirtualWallClock& Clock() = 0;
};

}  // namespace lm
