#pragma once

#include "engine/scene/SceneObject.h"

#include <typeinfo>
#include <unordered_map>

namespace lm {

// The correspondence between the objects of a subtree and their copies while cloning. References
// that point outside the copied subtree map to themselves.
class CloneMap {
 public:
  void Add(const SceneObject* original, SceneObject* copy) { m_map[original] = copy; }

  SceneObject* Map(SceneObject* o) const {
    if (!o) return nullptr;
    auto it = m_map.find(o);
    return it == m_map.end() ? o : it->second;
  }
  // The component of the same kind on the copy of its object.
  template <class T>
  T* Map(T* c) const {
    if (!c) return nullptr;
    SceneObject* owner = c->sceneObject();
    SceneObject* mapped = Map(owner);
    if (mapped == owner) return c;
    for (const auto& other : mapped->components()) {
      if (typeid(*other) == typeid(*c)) return static_cast<T*>(other.get());
    }
    return nullptr;
  }

 private:
  std::unordered_map<const SceneObject*, SceneObject*> m_map;
};

}  // namespace lm
