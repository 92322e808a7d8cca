#include "state/GameClock.h"

#include "engine/platform/LocalDateTime.h"
#include "engine/platform/WallClock.h"
#include "state/AccountInfo.h"
#include "state/Registry.h"

namespace lm {
namespace {

constexpr std::int64_t kTicksPerSecond = LocalDateTime::kTicksPerSecond;

// a − b, wrapping instead of overflowing (a damaged save may hold any createTick).
std::int64_t WrappingSub(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

// Whole seconds truncated toward zero, kept to the low 32 bits.
std::int32_t Seconds(std::int64_t ticks) { return static_cast<std::int32_t>(ticks / kTicksPerSecond); }

}  // namespace

std::int32_t GameClock::CurSecAt(std::int64_t createTick, std::int64_t nowTicks) {
  return Seconds(WrappingSub(nowTicks, createTick));
}

std::int32_t GameClock::LastSecAt(std::int64_t createTick, std::int64_t nowTicks, int elapsedMin) {
  const int second = LocalDateTime::FromTicks(nowTicks).second;
  const std::int64_t back = (std::int64_t{elapsedMin} * 60 + second) * kTicksPerSecond;
  return Seconds(WrappingSub(WrappingSub(nowTicks, back), createTick));
}

std::int32_t GameClock::GetCurSec() {
  return CurSecAt(Registry::account().createTick, WallClock::Current().NowTicks());
}

std::int32_t GameClock::GetLastSec(int elapsedMin) {
  return LastSecAt(Registry::account().createTick, WallClock::Current().NowTicks(), elapsedMin);
}

}  // namespace lm
