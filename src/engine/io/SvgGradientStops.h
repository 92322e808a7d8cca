#pragma once

#include <string_view>

namespace lm {

// nanosvg reads past the stops of a gradient that has fewer than two when it draws it, so such
// an SVG is refused before nanosvg sees it.
class SvgGradientStops {
 public:
  // Whether a gradient of the SVG text has fewer than two stops of its own and takes none from
  // another by href (a tag cut off counts as such).
  static bool HasGradientWithoutTwoStops(std::string_view svg);
};

}  // namespace lm
