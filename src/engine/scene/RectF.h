#pragma once

#include "engine/scene/Vec2.h"

#include <algorithm>

namespace lm {

// An axis-aligned rectangle: x, y is the minimum corner (lower-left in layout space, upper-left in
// screen space, where y grows downward).
struct RectF {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;

  constexpr float xMax() const { return x + w; }
  constexpr float yMax() const { return y + h; }
  constexpr Vec2 center() const { return {x + w / 2, y + h / 2}; }
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  constexpr bool Empty() const { return w <= 0 || h <= 0; }

  static constexpr RectF Intersect(const RectF& a, const RectF& b) {
    float x0 = std::max(a.x, b.x);
    float y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax());
    float y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  friend constexpr bool operator==(const RectF& a, const RectF& b) = default;
};

}  // namespace lm
