#pragma once

#include "engine/scene/Color.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lm {

// A text split into runs of one colour: <color=#rrggbb(aa)>...</color> markup (nesting allowed)
// becomes colour changes; anything else, including malformed tags, stays literal text. Parsing
// looks at each byte a bounded number of times (a tag is short), so its time and memory grow
// linearly with the text whatever it holds.
class RichText {
 public:
  struct Run {
    std::string text;
    Color color;
  };
  // The longest tag read as markup: <color="#rrggbbaa">.
  static constexpr std::size_t kMaxTag = 19;
  // `examined`, when given, receives the number of bytes looked at.
  static std::vector<Run> Parse(std::string_view text, Color base, bool markup, std::size_t* examined = nullptr);
};

}  // namespace lm
