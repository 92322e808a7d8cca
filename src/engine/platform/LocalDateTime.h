#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lm {

// A local civil date-time (proleptic Gregorian calendar, no time zone) and its conversion to
// and from wall-clock ticks: 100-ns units counted from 0001-01-01T00:00:00.
struct LocalDateTime {
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
  // The calendar the clocks keep to: 0001-01-01T00:00:00 … 9999-12-31T23:59:59.9999999.
  static constexpr std::int64_t kMinTicks = 0;
  static constexpr std::int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;
  static constexpr std::int64_t ClampTicks(std::int64_t ticks) {
    return ticks < kMinTicks ? kMinTicks : (ticks > kMaxTicks ? kMaxTicks : ticks);
  }

  int year = 1;
  int month = 1;   // 1 … 12
  int day = 1;     // 1 … days of the month
  int hour = 0;    // 0 … 23
  int minute = 0;  // 0 … 59
  int second = 0;  // 0 … 59
  std::int64_t subTicks = 0;  // 0 … kTicksPerSecond − 1: the fraction of the second

  // Ticks of this moment. Fields out of their ranges carry over arithmetically.
  std::int64_t ToTicks() const;
  // The civil date-time of a tick count (floor division, so negative counts fall before year 1).
  static LocalDateTime FromTicks(std::int64_t ticks);
  // Parses exactly "YYYY-MM-DDTHH:MM:SS" (year 1 … 9999); nothing for anything else.
  static std::optional<LocalDateTime> Parse(std::string_view text);
  // "YYYY-MM-DDTHH:MM:SS" (the fraction is dropped).
  std::string ToString() const;

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  bool operator==(const LocalDateTime&) const = default;
};

}  // namespace lm
