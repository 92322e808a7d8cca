#pragma once

#include <functional>
#include <string_view>

namespace lm {

class SceneObject;

// The instance factory: copies of named scene-object templates placed under a parent. It keeps
// no state; the templates come from the lookup it is given (the boot loader's templates).
class PrefabMgr {
 public:
  using Lookup = std::function<const SceneObject*(std::string_view name)>;

  explicit PrefabMgr(Lookup getPrefab) : m_getPrefab(std::move(getPrefab)) {}

  // A copy of the template under `parent`, with the template's pivot, anchored position and
  // name, active. Throws "Prefab [name] is not exist" for an unknown template.
  SceneObject& CreateInstance(std::string_view name, SceneObject& parent) const;
  // Destroys an instance (at the end of the frame).
  static void DestroyInstance(SceneObject& inst);

 private:
  Lookup m_getPrefab;
};

}  // namespace lm
