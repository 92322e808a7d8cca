/*
 * Turns wall-clock readings into the account's second counter. GetCurSec and GetLastSec take
 * createTick from the account, pass the current reading through AcceptedTicks and give the result
 * to CurSecAt or LastSecAt, which are plain arithmetic. AcceptedTicks shares one held reading
 * across the process, so its answer to a refused reading depends on earlier calls.
 */
#include "state/GameClock.h"

#include <algorithm>
#include <limits>

#include "engine/platform/DevLog.h"
#include "engine/platform/LocalDateTime.h"
#include "engine/platform/WallClock.h"
#include "state/AccountInfo.h"
#include "state/Registry.h"

namespace lm {
namespace {

constexpr std::int64_t kTicksPerSecond = LocalDateTime::kTicksPerSecond;
// The farthest reading from the origin that is taken: 2^30 s (34 years), which leaves the rules
// room to add their periods to the counter without reaching the end of the 32-bit range.
constexpr std::int64_t kSpanTicks = (std::int64_t{1} << 30) * kTicksPerSecond;

// a − b in 64 bits, saturated (a damaged save may hold any createTick).
std::int64_t SaturatingSub(std::int64_t a, std::int64_t b) {
  std::int64_t out = 0;
  if (!__builtin_sub_overflow(a, b, &out)) return out;
  // A difference overflows only when the signs differ, so the sign of b alone tells the side: a
  // negative b ran past the maximum, any other past the minimum.
  return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

// Whole seconds truncated toward zero, saturated to the counter's range.
std::int32_t Seconds(std::int64_t ticks) {
  // Clamped while still 64-bit, because the narrowing cast would not keep an oversized count.
  // Division drops the fraction, so -1.5 s gives -1.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(ticks / kTicksPerSecond, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// The last reading accepted for an origin, and whether a refusal was logged since.
struct Held {
  std::int64_t createTick = 0;
  std::int64_t ticks = 0;
  bool valid = false;
  bool reported = false;
};
Held& HeldReading() {
  static Held held;
  return held;
}

}  // namespace

bool GameClock::InRange(std::int64_t createTick, std::int64_t nowTicks) {
  const std::int64_t d = SaturatingSub(nowTicks, createTick);
  return d >= -kSpanTicks && d <= kSpanTicks;
}

std::int64_t GameClock::AcceptedTicks(std::int64_t createTick, std::int64_t nowTicks) {
  Held& held = HeldReading();
  if (InRange(createTick, nowTicks)) {
    // Clearing `reported` here lets the next run of refused readings log once again.
    held = {createTick, nowTicks, true, false};
    return nowTicks;
  }
  const bool forward = SaturatingSub(nowTicks, createTick) > 0;
  // The end of the range nearest the reading. Each bound is tested before the span is added or
  // subtracted, since a createTick near the 64-bit limits would overflow.
  const std::int64_t edge = forward ? (createTick > std::numeric_limits<std::int64_t>::max() - kSpanTicks
                                           ? std::numeric_limits<std::int64_t>::max() : createTick + kSpanTicks)
                                    : (createTick < std::numeric_limits<std::int64_t>::min() + kSpanTicks
                                           ? std::numeric_limits<std::int64_t>::min() : createTick - kSpanTicks);
  // A reading held for another createTick belongs to another origin, so after an account change
  // the edge is used instead.
  const bool holding = held.valid && held.createTick == createTick;
  const std::int64_t used = holding ? held.ticks : edge;
  if (!holding || !held.reported) {
    DevLog::Warning("GameClock: the wall clock reads " + LocalDateTime::FromTicks(nowTicks).ToString() +
                    ", more than 34 years from the account's start (" +
                    LocalDateTime::FromTicks(createTick).ToString() + "); the game clock holds at second " +
                    std::to_string(CurSecAt(createTick, used)) + " until the clock is set right");
    // Holding the value just used, edge included, makes later refusals for this origin return the
    // same reading without logging.
    held = {createTick, used, true, true};
  }
  return used;
}

std::int32_t GameClock::CurSecAt(std::int64_t createTick, std::int64_t nowTicks) {
  return Seconds(SaturatingSub(nowTicks, createTick));
}

std::int32_t GameClock::LastSecAt(std::int64_t createTick, std::int64_t nowTicks, int elapsedMin) {
  const int second = LocalDateTime::FromTicks(nowTicks).second;
  // At 12:34:56 with elapsedMin 2 this goes back 2 * 60 + 56 = 176 s, to 12:32:00 plus the current
  // fraction of a second.
  const std::int64_t back = (std::int64_t{elapsedMin} * 60 + second) * kTicksPerSecond;
  return Seconds(SaturatingSub(SaturatingSub(nowTicks, back), createTick));
}

std::int32_t GameClock::GetCurSec() {
  const std::int64_t createTick = Registry::account().createTick;
  return CurSecAt(createTick, AcceptedTicks(createTick, WallClock::Current().NowTicks()));
}

std::int32_t GameClock::GetLastSec(int elapsedMin) {
  const std::int64_t createTick = Registry::account().createTick;
  return LastSecAt(createTick, AcceptedTicks(createTick, WallClock::Current().NowTicks()), elapsedMin);
}

}  // namespace lm
