#include "engine/platform/RealWallClock.h"

#include <time.h>

namespace lm {

const RealWallClock& RealWallClock::Instance() {
  static const RealWallClock clock;
  return clock;
}

std::int64_t RealWallClock::NowTicks() const {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  if (!localtime_r(&now.tv_sec, &local)) return 0;
  LocalDateTime t;
  t.year = local.tm_year + 1900;
  t.month = local.tm_mon + 1;
  t.day = local.tm_mday;
  t.hour = local.tm_hour;
  t.minute = local.tm_min;
  t.second = local.tm_sec;
  t.subTicks = now.tv_nsec / 100;
  return LocalDateTime::ClampTicks(t.ToTicks());
}

}  // namespace lm
