/*
 * Keeps one replaceable template instance on a stretched layer object of its own.
 */
#include "room/FieldAnchor.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "room/PrefabMgr.h"

namespace lm {

FieldAnchor::FieldAnchor(SceneObject& layerParent, std::string anchorName) {
  SceneObject& layer = layerParent.CreateChild(std::move(anchorName));
  layer.rectTransform().SetLocalScale({1, 1, 1});
  layer.rectTransform().Stretch();
  parent = &layer;
}

SceneObject& FieldAnchor::SetInstance(const PrefabMgr& factory, std::string_view name) {
  if (inst) PrefabMgr::DestroyInstance(*inst);
  // Cleared before the creation, which throws for an unknown template; inst then stays null
  // instead of pointing at the destroyed object.
  inst = nullptr;
  inst = &factory.CreateInstance(name, *parent);
  return *inst;
}

}  // namespace lm
