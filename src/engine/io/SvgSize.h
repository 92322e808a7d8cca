#pragma once

#include "engine/scene/Vec2.h"

#include <optional>
#include <string_view>

namespace lm {

// The size in pixels that SDL_image (nanosvg at 96 dpi) rasterises an SVG text at, read off its
// root element without parsing the drawing: the width and height attributes, or the viewBox's
// for those that are missing or zero, rounded up. The tags are walked as nanosvg walks them.
// Answers only where that reading is certain: plain numbers with no unit or "px", exactly one
// <svg> element, "<svg" within the first 4 KiB (where SDL_image looks for it). Anything else
// (other units, percentages, a size left to the drawing's bounds, a nested <svg>, not an SVG at
// all) is nothing: the caller then rasterises the file to learn its size. Sizes of any magnitude
// are read (up to nine digits), so that an oversized sprite is known before anything draws it.
class SvgSize {
 public:
  static std::optional<Vec2> Of(std::string_view text);
};

}  // namespace lm
