/*
 * Holds one world pointer for the whole program in a function-local static, null until SetWorld
 * runs; FindActiveRoot gives null while it is unset.
 */
#include "ui/ExtensionOfSceneObject.h"

#include "engine/scene/World.h"

namespace lm {
namespace {

World*& WorldSlot() {
  static World* world = nullptr;
  return world;
}

}  // namespace

void ExtensionOfSceneObject::SetWorld(World* world) { WorldSlot() = world; }
World* ExtensionOfSceneObject::world() { return WorldSlot(); }

SceneObject* ExtensionOfSceneObject::FindActiveRoot(std::string_view name) {
  World* w = WorldSlot();
  return w ? w->FindActiveRoot(name) : nullptr;
}

}  // namespace lm
