#pragma once

namespace lm {

// A 3-D vector: camera positions and local scales (z is kept for callers, never drawn).
struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  friend constexpr bool operator==(Vec3 a, Vec3 b) = default;
};

}  // namespace lm
