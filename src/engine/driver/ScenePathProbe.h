#pragma once

#include <string>
#include <string_view>

#include "engine/driver/ScriptHost.h"

namespace lm {

class SceneObject;
class World;

// Resolves script paths in a world and explains failures: the root or child name that was not
// found (with the names that were there), or the ancestor whose own flag hides an object.
class ScenePathProbe {
 public:
  // The object, or null with `detail` saying where the path broke off.
  static SceneObject* Resolve(const World& world, std::string_view path, std::string* detail);
  static ScriptObjectState Inspect(const World& world, std::string_view path);
  // A script path that resolves to exactly this object: names, with "#n" for an object whose
  // parent has another child of the same name before it (a cloned slot).
  static std::string PathOf(const SceneObject& object);
  // "hidden by Top/pnl_x (inactive)" for the topmost inactive object from the root down.
  static std::string HiddenBy(const SceneObject& object);
};

}  // namespace lm
