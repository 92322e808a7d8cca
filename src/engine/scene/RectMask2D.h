#pragma once

#include "engine/scene/Component.h"

namespace lm {

// Clips the drawing and the hits of everything below its object to its rectangle.
class RectMask2D final : public ComponentOf<RectMask2D> {
 public:
  static constexpr std::string_view kKind = "RectMask2D";
};

}  // namespace lm
