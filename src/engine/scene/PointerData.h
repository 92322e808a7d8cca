#pragma once

#include "engine/scene/Vec2.h"

namespace lm {

// What pointer listeners receive. Positions and movements are in window pixels (y down).
struct PointerData {
  Vec2 position;       // where the pointer is now
  Vec2 delta;          // movement since the previous pointer event
  Vec2 pressPosition;  // where it went down
  int button = 0;      // 0 primary, 1 secondary
};

}  // namespace lm
