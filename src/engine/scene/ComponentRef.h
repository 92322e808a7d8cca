#pragma once

#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"

namespace lm {

// A reference from one component to another (a scroll view's content, a toggle's check mark)
// that reads as null once the other component's object is gone, so a widget never touches a
// destroyed object.
template <class T>
class ComponentRef {
 public:
  ComponentRef() = default;
  ComponentRef(T* c) { Set(c); }  // NOLINT: assigned like a pointer

  T* get() const { return m_owner.get() ? m_ptr : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  void Set(T* c) {
    m_ptr = c;
    m_owner = c && c->sceneObject() ? c->sceneObject()->ref() : ObjectRef{};
  }

 private:
  T* m_ptr = nullptr;
  ObjectRef m_owner;
};

}  // namespace lm
