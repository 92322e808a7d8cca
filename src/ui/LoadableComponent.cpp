/*
 * Looks up the canvas once, as the component awakes.
 */
#include "ui/LoadableComponent.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/SceneObject.h"

namespace lm {

void LoadableComponent::Awake() { canvas = sceneObject()->GetComponent<Canvas>(); }

}  // namespace lm
