#include "engine/platform/Random.h"

#include <random>

namespace lm {
namespace {

std::mt19937& Engine() {
  static std::mt19937 engine{std::random_device{}()};
  return engine;
}

}  // namespace

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Draw over the 64-bit span so that ranges wider than INT_MAX do not overflow.
  std::uniform_int_distribution<std::int64_t> dist(min, static_cast<std::int64_t>(max) - 1);
  return static_cast<int>(dist(Engine()));
}

void Random::Seed(std::uint32_t seed) { Engine().seed(seed); }

}  // namespace lm
