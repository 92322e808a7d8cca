#include "engine/input/InputSystem.h"

#include "engine/scene/Button.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/EventTrigger.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/InputField.h"
#include "engine/scene/LayoutPass.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/Toggle.h"
#include "engine/scene/ToggleGroup.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

namespace lm {

namespace {

// Null counts as disabled, so GetComponent results can be passed in unchecked.
bool Enabled(const Behaviour* b) { return b && b->enabled(); }

// The first object from `o` upward that takes presses and clicks.
SceneObject* PressTarget(SceneObject* o) {
  // The walk starts at the hit object itself, so a hit on a label inside a button resolves to the
  // button. A disabled component is passed over, but an enabled one that is not interactable still
  // takes the press, since only enabled() is asked.
  for (; o; o = o->parent()) {
    if (Enabled(o->GetComponent<Button>()) || Enabled(o->GetComponent<Toggle>()) ||
        Enabled(o->GetComponent<InputField>()) || Enabled(o->GetComponent<EventTrigger>())) {
      return o;
    }
  }
  return nullptr;
}

// The first object from `o` upward that takes drags.
SceneObject* DragTarget(SceneObject* o) {
  for (; o; o = o->parent()) {
    // An EventTrigger counts here as well as in PressTarget, so one object can be both targets;
    // PointerMove compares the two.
    if (Enabled(o->scrollRect()) || Enabled(o->GetComponent<EventTrigger>())) return o;
  }
  return nullptr;
}

// Null is accepted because callers pass refs that may no longer resolve. Clearing the pressed look
// goes through on a widget that is not interactable, setting it does not.
void SetPressed(SceneObject* o, bool pressed) {
  if (!o) return;
  if (auto* b = o->GetComponent<Button>()) b->SetPressed(pressed && b->IsInteractable());
  if (auto* t = o->GetComponent<Toggle>()) t->SetPressed(pressed && t->IsInteractable());
}

// A tab that is on in a group that allows no empty selection or keeps it against presses:
// pressing it again would only re-run what is already shown, or switch its page off.
bool SelectedTab(const Toggle* t) {
  return t && t->isOn() && t->group() && (!t->group()->allowSwitchOff() || t->group()->keepsSelection());
}

// The trigger's state is read when the event fires, so one disabled between press and release gets
// no PointerUp.
void FireTrigger(SceneObject* o, EventTrigger::Type type, const PointerData& data) {
  if (!o) return;
  if (auto* t = o->GetComponent<EventTrigger>(); t && t->isActiveAndEnabled()) t->Fire(type, data);
}

}  // namespace

// The world and the layout pass are kept by reference, the latter in the ring too, so both must
// outlive this object.
InputSystem::InputSystem(World& world, const LayoutPass& layout, std::function<void()> refresh)
    : m_world(world), m_layout(layout), m_refresh(std::move(refresh)), m_ring(layout) {}

Vec2 InputSystem::reference() const { return Canvas::ScreenReference(m_world); }

// The axes scale separately: in a 1440×1280 window over a 720×1280 grid, (100, 100) becomes (200,
// 100).
Vec2 InputSystem::ReferenceToScreen(Vec2 ref) const {
  const Vec2 grid = reference();
  return {ref.x * m_screen.x / grid.x, ref.y * m_screen.y / grid.y};
}

Vec2 InputSystem::ScreenToReference(Vec2 p) const {
  const Vec2 grid = reference();
  // A window with no width or height maps to 0 instead of dividing by zero.
  return {m_screen.x > 0 ? p.x * grid.x / m_screen.x : 0, m_screen.y > 0 ? p.y * grid.y / m_screen.y : 0};
}

void InputSystem::BeginFrame() {
  m_back = false;
  m_primaryReleased = false;
  m_step = 0;
  m_ring.Prune();
  FollowOpenedField();
  FollowScope();
}

// A pop-up that opened takes a shown ring onto its confirm (or first) control; when it closes,
// the ring goes back to where it was before.
void InputSystem::FollowScope() {
  SceneObject* scope = m_scopeHook ? m_scopeHook() : nullptr;
  if (scope == m_scope.get()) return;
  const bool opened = scope && (!m_scope.get() || scope->IsDescendantOf(*m_scope.get()) ||
                                !m_scope.get()->activeInHierarchy());
  m_scope = scope ? scope->ref() : ObjectRef{};
  Refresh();
  // The control that opened the pop-up may have closed with its page (Buy in a detail that
  // closes on buying): the ring stands on what holds it, and enters the pop-up from there.
  m_ring.Prune();
  SceneObject* before = m_ring.placed();
  m_ring.SetScope(scope);
  if (opened) {
    if (before && before->activeInHierarchy() && !m_ring.current()) {
      m_ringOutside = before->ref();
      m_ring.EnterScope();
    }
    return;
  }
  if (SceneObject* outside = m_ringOutside.get(); outside && outside->activeInHierarchy()) m_ring.Set(outside);
  m_ringOutside = {};
  WantTextInput();
}

// A page with a field marked focusOnOpen opened (by the last input, an update or a scene load):
// the field takes the focus and the ring, so typing goes in at once.
void InputSystem::FollowOpenedField() {
  SceneObject* o = InputField::TakeOpened();
  InputField* field = o && o->activeInHierarchy() ? o->GetComponent<InputField>() : nullptr;
  if (!field) return;
  Focus(field);
  // The field may decline the focus, and then the ring stays where it was.
  if (focusedField() == field) m_ring.Set(o);
}

// The layout is laid out again after input or a frame marked it stale, and whenever the world's
// tree changed since (objects destroyed at the end of a frame leave the draw list behind them).
void InputSystem::Refresh() {
  if (!m_stale && m_laidOutVersion == m_world.structureVersion()) return;
  if (m_refresh) m_refresh();
  m_stale = false;
  m_laidOutVersion = m_world.structureVersion();
}

// Runs after the widgets were told, since their handlers may have changed the tree or opened a
// page.
void InputSystem::Deliver() {
  m_stale = true;
  FollowOpenedField();
}

// Reads m_delta and m_pressPos as they stand, so callers update those first.
PointerData InputSystem::Data(Vec2 p) const { return {p, m_delta, m_pressPos, 0}; }

Graphic* InputSystem::Raycast(Vec2 p) {
  Refresh();
  return FocusRing::TopHit(m_layout, p);
}

// The ref alone does not prove focus: the object may be gone or the field may have ended its edit
// by itself. Either case reads as no focus.
InputField* InputSystem::focusedField() const {
  SceneObject* o = m_focus.get();
  InputField* f = o ? o->GetComponent<InputField>() : nullptr;
  return f && f->focused() ? f : nullptr;
}

void InputSystem::Focus(InputField* field) {
  InputField* current = focusedField();
  if (current == field) return;
  if (current) current->EndEdit();
  m_focus = {};
  if (field) {
    field->Focus();
    if (field->focused()) m_focus = field->sceneObject()->ref();
  }
  WantTextInput();
}

// Text comes in while a field is edited and while the ring is on one (typing there takes the
// field up again).
void InputSystem::WantTextInput() {
  Refresh();
  const bool want = textField() != nullptr;
  if (want == m_textInput) return;
  m_textInput = want;
  if (m_textHook) m_textHook(want);
}

void InputSystem::PointerDown(Vec2 p, int button) {
  if (button != 0) return;
  m_ring.Clear();
  Graphic* hit = Raycast(p);
  // Both targets come from this one hit and are kept as refs; later moves go to them without
  // another hit test.
  SceneObject* target = PressTarget(hit ? hit->sceneObject() : nullptr);
  SceneObject* drag = DragTarget(hit ? hit->sceneObject() : nullptr);
  m_down = true;
  m_dragging = false;
  m_eligibleForClick = true;
  m_pressPos = m_lastPos = p;
  m_delta = {};
  m_press = target ? target->ref() : ObjectRef{};
  m_drag = drag ? drag->ref() : ObjectRef{};
  InputField* field = target ? target->GetComponent<InputField>() : nullptr;
  // Pressing an input field leaves the present focus alone. The switch waits for the click in
  // Release, so a press that turns into scrolling does not move the focus.
  if (!field) Focus(nullptr);
  SetPressed(target, true);
  FireTrigger(target, EventTrigger::Type::PointerDown, Data(p));
  if (ScrollRect* sr = drag ? drag->scrollRect() : nullptr) sr->StopMovement();
  Deliver();
}

void InputSystem::PointerMove(Vec2 p) {
  // The position is tracked with no button held as well, because Wheel scrolls what lies under
  // m_lastPos.
  m_delta = p - m_lastPos;
  m_lastPos = p;
  if (!m_down) return;
  SceneObject* drag = m_drag.get();
  if (!drag) return;
  if (!m_dragging) {
    // Ten reference pixels, never under five window pixels.
    float threshold = std::max(5.0f, 10.0f * m_screen.y / reference().y);
    // The distance is measured from the press point, so slow movement adds up. In a window 1920
    // high over a 1280 grid the threshold is 10 * 1920 / 1280 = 15; a height of 320 would give 2.5
    // and is raised to 5.
    Vec2 d = p - m_pressPos;
    if (std::hypot(d.x, d.y) < threshold) return;
    m_dragging = true;
    PointerData begin = Data(p);
    if (ScrollRect* sr = drag->scrollRect(); Enabled(sr)) sr->BeginDrag(begin);
    FireTrigger(drag, EventTrigger::Type::BeginDrag, begin);
  }
  // This keeps a button inside a list from clicking after the list was scrolled. When the same
  // object takes both press and drag, the press is kept and can still click.
  if (SceneObject* press = m_press.get(); press && press != drag) {
    SetPressed(press, false);
    FireTrigger(press, EventTrigger::Type::PointerUp, Data(p));
    m_eligibleForClick = false;
    m_press = {};
  }
  // The event that begins the drag also goes on as its first Drag, so its movement is not lost.
  PointerData data = Data(p);
  if (ScrollRect* sr = drag->scrollRect(); Enabled(sr)) sr->Drag(data);
  FireTrigger(drag, EventTrigger::Type::Drag, data);
  Deliver();
}

void InputSystem::PointerUp(Vec2 p, int button) {
  if (button == 1) {
    m_back = true;
    return;
  }
  if (button != 0) return;
  // A release at a new point is handled as a move first, so a threshold crossed only there still
  // starts the drag and can cancel the click.
  if (p.x != m_lastPos.x || p.y != m_lastPos.y) PointerMove(p);
  // Set even when no press was recorded, unlike the widget events below.
  m_primaryReleased = true;
  if (!m_down) return;
  Release(p);
  Deliver();
}

void InputSystem::Release(Vec2 p) {
  m_down = false;
  PointerData data = Data(p);
  SceneObject* press = m_press.get();
  SetPressed(press, false);
  FireTrigger(press, EventTrigger::Type::PointerUp, data);
  Graphic* hit = Raycast(p);
  SceneObject* over = PressTarget(hit ? hit->sceneObject() : nullptr);
  // Leaving the target and coming back still clicks, as long as no drag took the press away. A
  // target that vanished meanwhile resolves to null and gets no click.
  if (press && press == over && m_eligibleForClick) {
    if (auto* b = press->GetComponent<Button>()) b->Press();
    if (auto* t = press->GetComponent<Toggle>()) t->Press();
    if (auto* f = press->GetComponent<InputField>()) Focus(f);
    FireTrigger(press, EventTrigger::Type::PointerClick, data);
  }
  // m_drag is set from the press on, but without m_dragging no BeginDrag was sent, so no EndDrag
  // may follow.
  if (SceneObject* drag = m_drag.get(); drag && m_dragging) {
    if (ScrollRect* sr = drag->scrollRect(); Enabled(sr)) sr->EndDrag(data);
    FireTrigger(drag, EventTrigger::Type::EndDrag, data);
  }
  m_dragging = false;
  m_press = {};
  m_drag = {};
}

// Each scroll view under the pointer takes the axes it moves and passes the rest outward, so
// the wheel scrolls a vertical list even over a horizontal strip inside it; a wheel that no view
// takes as it comes scrolls the innermost sideways strip.
void InputSystem::Wheel(Vec2 steps) {
  Graphic* hit = Raycast(m_lastPos);
  ScrollRect* sideways = nullptr;
  bool moved = false;
  for (SceneObject* o = hit ? hit->sceneObject() : nullptr; o && (steps.x != 0 || steps.y != 0); o = o->parent()) {
    ScrollRect* sr = o->scrollRect();
    if (!Enabled(sr) || !sr->isActiveAndEnabled()) continue;
    if (!sideways && sr->horizontal() && !sr->vertical()) sideways = sr;
    Vec2 mine{sr->horizontal() ? steps.x : 0, sr->vertical() ? steps.y : 0};
    // A view that is only vertical is also handed a purely sideways wheel and uses it up, so views
    // further out do not see it.
    if (sr->vertical() && !sr->horizontal() && steps.y == 0) mine.x = steps.x;
    // With steps {0, -1} over a horizontal strip in a vertical list, the strip ends up with {0, 0}
    // and is skipped, and the list takes the -1.
    if (mine.x == 0 && mine.y == 0) continue;
    sr->Scroll(mine);
    moved = true;
    if (mine.x != 0) steps.x = 0;
    if (mine.y != 0) steps.y = 0;
  }
  if (!moved && sideways && steps.y != 0) {
    // Down the wheel is on to the right.
    sideways->Scroll({-steps.y, 0});
    moved = true;
  }
  if (moved) Deliver();
}

void InputSystem::Back() { m_back = true; }

void InputSystem::Escape() {
  if (InputField* field = focusedField()) {
    m_ring.Set(field->sceneObject());
    Focus(nullptr);
    Deliver();
    return;
  }
  m_back = true;
}

void InputSystem::Return() {
  // The ring's queries read the layout as it stands and do not refresh it themselves.
  Refresh();
  if (InputField* field = focusedField()) {
    // The edit ends and the page's confirm is pressed, as a form is sent; the keyboard goes on
    // from the field.
    m_ring.Set(field->sceneObject());
    // The edit is finished before the confirm is pressed, so its listeners do not run in the
    // middle of an edit.
    Focus(nullptr);
    if (SceneObject* confirm = m_ring.TopConfirm()) Activate(*confirm);
  } else if (SceneObject* ringed = m_ring.current()) {
    Activate(*ringed);
  } else if (SceneObject* confirm = m_ring.TopConfirm()) {
    Activate(*confirm);
  } else {
    return;
  }
  Deliver();
}

void InputSystem::PressKey(Key key, bool shift) {
  switch (key) {
    case Key::Back: return Back();
    case Key::Escape: return Escape();
    case Key::Enter: return Return();
    case Key::Backspace: return Backspace();
    case Key::Tab: return MoveRing(shift ? -1 : 1);
    case Key::Space:
      if (focusedField()) return;  // a space is typed text there
      Refresh();
      if (SceneObject* ringed = m_ring.current()) {
        Activate(*ringed);
        Deliver();
      }
      return;
    case Key::Left:
    case Key::Right:
      if (!focusedField()) m_step = key == Key::Left ? -1 : 1;
      return;
  }
}

void InputSystem::MoveRing(int step) {
  FollowScope();
  Refresh();
  // Tab leaves a field being edited for the control next to it.
  if (InputField* field = focusedField()) {
    m_ring.Set(field->sceneObject());
    Focus(nullptr);
  }
  m_ring.Move(step);
  WantTextInput();
}

void InputSystem::Activate(SceneObject& control) {
  if (auto* b = control.GetComponent<Button>()) b->Press();
  if (auto* t = control.GetComponent<Toggle>(); t && !SelectedTab(t)) t->Press();
  if (auto* f = control.GetComponent<InputField>()) Focus(f);
}

// --- Game controller ---------------------------------------------------------------------------

void InputSystem::ShowRing() {
  FollowScope();
  Refresh();
  if (!focusedField() && !m_ring.current()) m_ring.Move(1);
  WantTextInput();
}

void InputSystem::PadDown(Pad button) {
  switch (button) {
    case Pad::Up: return MoveRing(-1);
    case Pad::Down: return MoveRing(1);
    case Pad::Left:
    case Pad::Right:
      ShowRing();
      return PressKey(button == Pad::Left ? Key::Left : Key::Right);
    case Pad::A: return PadPress();
    case Pad::B:
    case Pad::Back: return Escape();
    case Pad::Start:
      if (m_menuHook && m_menuHook()) return Deliver();
      return ShowRing();
    case Pad::LB:
    case Pad::RB: return SwitchTab(button == Pad::LB ? -1 : 1);
    case Pad::X:
    case Pad::Y: return ShowRing();
  }
}

void InputSystem::PadUp(Pad button) {
  if (button == Pad::A) PadRelease(true);
}

void InputSystem::PadReleaseAll() { PadRelease(false); }

// A in an edit sends the form as Enter does; else the ringed control (or the dialog's confirm)
// shows pressed until A is let go.
void InputSystem::PadPress() {
  if (focusedField()) return Return();
  FollowScope();
  Refresh();
  SceneObject* target = m_ring.current();
  if (!target) target = m_ring.TopConfirm();
  if (!target) return ShowRing();
  PadRelease(false);
  m_padHeld = target->ref();
  SetPressed(target, true);
  Deliver();
}

void InputSystem::PadRelease(bool act) {
  SceneObject* held = m_padHeld.get();
  m_padHeld = {};
  if (!held) return;
  SetPressed(held, false);
  Refresh();
  if (act && held->activeInHierarchy() && FocusRing::Reachable(m_layout, *held)) Activate(*held);
  Deliver();
}

// The topmost group of tabs on screen (a group that allows no empty selection before any other)
// moves its selection one tab on, wrapping; the ring goes with it.
void InputSystem::SwitchTab(int step) {
  FollowScope();
  Refresh();
  struct Group {
    const ToggleGroup* group;
    std::vector<Toggle*> tabs;
  };
  std::vector<Group> groups;  // by the drawing order of their last tab
  for (SceneObject* o : m_ring.Controls()) {
    Toggle* t = o->GetComponent<Toggle>();
    if (!t || !t->group()) continue;
    auto g = std::find_if(groups.begin(), groups.end(), [t](const Group& x) { return x.group == t->group(); });
    Group entry = g == groups.end() ? Group{t->group(), {}} : std::move(*g);
    if (g != groups.end()) groups.erase(g);
    entry.tabs.push_back(t);
    groups.push_back(std::move(entry));
  }
  const Group* best = nullptr;
  for (const Group& g : groups) {
    if (g.tabs.size() < 2) continue;
    if (!best || best->group->allowSwitchOff() || !g.group->allowSwitchOff()) best = &g;
  }
  if (!best) return ShowRing();
  const std::vector<Toggle*>& tabs = best->tabs;
  const auto n = static_cast<long>(tabs.size());
  const auto on = std::find_if(tabs.begin(), tabs.end(), [](const Toggle* t) { return t->isOn(); });
  const long next = on == tabs.end() ? (step > 0 ? 0 : n - 1) : ((on - tabs.begin()) + step + n) % n;
  Toggle* tab = tabs[static_cast<std::size_t>(next)];
  if (focusedField()) Focus(nullptr);
  m_ring.Set(tab->sceneObject());
  tab->SetIsOn(true);
  WantTextInput();
  Deliver();
}

void InputSystem::Backspace() {
  if (InputField* f = TakeTextField()) {
    f->Backspace();
    Deliver();
  }
}

InputField* InputSystem::textField() const {
  if (InputField* f = focusedField()) return f;
  SceneObject* ringed = m_ring.current();
  InputField* f = ringed ? ringed->GetComponent<InputField>() : nullptr;
  return f && f->IsInteractable() ? f : nullptr;
}

// An edit left with Escape keeps the ring on its field, and typing goes on there.
InputField* InputSystem::TakeTextField() {
  if (InputField* f = textField(); f && !f->focused()) Focus(f);
  return focusedField();
}

bool InputSystem::TypeText(std::string_view utf8) {
  InputField* f = TakeTextField();
  if (!f) return false;
  f->Insert(utf8);
  Deliver();
  return true;
}

void InputSystem::Composition(std::string utf8) {
  if (InputField* f = TakeTextField()) f->SetComposition(std::move(utf8));
}

InputSystem::HitCheck InputSystem::CheckHittable(SceneObject& object) {
  HitCheck r;
  if (!object.activeInHierarchy()) {
    r.reason = "not active";
    return r;
  }
  Refresh();
  const RectTransform& rt = object.rectTransform();
  // An object the latest pass did not reach carries another stamp, and its screen rectangle cannot
  // be relied on. This is why Refresh has to come first.
  if (rt.layoutStamp() != m_layout.stamp()) {
    r.reason = "not under an active canvas";
    return r;
  }
  r.point = rt.screenRect().center();
  if (!rt.screenClip().Contains(r.point) ||
      !RectF{0, 0, m_screen.x, m_screen.y}.Contains(r.point)) {
    r.reason = "its centre is outside the visible area";
    return r;
  }
  Graphic* hit = Raycast(r.point);
  if (!hit) {
    r.reason = "nothing takes a hit at its centre (no raycast target there)";
    return r;
  }
  SceneObject* o = hit->sceneObject();
  // A hit on a child counts, such as the label on a button; a hit on a parent does not.
  if (o == &object || o->IsDescendantOf(object)) {
    r.hittable = true;
    return r;
  }
  r.reason = "covered by " + o->Path();
  return r;
}

}  // namespace lm
