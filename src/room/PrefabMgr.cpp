/*
 * Turns template names into active copies through the lookup passed to the constructor; an empty
 * lookup counts as an unknown template.
 */
#include "room/PrefabMgr.h"

#include <stdexcept>
#include <string>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace lm {

SceneObject& PrefabMgr::CreateInstance(std::string_view name, SceneObject& parent) const {
  const SceneObject* tmpl = m_getPrefab ? m_getPrefab(name) : nullptr;
  if (!tmpl) throw std::runtime_error("Prefab [" + std::string(name) + "] is not exist");
  SceneObject* inst = tmpl->Clone(&parent);
  if (!inst) throw std::runtime_error("Prefab [" + std::string(name) + "] cannot be copied");
  // Pivot, anchored position and name are set again from the template, so the copy matches it
  // whatever Clone did with them under the new parent.
  inst->rectTransform().SetPivot(tmpl->rectTransform().pivot());
  inst->rectTransform().SetAnchoredPosition(tmpl->rectTransform().anchoredPosition());
  inst->SetName(tmpl->name());
  inst->SetActive(true);
  return *inst;
}

void PrefabMgr::DestroyInstance(SceneObject& inst) { inst.Destroy(); }

}  // namespace lm
