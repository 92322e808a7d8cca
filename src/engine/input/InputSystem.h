#pragma once

#include "engine/input/FocusRing.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/PointerData.h"
#include "engine/scene/Vec2.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lm {

class World;
class LayoutPass;
class Graphic;
class SceneObject;
class InputField;

// Turns pointer and key input into widget events. The raycast picks the topmost enabled
// raycast-target graphic under the point (inside its clip) among the laid-out active objects;
// hidden or covered objects get nothing. From the hit object upward, the first object with a
// Button, Toggle, InputField or EventTrigger takes the press and the click, and the first with a
// ScrollRect or EventTrigger takes the drag.
//
// | Input                        | Effect                                                      |
// |------------------------------|-------------------------------------------------------------|
// | primary down                 | press target shown pressed, EventTrigger PointerDown;        |
// |                              | a focused input field elsewhere ends its edit                |
// | move beyond the threshold    | drag begins (BeginDrag); a press target other than the drag  |
// |                              | target is released and can no longer click                   |
// | move while dragging          | Drag with the movement since the previous pointer event      |
// | primary up                   | PointerUp to the press target; click when released over it;  |
// |                              | EndDrag                                                      |
// | wheel, touchpad scroll       | the ScrollRects under the pointer scroll, each along the     |
// |                              | axes it moves, the innermost first                           |
// | Escape released, secondary   | the back input of this frame (Escape first ends an edit)     |
// | button released              |                                                              |
// | Tab, Shift+Tab               | the focus ring moves over the reachable controls (FocusRing) |
// | Enter                        | ends an edit and presses the top dialog's ConfirmButton;     |
// |                              | else presses the ringed control; else that ConfirmButton     |
// | Space                        | presses the ringed control                                   |
// | Left, Right                  | the frame's horizontal step (not while editing)              |
// | paste                        | text into the focused input field                            |
//
// A primary press clears the focus ring (the pointer took over). A field marked focusOnOpen
// takes the focus and the ring when its page opens.
// Positions are window pixels; the *Reference* variants take the reference grid of the world's
// screen canvas (720×1280 without one; origin top left, y down), stretched to the window.
class InputSystem {
 public:
  // `layout` is the pass whose results the raycast reads; `refresh` re-runs it when the tree
  // changed since (the input system marks it stale after every event it delivers).
  InputSystem(World& world, const LayoutPass& layout, std::function<void()> refresh);

  void SetScreenSize(Vec2 size) { m_screen = size; }
  Vec2 screenSize() const { return m_screen; }
  // The reference grid: the first screen canvas's reference area.
  Vec2 reference() const;
  Vec2 ReferenceToScreen(Vec2 ref) const;
  Vec2 ScreenToReference(Vec2 p) const;

  // --- Frame ---------------------------------------------------------------------------------
  // Clears the per-frame flags; the engine calls it before the frame's events.
  void BeginFrame();
  // The back input happened in this frame.
  bool backPressed() const { return m_back; }
  // A primary pointer release happened in this frame.
  bool primaryReleased() const { return m_primaryReleased; }
  // -1 for Left, +1 for Right pressed in this frame, else 0.
  int horizontalStep() const { return m_step; }
  void MarkLayoutStale() { m_stale = true; }

  // --- Pointer -------------------------------------------------------------------------------
  void PointerDown(Vec2 p, int button = 0);
  void PointerMove(Vec2 p);
  void PointerUp(Vec2 p, int button = 0);
  void Wheel(Vec2 steps);
  bool pointerDown() const { return m_down; }

  // --- Keys and text -------------------------------------------------------------------------
  enum class Key { Back, Escape, Enter, Space, Tab, Left, Right, Backspace };
  // A key as a person presses it (`shift` for Shift+Tab).
  void PressKey(Key key, bool shift = false);
  void Back();
  void Escape();
  void Return();
  void Backspace();
  // Text for the focused input field; false when no field has the focus.
  bool TypeText(std::string_view utf8);
  // Clipboard text for the focused input field (control characters dropped, cut at its limits);
  // false when no field has the focus.
  bool Paste(std::string_view utf8) { return TypeText(utf8); }
  void Composition(std::string utf8);
  InputField* focusedField() const;
  // Called with true when an input field takes the focus and false when it loses it (the window
  // backend starts and stops SDL text input).
  void SetTextInputHook(std::function<void(bool)> hook) { m_textHook = std::move(hook); }

  // --- Keyboard focus --------------------------------------------------------------------------
  // The ring to draw (layout pixels), or nothing; reads the frame's layout pass as it stands.
  std::optional<RectF> focusRing() const { return m_ring.rect(); }
  SceneObject* ringedControl() const { return m_ring.current(); }

  // --- Queries -------------------------------------------------------------------------------
  // The graphic that takes a hit at the point, or null.
  Graphic* Raycast(Vec2 p);
  struct HitCheck {
    bool hittable = false;
    Vec2 point;          // the object's centre, window pixels
    std::string reason;  // why not
  };
  // Whether a press at the centre of the object's rectangle reaches it (or one of its children).
  HitCheck CheckHittable(SceneObject& object);

 private:
  void Refresh();
  void Focus(InputField* field);
  void Release(Vec2 p);
  void Deliver();
  void FollowOpenedField();
  PointerData Data(Vec2 p) const;
  void MoveRing(int step);
  void Activate(SceneObject& control);

  World& m_world;
  const LayoutPass& m_layout;
  std::function<void()> m_refresh;
  std::function<void(bool)> m_textHook;
  Vec2 m_screen{720, 1280};
  bool m_stale = true;
  bool m_back = false;
  bool m_primaryReleased = false;
  int m_step = 0;
  FocusRing m_ring;

  bool m_down = false;
  bool m_dragging = false;
  bool m_eligibleForClick = false;
  Vec2 m_pressPos;
  Vec2 m_lastPos;
  Vec2 m_delta;
  ObjectRef m_press;
  ObjectRef m_drag;
  ObjectRef m_focus;
};

}  // namespace lm
