#include "engine/platform/Random.h"

#include <random>

namespace lm {
namespace {

std::mt19937& Engine() {
  static std::mt19937 engine{std::random_device{}()};
  return engine;
}

}  // namespace

// Ranges wider than INT_MAX are drawn over the 64-bit span, so Range cannot overflow.
int Random::Range(int min, int max) { return static_cast<int>(Range64(min, max)); }

std::int64_t Random::Range64(std::int64_t min, std::int64_t max) {
  if (max <= min) return min;
  std::uniform_int_distribution<std::int64_t> dist(min, max - 1);
  return dist(Engine());
}

void Random::Seed(std::uint32_t seed) { Engine().seed(seed); }

}  // namespace lm
