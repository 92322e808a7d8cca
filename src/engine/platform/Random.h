#pragma once

#include <cstdint>

namespace lm {

// The one process-wide uniform integer generator. The game seeds it from the system's entropy;
// tests and headless runs may seed it for repeatable draws.
class Random {
 public:
  // A uniform integer from min (included) to max (excluded); min when the range is empty.
  static int Range(int min, int max);
  // The same over 64-bit bounds (weighted draws whose total passes INT_MAX); for bounds that fit
  // an int it draws what Range draws.
  static std::int64_t Range64(std::int64_t min, std::int64_t max);
  static void Seed(std::uint32_t seed);
};

}  // namespace lm
