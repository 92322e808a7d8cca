#pragma once

#include <algorithm>
#include <cstdint>

namespace lm {

// The clamp of the state's setters: 0 … max, both included, taken in 64 bits so that a sum
// passed in cannot overflow; a negative max (a damaged table) gives 0.
class StateClamp {
 public:
  static int ZeroTo(std::int64_t value, int max) {
    return static_cast<int>(std::max<std::int64_t>(0, std::min<std::int64_t>(value, max)));
  }
};

}  // namespace lm
