#pragma once

#include <string_view>

#include "engine/scene/Graphic.h"

namespace lm {

// An invisible touch area: takes pointer hits, draws nothing.
class NonDrawingGraphic final : public ComponentOf<NonDrawingGraphic, Graphic> {
 public:
  static constexpr std::string_view kKind = "NonDrawingGraphic";
  GraphicKind graphicKind() const override { return GraphicKind::Invisible; }
};

}  // namespace lm
