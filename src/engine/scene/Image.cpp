/*
 * Keeps the fill amount in range and sizes an image's rectangle to its sprite.
 */
#include "engine/scene/Image.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace lm {

void Image::SetFillAmount(float amount) {
  m_fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
  if (!m_sprite || !sceneObject()) return;
  RectTransform& rt = sceneObject()->rectTransform();
  // Equal anchors leave no span, so the size delta becomes the full size.
  rt.SetAnchorMax(rt.anchorMin());
  rt.SetSizeDelta(m_sprite->size());
}

}  // namespace lm
