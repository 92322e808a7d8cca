#pragma once

#include <cstdint>

namespace lm {

// The game's second counter: whole seconds from the account's createTick to the local wall
// clock (WallClock::Current()), truncated toward zero and kept to the low 32 bits, so a clock set
// back before the creation gives a negative count. The arithmetic wraps instead of overflowing
// for any createTick a save may hold.
class GameClock {
 public:
  // Against the process-wide account.
  static std::int32_t GetCurSec();
  // The counter at the start of the current wall-clock minute, moved back by `elapsedMin`
  // minutes; the fraction of the current second is kept.
  static std::int32_t GetLastSec(int elapsedMin);

  // The same for a given origin and wall-clock reading.
  static std::int32_t CurSecAt(std::int64_t createTick, std::int64_t nowTicks);
  static std::int32_t LastSecAt(std::int64_t createTick, std::int64_t nowTicks, int elapsedMin);
};

}  // namespace lm
