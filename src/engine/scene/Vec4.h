#pragma once

namespace lm {

// Four floats: paddings (left, right, top, bottom) and slice borders (left, bottom, right, top).
struct Vec4 {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 0;

  friend constexpr bool operator==(Vec4 a, Vec4 b) = default;
};

}  // namespace lm
