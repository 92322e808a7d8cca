/*
 * Maps world units to window pixels, flipping y.
 */
#include "engine/scene/Camera.h"

namespace lm {

Affine2 Camera::WorldToScreen(Vec2 screen) const {
  // Size 640 in a window 1280 high gives k = 1.
  float k = screen.y / (2 * m_orthographicSize);
  return {{k, -k}, {screen.x / 2 - m_position.x * k, screen.y / 2 + m_position.y * k}};
}

}  // namespace lm
