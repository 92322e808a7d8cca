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
// | text while the ring is on an  | the field takes the focus again and the text                 |
// | input field                  |                                                              |
//
// A game controller (PadDown/PadUp, fed by SdlInput):
//
// | Button            | Effect                                                                   |
// |-------------------|--------------------------------------------------------------------------|
// | up, down          | the ring moves back, on (Shift+Tab, Tab)                                 |
// | left, right       | the frame's horizontal step, as the arrow keys                            |
// | a                 | held: the ringed control (else the top ConfirmButton) shows pressed;      |
// |                   | released on it: pressed; in an edit: Enter                               |
// | b, back           | Escape                                                                   |
// | start             | the menu hook                                                            |
// | lb, rb            | the previous, next tab of the topmost tab group (a group that allows no  |
// |                   | empty selection)                                                         |
// | x, y              | nothing but the ring                                                     |
//
// Any controller button shows the ring (on the first control when none is ringed).
// A primary press clears the focus ring (the pointer took over). A field marked focusOnOpen
// takes the focus and the ring when its page opens. With a focus scope set, the ring stays inside
// the topmost pop-up it names and moves into a pop-up that opens while a ring is shown.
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
  // After the frame's updates and layout: the layout is marked stale and the ring follows what
  // the updates closed or opened.
  void EndFrame() {
    m_stale = true;
    m_ring.Prune();
    FollowScope();
  }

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
  // Where typed text goes: the focused field, else the field the ring is on.
  InputField* textField() const;
  // Called with true when an input field takes the focus and false when it loses it (the window
  // backend starts and stops SDL text input).
  void SetTextInputHook(std::function<void(bool)> hook) { m_textHook = std::move(hook); }

  // --- Game controller -----------------------------------------------------------------------
  enum class Pad { A, B, X, Y, Start, Back, Left, Right, Up, Down, LB, RB };
  void PadDown(Pad button);
  void PadUp(Pad button);
  // The controller is gone: what it held is let go without acting.
  void PadReleaseAll();
  // What Start does (opens the game's menu); false when there is none.
  void SetMenuHook(std::function<bool()> hook) { m_menuHook = std::move(hook); }

  // --- Keyboard focus --------------------------------------------------------------------------
  // The ring to draw (layout pixels), or nothing; reads the frame's layout pass as it stands.
  std::optional<RectF> focusRing() const { return m_ring.rect(); }
  SceneObject* ringedControl() const { return m_ring.current(); }
  // The topmost open pop-up (the ring stays inside it), or null for the whole screen; read at the
  // start of every frame and before each move of the ring.
  void SetFocusScope(std::function<SceneObject*()> scope) { m_scopeHook = std::move(scope); }

  // The layout pass as the raycast sees it (re-run when the tree changed).
  const LayoutPass& CurrentLayout() {
    Refresh();
    return m_layout;
  }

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
  void FollowScope();
  InputField* TakeTextField();
  void WantTextInput();
  void ShowRing();
  void PadPress();
  void PadRelease(bool act);
  void SwitchTab(int step);

  World& m_world;
  const LayoutPass& m_layout;
  std::function<void()> m_refresh;
  std::function<void(bool)> m_textHook;
  std::function<SceneObject*()> m_scopeHook;
  std::function<bool()> m_menuHook;
  bool m_textInput = false;
  ObjectRef m_scope;
  ObjectRef m_ringOutside;  // the ring before the pop-up took it, given back when it closes
  ObjectRef m_padHeld;
  Vec2 m_screen{720, 1280};
  bool m_stale = true;
  std::uint64_t m_laidOutVersion = 0;  // the world's structure version the layout was made for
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
