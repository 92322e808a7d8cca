// Wall-clock ticks: civil conversion against known tick counts, the virtual clock's jumps, and
// the real clock's reading of local time.

#include <gtest/gtest.h>
#include <time.h>

#include <cstdlib>

#include "engine/platform/LocalDateTime.h"
#include "engine/platform/RealWallClock.h"
#include "engine/platform/VirtualWallClock.h"

namespace lm {
namespace {

constexpr std::int64_t kSecond = LocalDateTime::kTicksPerSecond;

// Tick counts of .NET's DateTime for the same civil moments.
TEST(LocalDateTimeTest, ConvertsKnownMomentsBothWays) {
  struct Case {
    LocalDateTime civil;
    std::int64_t ticks;
  };
  const Case cases[] = {
      {{1, 1, 1, 0, 0, 0}, 0},
      {{1900, 3, 1, 0, 0, 0}, 599317056000000000},  // 1900 is no leap year
      {{1970, 1, 1, 0, 0, 0}, 621355968000000000},
      {{1999, 12, 31, 23, 59, 59}, 630822815990000000},
      {{2000, 1, 1, 0, 0, 0}, 630822816000000000},
      {{2024, 2, 29, 12, 0, 0}, 638448048000000000},
      {{2026, 3, 1, 9, 0, 0}, 639079524000000000},
      {{9999, 12, 31, 23, 59, 59}, 3155378975990000000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.civil.ToString());
    EXPECT_EQ(c.civil.ToTicks(), c.ticks);
    EXPECT_EQ(LocalDateTime::FromTicks(c.ticks), c.civil);
  }
}

TEST(LocalDateTimeTest, LastTickOfADayOrYearBelongsToIt) {
  const std::int64_t newYear = LocalDateTime{2000, 1, 1}.ToTicks();
  const LocalDateTime last = LocalDateTime::FromTicks(newYear - 1);
  EXPECT_EQ(last.ToString(), "1999-12-31T23:59:59");
  EXPECT_EQ(last.subTicks, kSecond - 1);
  EXPECT_EQ(LocalDateTime::FromTicks(LocalDateTime{2024, 2, 28}.ToTicks() + LocalDateTime::kTicksPerDay).ToString(),
            "2024-02-29T00:00:00");
  EXPECT_EQ(LocalDateTime::FromTicks(LocalDateTime{2023, 2, 28}.ToTicks() + LocalDateTime::kTicksPerDay).ToString(),
            "2023-03-01T00:00:00");
  // Out-of-range fields carry over: the 13th month is January of the next year.
  EXPECT_EQ((LocalDateTime{2025, 13, 1}.ToTicks()), (LocalDateTime{2026, 1, 1}.ToTicks()));
}

TEST(LocalDateTimeTest, ParseTakesOnlyRealDateTimesInTheOneForm) {
  const auto ok = LocalDateTime::Parse("2024-02-29T23:59:58");
  ASSERT_TRUE(ok);
  EXPECT_EQ(*ok, (LocalDateTime{2024, 2, 29, 23, 59, 58}));
  EXPECT_EQ(ok->ToString(), "2024-02-29T23:59:58");
  for (const char* bad : {"2023-02-29T00:00:00", "2026-13-01T00:00:00", "2026-04-31T00:00:00", "2026-03-01T24:00:00",
                          "2026-03-01T09:60:00", "2026-03-01 09:00:00", "0000-01-01T00:00:00", "2026-3-01T09:00:00",
                          "2026-03-01T09:00:00Z", "2026-03-01T09:00:0x", ""}) {
    EXPECT_FALSE(LocalDateTime::Parse(bad)) << bad;
  }
}

TEST(VirtualWallClockTest, JumpsForwardAndBackAcrossMidnightAndTheYear) {
  VirtualWallClock clock(LocalDateTime{2026, 12, 31, 23, 59, 30});
  clock.AdvanceSeconds(45);
  EXPECT_EQ(clock.Now().ToString(), "2027-01-01T00:00:15");
  clock.AdvanceSeconds(-86400.0 * 365);
  EXPECT_EQ(clock.Now().ToString(), "2026-01-01T00:00:15");
  clock.AdvanceSeconds(0.5);
  EXPECT_EQ(clock.Now().subTicks, kSecond / 2);
  clock.Set(LocalDateTime{2020, 6, 1, 8});
  EXPECT_EQ(clock.Now().ToString(), "2020-06-01T08:00:00");
  clock.AdvanceTicks(-1);
  EXPECT_EQ(clock.Now().ToString(), "2020-06-01T07:59:59");
}

TEST(VirtualWallClockTest, SixtyFramesMakeExactlyOneSecond) {
  VirtualWallClock clock(LocalDateTime{2026, 3, 1, 9});
  const std::int64_t start = clock.NowTicks();
  for (int frame = 0; frame < 59; ++frame) clock.AdvanceFrame(60);
  EXPECT_LT(clock.NowTicks() - start, kSecond);
  clock.AdvanceFrame(60);
  EXPECT_EQ(clock.NowTicks() - start, kSecond);
}

TEST(WallClockTest, ScopeMakesAClockCurrentAndRestoresTheRealOne) {
  VirtualWallClock outer(LocalDateTime{2026, 3, 1, 9});
  {
    WallClock::Scope scope(outer);
    EXPECT_EQ(WallClock::Current().NowTicks(), outer.NowTicks());
    VirtualWallClock inner(LocalDateTime{2030, 1, 1});
    {
      WallClock::Scope nested(inner);
      EXPECT_EQ(WallClock::Current().Now().year, 2030);
    }
    EXPECT_EQ(&WallClock::Current(), &outer);
  }
  EXPECT_EQ(&WallClock::Current(), &RealWallClock::Instance());
}

// The real clock counts local time: in a zone nine hours east of UTC it reads nine hours more
// than the UTC civil time of the same second.
TEST(RealWallClockTest, ReadsLocalTimeOfTheZone) {
  const char* oldTz = std::getenv("TZ");
  const std::string saved = oldTz ? oldTz : "";
  setenv("TZ", "JST-9", 1);
  tzset();
  // Bracket the reading with the same system clock (time() reads a coarser one) within one second.
  const auto seconds = [] {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return t.tv_sec;
  };
  std::int64_t ticks = 0;
  time_t before = 0;
  time_t after = 0;
  do {
    before = seconds();
    ticks = RealWallClock::Instance().NowTicks();
    after = seconds();
  } while (before != after);
  const std::int64_t utcTicks = 621355968000000000 + static_cast<std::int64_t>(before) * kSecond;
  const std::int64_t offset = ticks - utcTicks;
  oldTz ? setenv("TZ", saved.c_str(), 1) : unsetenv("TZ");
  tzset();
  EXPECT_GE(offset, 9 * 3600 * kSecond);
  EXPECT_LT(offset, 9 * 3600 * kSecond + kSecond);
}

}  // namespace
}  // namespace lm
