#pragma once

namespace lm {

// Where a block sits inside a rectangle (texts, layout groups): row of three by column of three.
enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// 0, 0.5 or 1 across (left to right) and down (top to bottom).
constexpr float AnchorFractionX(TextAnchor a) { return static_cast<int>(a) % 3 * 0.5f; }
constexpr float AnchorFractionDown(TextAnchor a) { return static_cast<int>(a) / 3 * 0.5f; }

}  // namespace lm
