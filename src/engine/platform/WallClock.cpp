/*
 * Keeps the process's current clock in one unowned pointer; null stands for the real clock, so
 * Current works before any SetCurrent.
 */
#include "engine/platform/WallClock.h"

#include "engine/platform/RealWallClock.h"

namespace lm {
namespace {

const WallClock*& Slot() {
  static const WallClock* current = nullptr;
  return current;
}

}  // namespace

const WallClock& WallClock::Current() {
  const WallClock* c = Slot();
  return c ? *c : RealWallClock::Instance();
}

const WallClock* WallClock::SetCurrent(const WallClock* clock) {
  const WallClock* previous = Slot();
  Slot() = clock;
  return previous;
}

}  // namespace lm
