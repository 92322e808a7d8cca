#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lm {

class World;
class RectTransform;
class Graphic;
class LayoutGroup;
class ContentSizeFitter;
class ScrollRect;
class Canvas;
class CloneMap;

// A node of the scene tree: a name, a parent, owned children in order, an own active flag, a tag
// and owned components (one per kind; every object has a RectTransform first).
//
// An object is active in the hierarchy when it and all its ancestors are active. Objects inside a
// World get the Behaviour callbacks (see Behaviour.h); objects outside one (templates, trees being
// built by the layout loader) are plain data. Destroy is deferred: the object stays in the tree,
// findable, until the end of the frame.
class SceneObject {
 public:
  // Most levels a tree may have, its root included. Trees are built from files and templates, so
  // the bound keeps every walk over them (clone, destroy, layout, raycast) shallow.
  static constexpr int kMaxDepth = 64;

  explicit SceneObject(std::string name);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  const std::string& tag() const { return m_tag; }
  void SetTag(std::string tag) { m_tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return m_tag == tag; }

  // --- Hierarchy -------------------------------------------------------------------------------
  SceneObject* parent() const { return m_parent; }
  World* world() const { return m_world; }
  const std::vector<std::unique_ptr<SceneObject>>& children() const { return m_children; }
  std::size_t childCount() const { return m_children.size(); }
  SceneObject* child(std::size_t index) const;
  // The topmost ancestor (this object for a root).
  SceneObject& top();
  // A new empty child, placed last.
  SceneObject& CreateChild(std::string name);
  // Adopts a detached object as the last child. Both throw std::length_error, adding nothing,
  // when the tree would get more than kMaxDepth levels.
  SceneObject& AddChild(std::unique_ptr<SceneObject> child);
  // Moves this object under `parent` as its last child; null makes it a root of its world.
  // worldPositionStays keeps the world position and scale of the pivot (else the local values).
  // A move that would nest the tree deeper than kMaxDepth is logged and not made.
  void SetParent(SceneObject* parent, bool worldPositionStays = true);
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  bool IsDescendantOf(const SceneObject& ancestor) const;
  // Levels from the top ancestor down to this object (1 for a root).
  int depth() const;
  // Levels of this subtree (1 for an object without children).
  int height() const;

  // The object at a relative path: segments joined by "/", each the exact name of a child (the
  // first child of that name, inactive ones included); ".." is the parent, "." or an empty path
  // this object; a leading "/" starts at the top ancestor. Null when any step fails.
  SceneObject* Find(std::string_view path);
  // "Top/child/grandchild", for messages.
  std::string Path() const;

  // --- Activity --------------------------------------------------------------------------------
  bool activeSelf() const { return m_activeSelf; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  // --- Components ------------------------------------------------------------------------------
  const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }
  RectTransform& rectTransform() const { return *m_rect; }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : m_components) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  // Every component of kind T on this object and its descendants, active or not, depth-first
  // pre-order (the object's own first, then each child's subtree in child order).
  template <class T>
  std::vector<T*> GetComponentAll() const {
    std::vector<T*> out;
    CollectAll<T>(out);
    return out;
  }
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  // Adds a component; throws std::logic_error when the object already holds one of that kind.
  Component& AddComponent(std::unique_ptr<Component> component);
  // Finds the component of the given kind name.
  Component* GetComponentByKind(std::string_view kind) const;

  // Components the frame's passes look at, kept up to date by AddComponent.
  Graphic* graphic() const { return m_graphic; }
  LayoutGroup* layoutGroup() const { return m_layoutGroup; }
  ContentSizeFitter* sizeFitter() const { return m_sizeFitter; }
  ScrollRect* scrollRect() const { return m_scrollRect; }
  Canvas* canvas() const { return m_canvas; }
  bool masksChildren() const { return m_masks; }

  // --- Cloning and destruction -----------------------------------------------------------------
  // A copy of this subtree (names, flags, tags, components with their fields and file listeners;
  // code listeners are not copied) placed under `parent` as its last child, keeping the local
  // scale and position. A null parent makes the copy a root placed last in this object's world
  // (or returns null, with a logged error, for an object outside any world).
  SceneObject* Clone(SceneObject* parent) const;
  std::unique_ptr<SceneObject> CloneDetached() const;
  // Removes this object and its subtree at the end of the frame (at once outside a world).
  void Destroy();
  bool destroyPending() const { return m_destroyPending; }
  ObjectRef ref() const { return ObjectRef(m_self); }

 private:
  friend class World;
  template <class T>
  void CollectAll(std::vector<T*>& out) const {
    for (const auto& c : m_components) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (const auto& ch : m_children) ch->CollectAll<T>(out);
  }
  // Empty when `child` fits below this object, else why it does not.
  std::string DepthProblem(const SceneObject& child) const;
  std::unique_ptr<SceneObject> CloneInto(CloneMap& map) const;
  static void FinishClone(SceneObject& copy, const CloneMap& map);
  static void RunAttachHooks(SceneObject& copy);
  // Detaches this object from its parent (or world root list) and returns ownership.
  std::unique_ptr<SceneObject> Detach();
  void SetWorld(World* world);
  // Runs Awake/OnEnable (now = true) or OnDisable over the subtree whose activity changed.
  void PropagateActivation(bool now);
  void NoteRole(Component& c);

  std::string m_name;
  std::string m_tag;
  bool m_activeSelf = true;
  bool m_destroyPending = false;
  SceneObject* m_parent = nullptr;
  World* m_world = nullptr;
  std::vector<std::unique_ptr<SceneObject>> m_children;
  std::vector<std::unique_ptr<Component>> m_components;
  RectTransform* m_rect = nullptr;
  Graphic* m_graphic = nullptr;
  LayoutGroup* m_layoutGroup = nullptr;
  ContentSizeFitter* m_sizeFitter = nullptr;
  ScrollRect* m_scrollRect = nullptr;
  Canvas* m_canvas = nullptr;
  bool m_masks = false;
  std::shared_ptr<SceneObject*> m_self;
};

}  // namespace lm
