#include "engine/platform/VirtualWallClock.h"

#include <cmath>

#include "engine/platform/RealWallClock.h"

namespace lm {

VirtualWallClock::VirtualWallClock() : m_ticks(RealWallClock::Instance().NowTicks()) {}

void VirtualWallClock::AdvanceSeconds(double seconds) {
  m_ticks += static_cast<std::int64_t>(std::llround(seconds * static_cast<double>(LocalDateTime::kTicksPerSecond)));
}

}  // namespace lm
