// The second counter and the start of the current minute.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <limits>

#include "core/Global.h"
#include "engine/platform/VirtualWallClock.h"
#include "state/AccountInfo.h"
#include "state/GameClock.h"
#include "state/StateTest.h"
#include "support/LogProbe.h"

namespace lm::test {
namespace {

constexpr std::int64_t kSec = LocalDateTime::kTicksPerSecond;

class GameClockTest : public StateTest {
 protected:
  // The account made at the clock's start, 2026-03-01T09:00:00.
  void MadeNow() { Global::account().createTick = clock.NowTicks(); }

  LogProbe log;
  VirtualWallClock clock{LocalDateTime{2026, 3, 1, 9, 0, 0}};
  WallClock::Scope scope{clock};
};

TEST_F(GameClockTest, CurSecTruncatesTowardZero) {
  const std::int64_t created = LocalDateTime{2026, 3, 1, 9, 0, 0}.ToTicks();
  const struct { std::int64_t afterTicks; std::int32_t sec; } cases[] = {
      {0, 0}, {kSec * 9 / 10, 0}, {kSec, 1}, {kSec * 3600, 3600}, {-kSec * 9 / 10, 0}, {-kSec * 3 / 2, -1},
      {std::int64_t{1} << 55, std::numeric_limits<std::int32_t>::max()},
      {-(std::int64_t{1} << 55), std::numeric_limits<std::int32_t>::min()},
  };
  for (const auto& c : cases) EXPECT_EQ(GameClock::CurSecAt(created, created + c.afterTicks), c.sec) << c.afterTicks;
  // A save may hold any createTick: the count saturates, it never overflows or wraps.
  const std::int64_t lo = std::numeric_limits<std::int64_t>::min();
  EXPECT_NO_THROW(GameClock::CurSecAt(lo, created));
  EXPECT_NO_THROW(GameClock::LastSecAt(lo, created, std::numeric_limits<int>::max()));
  EXPECT_EQ(GameClock::CurSecAt(lo, created), std::numeric_limits<std::int32_t>::max());
}

// Readings more than 34 years from the creation are not taken: they are refused once on
// the log, and the counter holds at the last accepted reading until the clock is right again.
TEST_F(GameClockTest, AFarReadingIsRefusedAndTheCounterHoldsUntilTheClockIsRight) {
  MadeNow();
  clock.AdvanceSeconds(3600);
  EXPECT_EQ(GameClock::GetCurSec(), 3600);
  for (const LocalDateTime far : {LocalDateTime{1, 1, 1, 0, 0, 0}, LocalDateTime{2094, 6, 1, 0, 0, 0},
                                  LocalDateTime{9999, 12, 31, 23, 59, 59}}) {
    clock.Set(far);
    EXPECT_EQ(GameClock::GetCurSec(), 3600) << far.ToString();
    EXPECT_EQ(GameClock::GetLastSec(0), 3600) << far.ToString();
  }
  const auto count = [this](const std::string& part) {
    return std::count_if(log.lines.begin(), log.lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
  };
  EXPECT_EQ(count("GameClock: the wall clock reads 0001-01-01T00:00:00"), 1);
  EXPECT_EQ(count("GameClock:"), 1);  // one line for the whole run of far readings
  clock.Set(LocalDateTime{2026, 3, 2, 9, 0, 0});
  EXPECT_EQ(GameClock::GetCurSec(), 86'400);
  clock.Set(LocalDateTime{2094, 6, 1, 0, 0, 0});
  EXPECT_EQ(GameClock::GetCurSec(), 86'400);
  EXPECT_EQ(count("GameClock:"), 2);
  // A 30-year jump is taken as it is.
  clock.Set(LocalDateTime{2056, 3, 1, 9, 0, 0});
  EXPECT_GT(GameClock::GetCurSec(), 946'000'000);
}

// The virtual clock keeps to the calendar whatever it is told.
TEST_F(GameClockTest, TheVirtualClockStopsAtTheEndsOfTheCalendar) {
  clock.AdvanceSeconds(1e300);
  EXPECT_EQ(clock.NowTicks(), LocalDateTime::kMaxTicks);
  EXPECT_EQ(clock.Now().year, 9999);
  clock.AdvanceSeconds(-1e300);
  clock.AdvanceSeconds(-1e300);
  EXPECT_EQ(clock.NowTicks(), LocalDateTime::kMinTicks);
  clock.AdvanceTicks(std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(clock.NowTicks(), LocalDateTime::kMinTicks);
  clock.SetTicks(std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(clock.Now().ToString(), "9999-12-31T23:59:59");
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
  MadeNow();
  clock.AdvanceSeconds(61.9);
  EXPECT_EQ(GameClock::GetCurSec(), 61);
  EXPECT_EQ(GameClock::GetLastSec(0), 60);
  EXPECT_EQ(GameClock::GetLastSec(1), 0);
  clock.AdvanceSeconds(-3600);
  EXPECT_EQ(GameClock::GetCurSec(), -3538);
}

}  // namespace
}  // namespace lm::test
