#pragma once

#include "engine/platform/WallClock.h"

namespace lm {

// A wall clock that stands still until told to move: set to a local date-time, advanced by
// seconds (headless runs advance it 1/60 s per frame), or set back. It stays within the calendar
// of LocalDateTime (years 1 … 9999): a move past either end stops there.
class VirtualWallClock final : public WallClock {
 public:
  // Starts at the real local time.
  VirtualWallClock();
  explicit VirtualWallClock(const LocalDateTime& start) : m_ticks(LocalDateTime::ClampTicks(start.ToTicks())) {}

  std::int64_t NowTicks() const override { return m_ticks; }
  void Set(const LocalDateTime& local) { SetTicks(local.ToTicks()); }
  void SetTicks(std::int64_t ticks) { m_ticks = LocalDateTime::ClampTicks(ticks); }
  // Moves by a (possibly negative or fractional) number of seconds, rounded to whole ticks.
  void AdvanceSeconds(double seconds);
  void AdvanceTicks(std::int64_t ticks);
  // Moves by one frame of 1/framesPerSecond s, carrying the tick remainder so that
  // framesPerSecond frames make exactly one second.
  void AdvanceFrame(int framesPerSecond);

 private:
  std::int64_t m_ticks;
  std::int64_t m_frameRemainder = 0;
};

}  // namespace lm
