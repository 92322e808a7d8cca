#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace lm {

// Integer steps of the rules that must not overflow whatever a save or a table holds: sums are
// taken in 64 bits and saturated to the 32-bit range the account stores.
class SecondMath {
 public:
  static int Add(std::int64_t a, std::int64_t b) { return Saturate(a + b); }
  static int Negate(int v) { return Saturate(-static_cast<std::int64_t>(v)); }
  static int Saturate(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  }
  // Whether `now` has reached `last` + `period`, compared without overflow.
  static bool IsDue(std::int64_t now, std::int64_t last, std::int64_t period) { return now >= last + period; }
};

}  // namespace lm
