#pragma once

#include "engine/scene/ObjectRef.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lm {

class SceneObject;
class Behaviour;
class Camera;

// The loaded scene: an ordered list of root objects. Scenes loaded one after another are merged
// here (a scene is just its list of roots). Owns the deferred-destroy queue and runs the frame's
// behaviour updates (an exception thrown by one behaviour is logged; the others still run).
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  const std::vector<std::unique_ptr<SceneObject>>& roots() const { return m_roots; }
  SceneObject& CreateRoot(std::string name);
  // Adopts a detached tree as the last root; runs Awake/OnEnable over its active part.
  SceneObject& AddRoot(std::unique_ptr<SceneObject> root);

  // The first active root of that name, or null.
  SceneObject* FindActiveRoot(std::string_view name) const;
  // The first root of that name, active or not, or null.
  SceneObject* FindRoot(std::string_view name) const;
  // "Root/child/..." from the first root named by the first segment (inactive objects too).
  SceneObject* FindPath(std::string_view path) const;
  // The first Camera on an active object, searching the roots and their subtrees in order.
  Camera* MainCamera() const;

  // Queues an object for removal at the end of the frame.
  void ScheduleDestroy(SceneObject& object);
  // Removes every queued object: OnDisable and OnDestroy run, then the subtree is freed.
  void FlushDestroyed();
  // Queues every root (unload everything, e.g. for a restart).
  void DestroyAll();
  bool HasPendingDestroys() const { return !m_destroyQueue.empty(); }

  // One frame of behaviour callbacks: pending Starts, then Updates (see Behaviour.h). The
  // behaviours to run are kept in a list that is collected again only after the tree, an
  // object's activity or a behaviour's enabled flag changed, so a settled frame walks no tree.
  void UpdateBehaviours();

  // Bumped by every structural change (adding, removing, moving objects or components).
  std::uint64_t structureVersion() const { return m_structureVersion; }
  void NoteStructureChange() { ++m_structureVersion; }
  // Bumped when an object's activity in the hierarchy or a behaviour's enabled flag changes.
  void NoteActivityChange() { ++m_activityVersion; }

 private:
  friend class SceneObject;
  std::unique_ptr<SceneObject> TakeRoot(SceneObject& root);
  void InsertRoot(std::unique_ptr<SceneObject> root, std::size_t index);
  template <class Fn>
  static void Guarded(Behaviour& b, const char* what, Fn&& fn);

  std::vector<std::unique_ptr<SceneObject>> m_roots;
  std::vector<ObjectRef> m_destroyQueue;
  void CollectUpdateList();

  std::vector<Behaviour*> m_updateList;
  std::uint64_t m_structureVersion = 0;
  std::uint64_t m_activityVersion = 0;
  // The versions m_updateList was collected at; the list is stale when either moved on.
  std::uint64_t m_listStructure = ~std::uint64_t{0};
  std::uint64_t m_listActivity = ~std::uint64_t{0};
};

}  // namespace lm
