#pragma once

#include "engine/scene/Font.h"

#include <optional>
#include <string>
#include <string_view>

namespace lm {

// Reads font descriptors ({"name", "family", "style", "lang"}) and finds the installed face with
// fontconfig: the language is part of the pattern, so a collection's matching face index comes
// back with the file. A match whose family or style differs from the descriptor's is refused
// (fontconfig always answers with some font).
class FontResolver {
 public:
  // The font, or nothing with `error` set.
  static std::optional<Font> Resolve(std::string_view descriptorJson, std::string& error);
  static std::optional<Font> Match(const Font& wanted, std::string& error);
};

}  // namespace lm
