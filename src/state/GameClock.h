#pragma once

#include <cstdint>

namespace lm {

// The game's second counter: whole seconds from the account's createTick to the local wall
// clock (WallClock::Current()), truncated toward zero, so a clock set back before the creation
// gives a negative count. The count is taken in 64 bits from readings within 2^30 s (34 years)
// of the creation, so it and the timers the rules add to it fit the 32 bits the account stores: a
// reading farther away is refused with one log line and the counter holds at the last reading it
// accepted (before any, at the nearest end of the range), so no timer is set decades away and
// every timer works again once the clock is right.
class GameClock {
 public:
  // Against the process-wide account.
  static std::int32_t GetCurSec();
  // The counter at the start of the current wall-clock minute, moved back by `elapsedMin`
  // minutes; the fraction of the current second is kept.
  static std::int32_t GetLastSec(int elapsedMin);

  // The same for a given origin and wall-clock reading (saturated to the 32-bit range).
  static std::int32_t CurSecAt(std::int64_t createTick, std::int64_t nowTicks);
  static std::int32_t LastSecAt(std::int64_t createTick, std::int64_t nowTicks, int elapsedMin);
  // Whether a reading is within the counter's range of the origin.
  static bool InRange(std::int64_t createTick, std::int64_t nowTicks);
  // The reading the counter uses: `nowTicks` when in range, else the one held (see above).
  // Logs the first refused reading of a run of them.
  static std::int64_t AcceptedTicks(std::int64_t createTick, std::int64_t nowTicks);
};

}  // namespace lm
