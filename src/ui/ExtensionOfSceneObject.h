#pragma once

// Lookup helpers of the panels: relative paths, components and the active root by name.

#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace lm {

class World;

struct ExtensionOfSceneObject {
  // The world whose roots FindActiveRoot searches (the game's one scene).
  static void SetWorld(World* world);
  static World* world();

  static SceneObject* FindActiveRoot(std::string_view name);
  static SceneObject* FindObject(SceneObject* start, std::string_view path) {
    return start ? (path.empty() ? start : start->Find(path)) : nullptr;
  }
  static SceneObject* FindObject(const Component* start, std::string_view path) {
    return start ? FindObject(start->sceneObject(), path) : nullptr;
  }
  template <class T>
  static T* FindComponent(SceneObject* start, std::string_view path) {
    SceneObject* obj = FindObject(start, path);
    return obj ? obj->GetComponent<T>() : nullptr;
  }
  static std::vector<SceneObject*> GetChildAll(const SceneObject& object) {
    std::vector<SceneObject*> out;
    for (const auto& c : object.children()) out.push_back(c.get());
    return out;
  }
  template <class T>
  static std::vector<T*> GetComponentAll(const SceneObject& object) {
    return object.GetComponentAll<T>();
  }
};

}  // namespace lm
