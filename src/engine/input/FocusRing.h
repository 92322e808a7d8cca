#pragma once

#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/RectF.h"
#include "engine/scene/Vec2.h"

#include <optional>
#include <vector>

namespace lm {

class Graphic;
class LayoutPass;
class SceneObject;

// Keyboard focus over the controls a tap could reach: the interactable buttons, toggles and
// input fields of the top panel or dialog, in drawing order. A control counts when its own
// object is drawn, a press at its centre reaches it (nothing covers it) and it is not a
// whole-screen tap area; a button without listeners only stops taps and is skipped. The ring is
// shown only while its control can still be reached, so a dialog opened over it hides it. With a
// scope (the topmost pop-up), only the controls inside it count.
// Every query reads the layout pass as it stands (call them after a layout pass).
class FocusRing {
 public:
  explicit FocusRing(const LayoutPass& layout) : m_layout(layout) {}

  // Moves to the next (step > 0) or previous control, wrapping; from no control, the first or the
  // last. False when no control can be reached.
  bool Move(int step);
  void Clear() { m_current = {}; }
  // Forgets a control that is gone or switched off (its dialog closed), so that opening the
  // dialog again starts without a ring; a control only covered by another dialog is kept. A
  // control inside another (a tab's page) that closed gives the ring to that control.
  void Prune();
  void Set(SceneObject* control);
  // Limits the ring to the controls under `scope` (null: the whole screen).
  void SetScope(SceneObject* scope) { m_scope = scope ? scope->ref() : ObjectRef{}; }
  // Puts the ring on the scope's ConfirmButton, else on its first control; false when none. A
  // scope whose confirm is a tap anywhere on it (a message's veil, a talk's Next) is entered with
  // no ring, so Enter and A press that confirm; Tab brings the ring onto its controls.
  bool EnterScope();
  // The reachable controls in drawing order (inside the scope).
  std::vector<SceneObject*> Controls() const;
  // The control the ring was put on, reachable or not (covered by a dialog), or null.
  SceneObject* placed() const { return m_current.get(); }
  // The ringed control while it can be reached, or null.
  SceneObject* current() const;
  // The ring to draw around it (layout pixels), or nothing.
  std::optional<RectF> rect() const;
  // The topmost reachable interactable control marked ConfirmButton, or null.
  SceneObject* TopConfirm() const;

  // The topmost graphic that takes a hit at `p` (inside its clip), or null.
  static Graphic* TopHit(const LayoutPass& layout, Vec2 p);
  // Whether a press at the centre of the object's rectangle reaches it or one of its children.
  static bool Reachable(const LayoutPass& layout, const SceneObject& object);

 private:
  bool IsControl(const SceneObject& o) const;
  bool InScope(const SceneObject& o) const;

  const LayoutPass& m_layout;
  ObjectRef m_current;
  ObjectRef m_scope;
};

}  // namespace lm
