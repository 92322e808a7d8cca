/*
 * Deactivates the parent object; without an object or a parent nothing happens.
 */
#include "ui/CloseParentPanel.h"

#include "engine/scene/SceneObject.h"

namespace lm {

void CloseParentPanel::CloseParent() {
  if (SceneObject* parent = sceneObject() ? sceneObject()->parent() : nullptr) parent->SetActive(false);
}

}  // namespace lm
