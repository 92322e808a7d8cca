// The layout target: a scene file read with every component kind of the game, its root
// components bound as the boot binds them, and the tree laid out on the reference screen.

#include <exception>

#include "FuzzTargets.h"
#include "core/CoreComponents.h"
#include "engine/io/Resources.h"
#include "engine/platform/AssetFiles.h"
#include "engine/scene/LayoutPass.h"
#include "engine/scene/World.h"
#include "ui/ExtensionOfSceneObject.h"
#include "ui/LoadableComponent.h"

namespace lm::fuzz {
namespace {

Resources& SharedResources() {
  static Resources* resources = [] {
    AssetFiles::SetRoot(LM_SOURCE_ASSETS);
    RegisterCoreComponents();
    return new Resources();
  }();
  return *resources;
}

}  // namespace

void Layout(std::string_view input) {
  Resources& resources = SharedResources();
  LayoutResult result = resources.loader().ReadScene("fuzz.json", input);
  World world;
  ExtensionOfSceneObject::SetWorld(&world);
  try {
    for (auto& root : result.roots) {
      SceneObject& added = world.AddRoot(std::move(root));
      if (auto* component = added.GetComponent<LoadableComponent>()) component->BindRoot();
    }
    LayoutPass().Run(world, Vec2{720, 1280});
  } catch (const std::exception&) {
    // A layout the game refuses: the boot reports it.
  }
  ExtensionOfSceneObject::SetWorld(nullptr);
}

}  // namespace lm::fuzz
