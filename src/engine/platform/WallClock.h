#pragma once

#include <cstdint>

#include "engine/platform/LocalDateTime.h"

namespace lm {

// The local wall clock: the current local time as ticks (100 ns since 0001-01-01T00:00:00 local
// time). One clock is current for the process: the real one unless a virtual one is set (tests,
// headless runs). Because ticks count local time, the hour, minute and second of a reading are
// its civil fields; read NowTicks once and derive everything from that one reading.
class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual std::int64_t NowTicks() const = 0;
  LocalDateTime Now() const { return LocalDateTime::FromTicks(NowTicks()); }

  // The current clock of the process; the real clock when none has been set.
  static const WallClock& Current();
  // Makes `clock` current (not owned: it must outlive its use); nullptr restores the real clock.
  // Returns the clock that was current before.
  static const WallClock* SetCurrent(const WallClock* clock);

  // Sets a clock for the lifetime of this object, then restores the previous one.
  class Scope {
   public:
    explicit Scope(const WallClock& clock) : m_previous(SetCurrent(&clock)) {}
    ~Scope() { SetCurrent(m_previous); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    const WallClock* m_previous;
  };
};

}  // namespace lm
