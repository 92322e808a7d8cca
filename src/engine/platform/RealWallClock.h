#pragma once

#include "engine/platform/WallClock.h"

namespace lm {

// The machine's local time (the system clock through the local time zone, localtime_r).
class RealWallClock final : public WallClock {
 public:
  static const RealWallClock& Instance();
  std::int64_t NowTicks() const override;
};

}  // namespace lm
