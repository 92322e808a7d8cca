/*
 * Keeps the scene tree consistent while objects are attached, moved, toggled, cloned and
 * destroyed. Parents own their children, a world owns its roots, and back pointers to parent and
 * world are updated along with ownership. Structural changes link the tree and set the world
 * first, then run activation callbacks, which therefore see the finished position. Cloning copies
 * the subtree, remaps references, then runs the attach hooks, all before the copy joins a tree.
 */
#include "engine/scene/SceneObject.h"

#include "engine/platform/DevLog.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/ContentSizeFitter.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/LayoutGroup.h"
#include "engine/scene/RectMask2D.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

namespace lm {

// The shared cell holds this object's address for ObjectRef to watch. The RectTransform is added
// here because rectTransform() dereferences m_rect without a check.
SceneObject::SceneObject(std::string name)
    : m_name(std::move(name)), m_self(std::make_shared<SceneObject*>(this)) {
  AddComponent(std::make_unique<RectTransform>());
}

// Clearing the cell first makes an ObjectRef read during the teardown below return null instead of
// a half-destroyed object.
SceneObject::~SceneObject() {
  *m_self = nullptr;
  // Children first, in reverse, so nothing below outlives what it points up to.
  while (!m_children.empty()) m_children.pop_back();
  while (!m_components.empty()) m_components.pop_back();
}

SceneObject* SceneObject::child(std::size_t index) const {
  return index < m_children.size() ? m_children[index].get() : nullptr;
}

SceneObject& SceneObject::top() {
  SceneObject* o = this;
  while (o->m_parent) o = o->m_parent;
  return *o;
}

SceneObject& SceneObject::CreateChild(std::string name) {
  return AddChild(std::make_unique<SceneObject>(std::move(name)));
}

// The depth check comes before any change, so a throw leaves this object untouched; the rejected
// child, passed by value, is freed. In a world, the subtree gets its world pointer before its
// callbacks run.
SceneObject& SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
  if (std::string problem = DepthProblem(*child); !problem.empty()) throw std::length_error(problem);
  SceneObject& c = *child;
  bool wasActive = c.m_activeSelf;  // a detached object counts its own flag only
  c.m_parent = this;
  m_children.push_back(std::move(child));
  if (m_world) {
    m_world->NoteStructureChange();
    c.SetWorld(m_world);
    if (wasActive && activeInHierarchy()) c.PropagateActivation(true);
  }
  return c;
}

// Only unlinks: m_world keeps its value and no callbacks run, so SetParent settles both
// afterwards. Returns null for a root outside a world, which nobody in the tree owns.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  if (!m_parent) return m_world ? m_world->TakeRoot(*this) : nullptr;
  auto& siblings = m_parent->m_children;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const auto& p) { return p.get() == this; });
  // Ownership moves out before the erase, which then removes an empty pointer rather than
  // destroying this object.
  std::unique_ptr<SceneObject> self = std::move(*it);
  siblings.erase(it);
  m_parent = nullptr;
  if (m_world) m_world->NoteStructureChange();
  return self;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
  // The same parent keeps the sibling order. Null is let through even for a root, which then moves
  // to the end of the root list.
  if (parent == m_parent && parent) return;
  // Adopting an ancestor would make the subtree own itself in a cycle.
  if (parent && (parent == this || parent->IsDescendantOf(*this))) {
    DevLog::Error("SceneObject: cannot move " + Path() + " under its own subtree");
    return;
  }
  if (std::string problem = parent ? parent->DepthProblem(*this) : ""; !problem.empty()) {
    DevLog::Error(problem);
    return;
  }
  World* world = parent ? parent->m_world : m_world;
  if (!parent && !world) {
    DevLog::Error("SceneObject: " + Path() + " has no world to become a root of");
    return;
  }
  // World position, scale and activity depend on the old ancestors, so they are read before Detach
  // cuts the link.
  RectTransform& rt = rectTransform();
  Vec2 worldPos = rt.position();
  Vec2 worldScale = rt.lossyScale();
  bool wasActive = activeInHierarchy();
  std::unique_ptr<SceneObject> self = Detach();
  if (!self) return;
  if (parent) {
    m_parent = parent;
    parent->m_children.push_back(std::move(self));
  } else {
    world->InsertRoot(std::move(self), world->roots().size());
  }
  if (world) world->NoteStructureChange();
  SetWorld(world);
  if (worldPositionStays) {
    Vec2 parentScale = parent ? parent->rectTransform().lossyScale() : Vec2{1, 1};
    Vec3 ls = rt.localScale();
    // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. An axis where the
    // parent's scale is zero keeps its local value, avoiding a division by zero.
    if (parentScale.x != 0) ls.x = worldScale.x / parentScale.x;
    if (parentScale.y != 0) ls.y = worldScale.y / parentScale.y;
    rt.SetLocalScale(ls);
    rt.SetPosition(worldPos);
  }
  bool nowActive = activeInHierarchy();
  // Moving between two active parents changes nothing effective, so no callbacks fire.
  if (m_world && wasActive != nowActive) PropagateActivation(nowActive);
}

int SceneObject::siblingIndex() const {
  const auto* list = m_parent ? &m_parent->m_children : (m_world ? &m_world->m_roots : nullptr);
  if (!list) return 0;
  for (std::size_t i = 0; i < list->size(); ++i) {
    if ((*list)[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

// The index is the final place in the list after removal: in A B C D, moving A to 2 gives B C A D.
// Negative values mean first, too large ones last.
void SceneObject::SetSiblingIndex(int index) {
  auto* list = m_parent ? &m_parent->m_children : (m_world ? &m_world->m_roots : nullptr);
  if (!list || list->empty()) return;
  int from = siblingIndex();
  int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
  if (from == to) return;
  auto moved = std::move((*list)[from]);
  list->erase(list->begin() + from);
  list->insert(list->begin() + to, std::move(moved));
  if (m_world) m_world->NoteStructureChange();
}

bool SceneObject::IsDescendantOf(const SceneObject& ancestor) const {
  for (const SceneObject* o = m_parent; o; o = o->m_parent) {
    if (o == &ancestor) return true;
  }
  return false;
}

int SceneObject::depth() const {
  int levels = 1;
  for (const SceneObject* o = m_parent; o; o = o->m_parent) ++levels;
  return levels;
}

int SceneObject::height() const {
  int below = 0;
  for (const auto& c : m_children) below = std::max(below, c->height());
  return below + 1;
}

// A child of height 4 fits under an object at depth 60 (60 + 4 = 64); one of height 5 does not.
std::string SceneObject::DepthProblem(const SceneObject& child) const {
  if (depth() + child.height() <= kMaxDepth) return {};
  return "SceneObject: " + child.name() + " under " + Path() + " would nest the tree deeper than " +
         std::to_string(kMaxDepth) + " levels";
}

// A leading "/" lands on the top ancestor itself, so the next segment names one of its children:
// "/a" finds what Path() prints as "Top/a". Empty segments are skipped, and ".." from a root ends
// the walk with null.
SceneObject* SceneObject::Find(std::string_view path) {
  SceneObject* o = this;
  if (!path.empty() && path.front() == '/') {
    o = &top();
    path.remove_prefix(1);
  }
  while (o && !path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view seg = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (seg.empty() || seg == ".") continue;
    if (seg == "..") {
      o = o->m_parent;
      continue;
    }
    SceneObject* next = nullptr;
    for (const auto& c : o->m_children) {
      if (c->m_name == seg) {
        next = c.get();
        break;
      }
    }
    o = next;
  }
  return o;
}

std::string SceneObject::Path() const {
  std::string path = m_name;
  for (const SceneObject* o = m_parent; o; o = o->m_parent) path = o->m_name + "/" + path;
  return path;
}

bool SceneObject::activeInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->m_parent) {
    if (!o->m_activeSelf) return false;
  }
  return true;
}

// Under an inactive ancestor only the flag is stored; callbacks run once the effective state
// really changes.
void SceneObject::SetActive(bool active) {
  if (m_activeSelf == active) return;
  bool was = activeInHierarchy();
  m_activeSelf = active;
  bool now = activeInHierarchy();
  if (m_world && was != now) {
    m_world->NoteActivityChange();
    PropagateActivation(now);
  }
}

void SceneObject::PropagateActivation(bool now) {
  // Index loops: callbacks may add components or children while this runs.
  for (std::size_t i = 0; i < m_components.size(); ++i) {
    if (auto* b = dynamic_cast<Behaviour*>(m_components[i].get())) {
      if (now) {
        b->Activate();
      } else {
        b->Deactivate();
      }
    }
    // The nested SetActive has already propagated the newer state, so carrying on would send
    // outdated callbacks.
    if (now != activeInHierarchy()) return;  // a callback flipped the state again
  }
  for (std::size_t i = 0; i < m_children.size(); ++i) {
    SceneObject* c = m_children[i].get();
    // A child with its own flag off was inactive before and stays so, and its subtree is skipped.
    if (c->m_activeSelf) c->PropagateActivation(now);
  }
}

void SceneObject::SetWorld(World* world) {
  m_world = world;
  for (auto& c : m_children) c->SetWorld(world);
}

// Owner, list entry and role pointers are set before OnAttached, so the hook can already reach its
// object and siblings. Activation comes last, and only in an active object of a world.
Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
  if (!component) throw std::logic_error("SceneObject: null component");
  if (GetComponentByKind(component->Kind())) {
    throw std::logic_error("SceneObject: " + Path() + " already has a " +
                           std::string(component->Kind()));
  }
  Component& c = *component;
  c.m_owner = this;
  m_components.push_back(std::move(component));
  NoteRole(c);
  c.OnAttached();
  if (m_world) {
    m_world->NoteStructureChange();
    if (auto* b = dynamic_cast<Behaviour*>(&c); b && activeInHierarchy()) b->Activate();
  }
  return c;
}

// Graphic and LayoutGroup are base classes that several kinds may share, so the first one added
// keeps the slot.
void SceneObject::NoteRole(Component& c) {
  if (auto* rt = dynamic_cast<RectTransform*>(&c)) m_rect = rt;
  if (auto* g = dynamic_cast<Graphic*>(&c); g && !m_graphic) m_graphic = g;
  if (auto* l = dynamic_cast<LayoutGroup*>(&c); l && !m_layoutGroup) m_layoutGroup = l;
  if (auto* f = dynamic_cast<ContentSizeFitter*>(&c)) m_sizeFitter = f;
  if (auto* s = dynamic_cast<ScrollRect*>(&c)) m_scrollRect = s;
  if (auto* cv = dynamic_cast<Canvas*>(&c)) m_canvas = cv;
  if (dynamic_cast<RectMask2D*>(&c)) m_masks = true;
}

Component* SceneObject::GetComponentByKind(std::string_view kind) const {
  for (const auto& c : m_components) {
    if (c->Kind() == kind) return c.get();
  }
  return nullptr;
}

std::unique_ptr<SceneObject> SceneObject::CloneInto(CloneMap& map) const {
  auto copy = std::make_unique<SceneObject>(m_name);
  copy->m_tag = m_tag;
  copy->m_activeSelf = m_activeSelf;
  // The constructor's default RectTransform is dropped, since the source's own is cloned in the
  // loop; NoteRole then points m_rect at that clone.
  copy->m_components.clear();
  copy->m_rect = nullptr;
  for (const auto& c : m_components) {
    std::unique_ptr<Component> cc = c->Clone();
    cc->m_owner = copy.get();
    copy->NoteRole(*cc);
    // Bypasses AddComponent, so OnAttached does not run while references still lead to the source
    // tree.
    copy->m_components.push_back(std::move(cc));
  }
  map.Add(this, copy.get());
  for (const auto& ch : m_children) {
    auto cc = ch->CloneInto(map);
    cc->m_parent = copy.get();
    copy->m_children.push_back(std::move(cc));
  }
  return copy;
}

// Needs the complete map: a component may refer to an object copied later than itself, so
// remapping cannot happen inside CloneInto.
void SceneObject::FinishClone(SceneObject& o, const CloneMap& map) {
  for (const auto& c : o.m_components) c->RemapReferences(map);
  for (const auto& ch : o.m_children) FinishClone(*ch, map);
}

void SceneObject::RunAttachHooks(SceneObject& o) {
  for (const auto& c : o.m_components) c->OnAttached();
  for (const auto& ch : o.m_children) RunAttachHooks(*ch);
}

std::unique_ptr<SceneObject> SceneObject::CloneDetached() const {
  CloneMap map;
  auto copy = CloneInto(map);
  FinishClone(*copy, map);
  RunAttachHooks(*copy);
  return copy;
}

// Under a parent, AddChild's depth limit applies and its std::length_error passes to the caller.
SceneObject* SceneObject::Clone(SceneObject* parent) const {
  if (parent) return &parent->AddChild(CloneDetached());
  if (!m_world) {
    DevLog::Error("SceneObject: cannot clone " + Path() + " without a parent or a world");
    return nullptr;
  }
  return &m_world->AddRoot(CloneDetached());
}

// The pending flag makes repeated calls harmless, so an object is scheduled once.
void SceneObject::Destroy() {
  if (m_destroyPending) return;
  m_destroyPending = true;
  if (m_world) {
    m_world->ScheduleDestroy(*this);
    return;
  }
  // The discarded result destroys this object right here, so no member may be touched after this
  // call.
  if (m_parent) Detach();  // outside a world: at once (the returned owner frees it)
}

}  // namespace lm
