/*
 * Converts between civil fields and ticks by way of a day number. `ToTicks` normalises the month,
 * gets the day count from `DaysFromCivil` and adds the time of day; `FromTicks` splits off the
 * days by floor division and reverses this through `CivilFromDays`. Both day functions count from
 * 1970-01-01, and `kEpochDaysOfYear1` shifts that to year 1. `Parse` is strict where `ToTicks`
 * lets fields carry over.
 */
#include "engine/platform/LocalDateTime.h"

#include <cstdio>

namespace lm {
namespace {

// Days from 1970-01-01 to a civil date (H. Hinnant's algorithm, valid for any year).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  // Years run from March here, so January and February belong to the year before and a leap day
  // comes last.
  y -= m <= 2 ? 1 : 0;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t mp = m > 2 ? m - 3 : m + 9;
  // `(153 * mp + 2) / 5` is the number of days before month `mp`, March being 0: 31 for April, 61
  // for May.
  const std::int64_t doy = (153 * mp + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 400 years have 146097 days. For 1970-01-01, era 4 and doe 135080 sum to 719468, so the result
  // is 0.
  return era * 146097 + doe - 719468;
}

struct CivilDate {
  std::int64_t year;
  int month;
  int day;
};

CivilDate CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  // Takes out the leap days before dividing by 365. The last term matters on an era's final day:
  // doe 146096 gives 145999 / 365 = 399, where 146000 would give 400.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Inverse of the month formula: day 30 gives 152 / 153 = 0 (March), day 31 gives 157 / 153 = 1
  // (April).
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// Days from 1970-01-01 back to 0001-01-01.
constexpr std::int64_t kEpochDaysOfYear1 = -719162;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  // C++ division rounds toward zero, so -1 / 12 is 0; the correction makes it -1.
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Reads `count` decimal digits at `pos`; -1 when any is not a digit.
int Digits(std::string_view text, std::size_t pos, std::size_t count) {
  int value = 0;
  for (std::size_t i = pos; i < pos + count; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

bool LocalDateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int LocalDateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // With 0 days, no day of an invalid month can pass a range check.
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::int64_t LocalDateTime::ToTicks() const {
  // Normalise the month first so that the day arithmetic below sees a real month.
  const std::int64_t monthIndex = static_cast<std::int64_t>(year) * 12 + (month - 1);
  // Month 0 of 2024 has index 24287, which gives year 2023 and month 12.
  const std::int64_t y = FloorDiv(monthIndex, 12);
  const int m = static_cast<int>(monthIndex - y * 12) + 1;
  // Counting from the 1st lets the day overflow: April 31 becomes May 1.
  const std::int64_t days = DaysFromCivil(y, m, 1) + (day - 1) - kEpochDaysOfYear1;
  const std::int64_t seconds = static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second;
  return days * kTicksPerDay + seconds * kTicksPerSecond + subTicks;
}

LocalDateTime LocalDateTime::FromTicks(std::int64_t ticks) {
  const std::int64_t days = FloorDiv(ticks, kTicksPerDay);
  // Never negative, thanks to the floor: tick -1 is day -1 at 23:59:59 with 9,999,999 sub-ticks.
  const std::int64_t inDay = ticks - days * kTicksPerDay;
  const CivilDate date = CivilFromDays(days + kEpochDaysOfYear1);
  const std::int64_t seconds = inDay / kTicksPerSecond;
  LocalDateTime t;
  t.year = static_cast<int>(date.year);
  t.month = date.month;
  t.day = date.day;
  t.hour = static_cast<int>(seconds / 3600);
  t.minute = static_cast<int>(seconds / 60 % 60);
  t.second = static_cast<int>(seconds % 60);
  t.subTicks = inDay % kTicksPerSecond;
  return t;
}

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view text) {
  // The length is tested first, so the fixed positions here and in `Digits` stay inside the text.
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':')
    return std::nullopt;
  LocalDateTime t;
  t.year = Digits(text, 0, 4);
  t.month = Digits(text, 5, 2);
  t.day = Digits(text, 8, 2);
  t.hour = Digits(text, 11, 2);
  t.minute = Digits(text, 14, 2);
  t.second = Digits(text, 17, 2);
  // A -1 from `Digits` fails the lower bounds. 2023-02-29 is refused, 2024-02-29 passes.
  if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) ||
      t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59)
    return std::nullopt;
  return t;
}

std::string LocalDateTime::ToString() const {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
  return buf;
}

}  // namespace lm
