#pragma once

// Path-resolved references kept beside the widget binding: a child path, resolved from a root
// with Init. A path that finds nothing leaves the old value.

#include <string>
#include <string_view>

#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"

namespace lm {

class ChildLink {
 public:
  ChildLink() = default;
  explicit ChildLink(std::string childPath) : m_childPath(std::move(childPath)) {}
  const std::string& childPath() const { return m_childPath; }

 protected:
  SceneObject* Resolve(SceneObject* root) const {
    return root ? (m_childPath.empty() ? root : root->Find(m_childPath)) : nullptr;
  }

 private:
  std::string m_childPath;
};

class ChildObjLink : public ChildLink {
 public:
  using ChildLink::ChildLink;
  void Init(SceneObject* root) {
    if (SceneObject* obj = Resolve(root)) m_value = obj;
  }
  SceneObject* value() const { return m_value; }

 private:
  SceneObject* m_value = nullptr;
};

// The component of kind T on the linked object (none when the object has none).
template <class T>
class ChildGenericLink : public ChildLink {
 public:
  using ChildLink::ChildLink;
  void Init(SceneObject* root) {
    if (SceneObject* obj = Resolve(root)) m_value = obj->GetComponent<T>();
  }
  T* value() const { return m_value; }

 private:
  T* m_value = nullptr;
};

using ChildImageLink = ChildGenericLink<Image>;
using ChildTextLink = ChildGenericLink<Text>;

}  // namespace lm
