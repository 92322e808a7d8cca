#pragma once

#include "engine/scene/Font.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lm {

// Reads font descriptors ({"name", "family", "style", "lang"}) and finds the installed face with
// fontconfig: the language is part of the pattern, so a collection's matching face index comes
// back with the file, and so does the face's character coverage. A match whose family or style
// differs from the descriptor's is refused (fontconfig always answers with some font).
class FontResolver {
 public:
  // The font, or nothing with `error` set.
  static std::optional<Font> Resolve(std::string_view descriptorJson, std::string& error);
  static std::optional<Font> Match(const Font& wanted, std::string& error);
  // The fonts that draw what `first` lacks: the CJK faces with the forms of `first`'s language
  // first, then a Latin and symbol face and a pictograph face, each in `first`'s style where it has
  // one. A face that adds no character to those before it is left out; the families that are not
  // installed are named in `missing`.
  static std::vector<Font> Fallbacks(const Font& first, std::vector<std::string>& missing);
};

}  // namespace lm
