#pragma once

#include "engine/scene/RectF.h"
#include "engine/scene/Vec2.h"

#include <cmath>

namespace lm {

// Scale then translate, per axis (rectangles never rotate): p' = p * scale + offset. Maps an
// object's local space to world units, or world units to window pixels (with a negative y scale).
struct Affine2 {
  Vec2 scale{1, 1};
  Vec2 offset{0, 0};

  constexpr Vec2 Apply(Vec2 p) const { return p * scale + offset; }
  // this ∘ inner: first inner, then this.
  constexpr Affine2 Then(const Affine2& inner) const {
    return {scale * inner.scale, Apply(inner.offset)};
  }
  Affine2 Inverse() const {
    Vec2 s{scale.x != 0 ? 1 / scale.x : 0, scale.y != 0 ? 1 / scale.y : 0};
    return {s, Vec2{-offset.x * s.x, -offset.y * s.y}};
  }
  // The bounding rectangle of a mapped rectangle (normalised when a scale is negative).
  RectF ApplyRect(const RectF& r) const {
    Vec2 a = Apply({r.x, r.y});
    Vec2 b = Apply({r.xMax(), r.yMax()});
    return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
  }
};

}  // namespace lm
