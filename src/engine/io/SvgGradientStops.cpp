/*
 * Scans the raw SVG text for linear, then radial gradient tags, counts the stop tags inside each
 * without building a tree, and answers at the first gradient that falls short.
 */
#include "engine/io/SvgGradientStops.h"

#include <string>

namespace lm {

bool SvgGradientStops::HasGradientWithoutTwoStops(std::string_view svg) {
  for (const char* kind : {"linearGradient", "radialGradient"}) {
    const std::string open = std::string("<") + kind, close = std::string("</") + kind;
    for (size_t at = svg.find(open); at != std::string_view::npos; at = svg.find(open, at + 1)) {
      const size_t tagEnd = svg.find('>', at);
      if (tagEnd == std::string_view::npos) return true;
      const std::string_view tag = svg.substr(at, tagEnd - at);
      if (tag.find("href=") != std::string_view::npos) continue;
      // A self-closing tag ends at its own '>', so it counts no stops.
      const size_t end = tag.back() == '/' ? tagEnd : svg.find(close, tagEnd);
      int stops = 0;
      for (size_t s = svg.find("<stop", tagEnd); s != std::string_view::npos && s < end && stops < 2; s = svg.find("<stop", s + 1))
        ++stops;
      if (stops < 2) return true;
    }
  }
  return false;
}

}  // namespace lm
