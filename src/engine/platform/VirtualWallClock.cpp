#include "engine/platform/VirtualWallClock.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/RealWallClock.h"

namespace lm {

VirtualWallClock::VirtualWallClock() : m_ticks(RealWallClock::Instance().NowTicks()) {}

void VirtualWallClock::AdvanceSeconds(double seconds) {
  // Past the calendar's whole span (or not a number) the move only reaches an end.
  constexpr double kSpan = static_cast<double>(LocalDateTime::kMaxTicks);
  const double ticks = seconds * static_cast<double>(LocalDateTime::kTicksPerSecond);
  if (std::isnan(ticks)) return;
  AdvanceTicks(ticks > kSpan ? LocalDateTime::kMaxTicks : ticks < -kSpan ? -LocalDateTime::kMaxTicks : std::llround(ticks));
}

void VirtualWallClock::AdvanceTicks(std::int64_t ticks) {
  // Both within ± the calendar's span, so the sum cannot overflow.
  const std::int64_t step = std::clamp(ticks, -LocalDateTime::kMaxTicks, LocalDateTime::kMaxTicks);
  m_ticks = LocalDateTime::ClampTicks(m_ticks + step);
}

void VirtualWallClock::AdvanceFrame(int framesPerSecond) {
  if (framesPerSecond <= 0) return;
  m_frameRemainder += LocalDateTime::kTicksPerSecond;
  AdvanceTicks(m_frameRemainder / framesPerSecond);
  m_frameRemainder %= framesPerSecond;
}

}  // namespace lm
