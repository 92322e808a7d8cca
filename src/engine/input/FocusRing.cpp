/*
 * Picks which control the keyboard ring stands on, from the draw list and rectangles of a layout
 * pass. Controls filters that list, and Move and EnterScope choose from the result. The stored
 * reference is only a candidate: current() tests it against scope and layout on each call, and
 * rect() draws from that answer. Stale layout data therefore gives stale answers, so the pass must
 * be run first.
 */
#include "engine/input/FocusRing.h"

#include "engine/scene/Button.h"
#include "engine/scene/ConfirmButton.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/InputField.h"
#include "engine/scene/LayoutPass.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Toggle.h"

#include <algorithm>

namespace lm {
namespace {

// The ring stands this far outside its control, in layout pixels per reference pixel.
constexpr float kRingGap = 4;

bool Interactable(const SceneObject& o) {
  // The first component found decides: a disabled Button makes the object unusable even if it also
  // has an enabled Toggle.
  if (const Button* b = o.GetComponent<Button>()) return b->IsInteractable();
  if (const Toggle* t = o.GetComponent<Toggle>()) return t->IsInteractable();
  if (const InputField* f = o.GetComponent<InputField>()) return f->IsInteractable();
  return false;
}

// A button without listeners only stops taps.
bool TapBlocker(const SceneObject& o) {
  Button* b = o.GetComponent<Button>();
  return b && !o.GetComponent<Toggle>() && b->onClick().listenerCount() == 0;
}

}  // namespace

Graphic* FocusRing::TopHit(const LayoutPass& layout, Vec2 p) {
  const auto& list = layout.drawList();
  // Later entries are drawn on top, so the walk runs from the back and the first match wins.
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    Graphic* g = *it;
    if (!g->raycastTarget() || !g->enabled()) continue;
    const RectTransform& rt = g->sceneObject()->rectTransform();
    if (rt.screenRect().Contains(p) && rt.screenClip().Contains(p)) return g;
  }
  return nullptr;
}

bool FocusRing::Reachable(const LayoutPass& layout, const SceneObject& object) {
  if (!object.activeInHierarchy()) return false;
  const RectTransform& rt = object.rectTransform();
  // A differing stamp means this pass did not place the object, so its rectangle can't be compared
  // with the draw list.
  if (rt.layoutStamp() != layout.stamp()) return false;
  const Vec2 centre = rt.screenRect().center();
  if (!rt.screenClip().Contains(centre)) return false;
  const Graphic* hit = TopHit(layout, centre);
  if (!hit) return false;
  const SceneObject* o = hit->sceneObject();
  // A hit on a child counts, such as a label drawn over its button.
  return o == &object || o->IsDescendantOf(object);
}

bool FocusRing::IsControl(const SceneObject& o) const {
  if (!Interactable(o) || TapBlocker(o)) return false;
  const RectF& r = o.rectTransform().screenRect();
  const Vec2 screen = m_layout.screen();
  // Both sides must be large: on a 720×1280 screen a 710×1270 area is dropped, while a 720×100 bar
  // stays.
  if (r.w >= screen.x * 0.95f && r.h >= screen.y * 0.95f) return false;
  return InScope(o) && Reachable(m_layout, o);
}

bool FocusRing::InScope(const SceneObject& o) const {
  const SceneObject* scope = m_scope.get();
  return !scope || &o == scope || o.IsDescendantOf(*scope);
}

bool FocusRing::EnterScope() {
  const std::vector<SceneObject*> controls = Controls();
  if (controls.empty()) return false;
  auto confirm = std::find_if(controls.begin(), controls.end(),
                              [](const SceneObject* o) { return o->GetComponent<ConfirmButton>() != nullptr; });
  if (confirm != controls.end()) {
    Set(*confirm);
  } else if (SceneObject* whole = TopConfirm(); whole && InScope(*whole)) {
    // TopConfirm skips the size and listener tests of IsControl, so it can find a confirm that is
    // absent from the list.
    Set(nullptr);
  } else {
    Set(controls.front());
  }
  return true;
}

std::vector<SceneObject*> FocusRing::Controls() const {
  std::vector<SceneObject*> out;
  for (const Graphic* g : m_layout.drawList()) {
    SceneObject* o = g->sceneObject();
    // An object with two graphics must be listed once; in A, A, B a forward Move would find the
    // first A and never get past the second.
    if (IsControl(*o) && std::find(out.begin(), out.end(), o) == out.end()) out.push_back(o);
  }
  return out;
}

bool FocusRing::Move(int step) {
  const std::vector<SceneObject*> controls = Controls();
  if (controls.empty()) {
    m_current = {};
    return false;
  }
  const auto n = static_cast<long>(controls.size());
  const auto at = std::find(controls.begin(), controls.end(), current());
  long next = 0;
  if (at == controls.end()) {
    next = step > 0 ? 0 : n - 1;
  } else {
    // Adding n keeps the remainder from going negative: with 4 controls, back from index 0 gives
    // (0 - 1 + 4) % 4 = 3.
    next = ((at - controls.begin()) + (step > 0 ? 1 : -1) + n) % n;
  }
  m_current = controls[static_cast<std::size_t>(next)]->ref();
  return true;
}

// A control inside a tab's page that closed hands the ring to the tab (its nearest active
// ancestor control).
void FocusRing::Prune() {
  SceneObject* o = m_current.get();
  if (o && o->activeInHierarchy()) return;
  m_current = {};
  // Scope and cover are not tested here; current() does that later.
  for (SceneObject* up = o ? o->parent() : nullptr; up; up = up->parent()) {
    if (up->activeInHierarchy() && Interactable(*up) && !TapBlocker(*up)) {
      m_current = up->ref();
      return;
    }
  }
}

void FocusRing::Set(SceneObject* control) { m_current = control ? control->ref() : ObjectRef{}; }

SceneObject* FocusRing::current() const {
  SceneObject* o = m_current.get();
  return o && Interactable(*o) && InScope(*o) && Reachable(m_layout, *o) ? o : nullptr;
}

std::optional<RectF> FocusRing::rect() const {
  const SceneObject* o = m_current.get() ? current() : nullptr;
  if (!o) return std::nullopt;
  const RectTransform& rt = o->rectTransform();
  // The gap follows the control's scale: at 1.5 it is 6 pixels, so a width of 100 becomes 112.
  const float gap = kRingGap * rt.screenScale().x;
  const RectF& r = rt.screenRect();
  return RectF{r.x - gap, r.y - gap, r.w + 2 * gap, r.h + 2 * gap};
}

// The scope is not applied here, so EnterScope checks it on the result.
SceneObject* FocusRing::TopConfirm() const {
  const auto& list = m_layout.drawList();
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    SceneObject* o = (*it)->sceneObject();
    if (o->GetComponent<ConfirmButton>() && Interactable(*o) && Reachable(m_layout, *o)) return o;
  }
  return nullptr;
}

}  // namespace lm
