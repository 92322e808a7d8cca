// The second counter and the start of the current minute.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/Global.h"
#include "engine/platform/VirtualWallClock.h"
#include "state/AccountInfo.h"
#include "state/GameClock.h"
#include "state/StateTest.h"

namespace lm::test {
namespace {

constexpr std::int64_t kSec = LocalDateTime::kTicksPerSecond;

class GameClockTest : public StateTest {};

TEST_F(GameClockTest, CurSecTruncatesTowardZero) {
  const std::int64_t created = LocalDateTime{2026, 3, 1, 9, 0, 0}.ToTicks();
  // The rows below zero tell truncation from rounding down: -1.5 s gives -1, not -2. The last row
  // expects the count of seconds cut to 32 bits, as its cast does.
  const struct { std::int64_t afterTicks; std::int32_t sec; } cases[] = {
      {0, 0}, {kSec * 9 / 10, 0}, {kSec, 1}, {kSec * 3600, 3600}, {-kSec * 9 / 10, 0}, {-kSec * 3 / 2, -1},
      {std::int64_t{1} << 31 << 24, static_cast<std::int32_t>(((std::int64_t{1} << 55) / kSec))},
  };
  for (const auto& c : cases) EXPECT_EQ(GameClock::CurSecAt(created, created + c.afterTicks), c.sec) << c.afterTicks;
  // A save may hold any createTick: the count wraps, it never overflows.
  const std::int64_t lo = std::numeric_limits<std::int64_t>::min();
  // created is positive, so its distance from the lowest 64-bit value doesn't fit a signed 64-bit
  // number. Only the return without an exception is checked, not the value.
  EXPECT_NO_THROW(GameClock::CurSecAt(lo, created));
  EXPECT_NO_THROW(GameClock::LastSecAt(lo, created, std::numeric_limits<int>::max()));
}

TEST_F(GameClockTest, LastSecIsTheStartOfTheMinuteMovedBack) {
  const std::int64_t created = LocalDateTime{2026, 3, 1, 10, 0, 0}.ToTicks();
  LocalDateTime now{2026, 3, 1, 10, 15, 42};
  // The half second matters: the start of the minute drops the 42 whole seconds but keeps this
  // fraction, giving 10:15:00.5.
  now.subTicks = kSec / 2;
  const std::int64_t t = now.ToTicks();
  // 900.5 s after creation, cut to 900.
  EXPECT_EQ(GameClock::LastSecAt(created, t, 0), 900);
  EXPECT_EQ(GameClock::LastSecAt(created, t, 15), 0);
  EXPECT_EQ(GameClock::LastSecAt(created + kSec * 3 / 4, t, 15), 0);   // −0.25 s truncates to 0
  EXPECT_EQ(GameClock::LastSecAt(created + kSec / 4, t, 15), 0);       // +0.25 s: fraction kept, still 0
  // 0.5 + 0.75 is 1.25, cut to 1. Had the fraction been dropped with the seconds, 0.75 would give
  // 0.
  EXPECT_EQ(GameClock::LastSecAt(created - kSec * 3 / 4, t, 15), 1);   // 1.25 s
  EXPECT_EQ(GameClock::LastSecAt(created, t, 16), -59);  // −59.5 s truncates toward zero
}

TEST_F(GameClockTest, ReadsTheAccountAndTheCurrentWallClock) {
  VirtualWallClock clock(LocalDateTime{2026, 3, 1, 9, 0, 0});
  // Makes the virtual clock the current one until the test ends. It is declared after the clock,
  // so it is gone before the clock is.
  WallClock::Scope scope(clock);
  Global::account().createTick = clock.NowTicks();
  clock.AdvanceSeconds(61.9);
  EXPECT_EQ(GameClock::GetCurSec(), 61);
  // 9:01:01.9 goes back to 9:01:00.9, which is 60.9 s after creation.
  EXPECT_EQ(GameClock::GetLastSec(0), 60);
  EXPECT_EQ(GameClock::GetLastSec(1), 0);
  clock.AdvanceSeconds(-3600);
  // 61.9 - 3600 is -3538.1, cut toward zero.
  EXPECT_EQ(GameClock::GetCurSec(), -3538);
}

}  // namespace
}  // namespace lm::test
