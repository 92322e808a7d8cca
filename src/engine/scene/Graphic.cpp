/*
 * Combines a graphic's colour, tint and fade into the single colour used for drawing.
 */
#include "engine/scene/Graphic.h"

#include <algorithm>
#include <cmath>

namespace lm {

Color Graphic::drawColor() const {
  Color c = m_color.Multiply(m_tint);
  float a = std::clamp(m_fade, 0.0f, 1.0f) * static_cast<float>(c.a);
  c.a = static_cast<std::uint8_t>(std::lround(a));
  return c;
}

}  // namespace lm
