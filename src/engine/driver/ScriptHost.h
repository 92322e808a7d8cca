#pragma once

#include "engine/driver/ScriptFailure.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/driver/ScriptFailure.h"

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

// A text a player can see on the current frame (ShownTexts).
struct ScriptShownText {
  std::string path;
  std::string text;    // markup taken out, line breaks as "\n"
  ScriptPoint at;      // the centre of its visible part
  std::string target;  // the path of what a tap there hits ("" for nothing)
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
  // A drag as a finger makes it: down at `from`, `steps` moves along the way to `from + by`, up
  // there, a frame after each; returns the frames run (steps + 2).
  long long Drag(ScriptPoint from, ScriptPoint by, long long steps) {
    PointerDown(from);
    StepFrame();
    for (long long i = 1; i <= steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      PointerMove({from.x + by.x * t, from.y + by.y * t});
      StepFrame();
    }
    PointerUp({from.x + by.x, from.y + by.y});
    StepFrame();
    return steps + 2;
  }
  virtual void Back() = 0;
  // A key by its script name (ScriptCommands::IsKey); "back" is Back().
  virtual void Key(std::string_view name) {
    if (name != "back") throw ScriptFailure("this run cannot press " + std::string(name));
    Back();
  }
  // Types into the focused input field; a failure when none has the focus.
  virtual void Type(std::string_view utf8) = 0;
  // The input method's uncommitted text shown in the focused field; pasted text for it.
  virtual void Compose(std::string_view) { throw ScriptFailure("this run has no input method"); }
  virtual void Paste(std::string_view) { throw ScriptFailure("this run has no clipboard"); }
  // Wheel steps (positive: away from the player, toward the start) with the pointer over the
  // object, which a press there must reach.
  virtual void Wheel(std::string_view, float) { throw ScriptFailure("this run has no wheel"); }
  // Every text a player can see on the current frame, top to bottom.
  virtual std::vector<ScriptShownText> Shown() { throw ScriptFailure("this run cannot see the screen"); }
  // A game controller button pressed and let go, by its script name (ScriptCommands::IsPadButton).
  virtual void Pad(std::string_view name) { throw ScriptFailure("this run has no game controller: " + std::string(name)); }
  // The path of the control the keyboard focus ring is on ("" for none).
  virtual std::string FocusPath() { throw ScriptFailure("this run has no keyboard focus"); }
  // The string of the text widget at `path`, as the widget holds it (markup included).
  virtual std::string Text(std::string_view path) = 0;
  virtual void Screenshot(const std::filesystem::path& file) = 0;
  // Plays `steps` random steps from `seed` over `days` virtual days (see Monkey), running `check`
  // after each; a failure names the seed, the step, what it did and what the check found.
  virtual void RunMonkey(std::uint32_t seed, long long steps, double days,
                         const std::function<std::vector<std::string>()>& check) {
    (void)seed, (void)steps, (void)days, (void)check;
    throw ScriptFailure("this run has no monkey");
  }
  virtual PrefsStore& Prefs() = 0;
  virtual VirtualWallClock& Clock() = 0;
};

}  // namespace lm
