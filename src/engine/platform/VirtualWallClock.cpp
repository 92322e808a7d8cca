/*
 * Moves the virtual clock by seconds or by frames, in whole ticks.
 */
#include "engine/platform/VirtualWallClock.h"

#include <cmath>

#include "engine/platform/RealWallClock.h"

namespace lm {

VirtualWallClock::VirtualWallClock() : m_ticks(RealWallClock::Instance().NowTicks()) {}

void VirtualWallClock::AdvanceSeconds(double seconds) {
  m_ticks += static_cast<std::int64_t>(std::llround(seconds * static_cast<double>(LocalDateTime::kTicksPerSecond)));
}

void VirtualWallClock::AdvanceFrame(int framesPerSecond) {
  if (framesPerSecond <= 0) return;
  // At 60 frames per second the steps are 166,666, 166,667 and 166,667 ticks, with remainders 40,
  // 20 and 0.
  m_frameRemainder += LocalDateTime::kTicksPerSecond;
  m_ticks += m_frameRemainder / framesPerSecond;
  m_frameRemainder %= framesPerSecond;
}

}  // namespace lm
