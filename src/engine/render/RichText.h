#pragma once

#include "engine/scene/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace lm {

// A text split into runs of one colour: <color=#rrggbb(aa)>...</color> markup (nesting allowed)
// becomes colour changes; anything else, including malformed tags, stays literal text.
class RichText {
 public:
  struct Run {
    std::string text;
    Color color;
  };
  static std::vector<Run> Parse(std::string_view text, Color base, bool markup);
};

}  // namespace lm
