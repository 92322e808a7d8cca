#pragma once

#include <memory>

namespace lm {

class SceneObject;

// A weak reference to a scene object: null once the object is gone. Held by whatever outlives a
// frame without owning the object (the pointer's pressed target, persistent listener targets).
class ObjectRef {
 public:
  ObjectRef() = default;
  explicit ObjectRef(std::weak_ptr<SceneObject*> self) : m_self(std::move(self)) {}

  SceneObject* get() const {
    auto p = m_self.lock();
    return p ? *p : nullptr;
  }
  explicit operator bool() const { return get() != nullptr; }

 private:
  std::weak_ptr<SceneObject*> m_self;
};

}  // namespace lm
