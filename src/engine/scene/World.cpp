/*
 * Owns the trees of scene objects through their roots, finds objects and cameras in them, and runs
 * their behaviours. Changes to the root list are noted as structure changes, and CollectUpdateList
 * rebuilds its cached list when the versions it was built from no longer match. Destruction is put
 * off: ScheduleDestroy queues a reference, and FlushDestroyed later detaches and frees the object.
 * UpdateBehaviours walks raw pointers from the cached list, so FlushDestroyed belongs outside that
 * pass.
 */
#include "engine/scene/World.h"

#include "engine/platform/DevLog.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <exception>

namespace lm {

World::World() = default;

World::~World() {
  while (!m_roots.empty()) m_roots.pop_back();
}

SceneObject& World::CreateRoot(std::string name) {
  return AddRoot(std::make_unique<SceneObject>(std::move(name)));
}

SceneObject& World::AddRoot(std::unique_ptr<SceneObject> root) {
  SceneObject& r = *root;
  InsertRoot(std::move(root), m_roots.size());
  r.SetWorld(this);
  // Activation comes last, so callbacks it triggers find the object already in the root list and
  // attached to this world.
  if (r.activeSelf()) r.PropagateActivation(true);
  return r;
}

void World::InsertRoot(std::unique_ptr<SceneObject> root, std::size_t index) {
  root->m_parent = nullptr;
  // An index past the end appends.
  m_roots.insert(m_roots.begin() + static_cast<std::ptrdiff_t>(std::min(index, m_roots.size())),
                 std::move(root));
  NoteStructureChange();
}

// Ownership passes to the caller, so dropping the result destroys the tree; an object that is not
// a root gives null.
std::unique_ptr<SceneObject> World::TakeRoot(SceneObject& root) {
  auto it = std::find_if(m_roots.begin(), m_roots.end(),
                         [&](const auto& p) { return p.get() == &root; });
  if (it == m_roots.end()) return nullptr;
  std::unique_ptr<SceneObject> owned = std::move(*it);
  m_roots.erase(it);
  NoteStructureChange();
  return owned;
}

SceneObject* World::FindActiveRoot(std::string_view name) const {
  for (const auto& r : m_roots) {
    if (r->activeSelf() && r->name() == name) return r.get();
  }
  return nullptr;
}

SceneObject* World::FindRoot(std::string_view name) const {
  for (const auto& r : m_roots) {
    if (r->name() == name) return r.get();
  }
  return nullptr;
}

SceneObject* World::FindPath(std::string_view path) const {
  std::size_t slash = path.find('/');
  // For "UI/Panel/Ok" the root is UI and the rest, Panel/Ok, is looked up below it; without a
  // slash, substr takes the whole path.
  SceneObject* root = FindRoot(path.substr(0, slash));
  if (!root || slash == std::string_view::npos) return root;
  return root->Find(path.substr(slash + 1));
}

namespace {

Camera* FindCamera(const SceneObject& o) {
  // An inactive object hides its whole subtree from the search.
  if (!o.activeSelf()) return nullptr;
  if (auto* cam = o.GetComponent<Camera>()) return cam;
  for (const auto& c : o.children()) {
    if (Camera* cam = FindCamera(*c)) return cam;
  }
  return nullptr;
}

// Parents come before their children, which fixes the order of Start and Update.
void CollectBehaviours(const SceneObject& o, std::vector<Behaviour*>& out) {
  if (!o.activeSelf()) return;
  for (const auto& c : o.components()) {
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->enabled()) out.push_back(b);
  }
  for (const auto& c : o.children()) CollectBehaviours(*c, out);
}

}  // namespace

Camera* World::MainCamera() const {
  for (const auto& r : m_roots) {
    if (Camera* cam = FindCamera(*r)) return cam;
  }
  return nullptr;
}

void World::ScheduleDestroy(SceneObject& object) { m_destroyQueue.push_back(object.ref()); }

void World::FlushDestroyed() {
  // Destroy callbacks may queue more objects; keep going until the queue is empty.
  while (!m_destroyQueue.empty()) {
    std::vector<ObjectRef> queue;
    // Callbacks append to m_destroyQueue, so the loop walks a batch moved out of it.
    queue.swap(m_destroyQueue);
    for (const ObjectRef& ref : queue) {
      SceneObject* o = ref.get();
      if (!o) continue;  // went with an ancestor
      // Runs before Detach, so the callbacks still see the object in its place in the tree.
      for (Behaviour* b : o->GetComponentAll<Behaviour>()) b->RunDestroy();
      std::unique_ptr<SceneObject> owned = o->Detach();
      owned.reset();
    }
  }
}

void World::DestroyAll() {
  for (const auto& r : m_roots) r->Destroy();
}

void World::CollectUpdateList() {
  if (m_listStructure == m_structureVersion && m_listActivity == m_activityVersion) return;
  m_updateList.clear();
  for (const auto& r : m_roots) CollectBehaviours(*r, m_updateList);
  m_listStructure = m_structureVersion;
  m_listActivity = m_activityVersion;
}

void World::UpdateBehaviours() {
  CollectUpdateList();
  // Objects are only freed when they leave the tree (a structural change), so the listed
  // pointers stay valid until the list is collected again. A behaviour that throws is reported
  // and the others still run; one switched off during the pass is skipped.
  for (Behaviour* b : m_updateList) {
    // The started flag first: it spares the walk up the tree for every behaviour already started.
    if (!b->m_started && b->isActiveAndEnabled()) Guarded(*b, "Start", [b] { b->RunStart(); });
  }
  // A second pass, so the pending Starts have run before the first Update.
  for (Behaviour* b : m_updateList) {
    if (b->isActiveAndEnabled()) Guarded(*b, "Update", [b] { b->RunUpdate(); });
  }
}

// Only std::exception is caught; anything else thrown leaves UpdateBehaviours and ends the pass.
template <class Fn>
void World::Guarded(Behaviour& b, const char* what, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    DevLog::Error(std::string(b.Kind()) + "." + what + " on " + b.sceneObject()->Path() + ": " + e.what());
  }
}

}  // namespace lm
