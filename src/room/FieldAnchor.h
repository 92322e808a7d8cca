#pragma once

#include <string>
#include <string_view>

namespace lm {

class SceneObject;
class PrefabMgr;

// A layer of a room into which one template instance is placed: its own object fills the
// parent, and each SetInstance replaces the instance.
class FieldAnchor {
 public:
  FieldAnchor(SceneObject& parent, std::string anchorName);

  // Destroys the current instance, then places a new one of the template `name`.
  SceneObject& SetInstance(const PrefabMgr& factory, std::string_view name);

  SceneObject* parent = nullptr;  // the anchor's own layer object
  SceneObject* inst = nullptr;    // the current instance
};

}  // namespace lm
