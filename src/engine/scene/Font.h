#pragma once

#include <string>
#include <utility>
#include <vector>

namespace lm {

// A font as a font descriptor names it, resolved to a file and a face index in it.
struct Font {
  std::string name;    // what texts refer to ("BMJUA")
  std::string family;  // the pattern's family, style and language
  std::string style;
  std::string lang;
  std::string file;    // the matched font file
  int faceIndex = 0;   // the face inside a collection (.ttc)
  // The characters the face has, as sorted, disjoint [first, last] ranges (fontconfig's charset).
  // Empty when unknown: the face is then taken to have every character.
  std::vector<std::pair<char32_t, char32_t>> coverage;
  // The fonts a character this one lacks is drawn from, in order (owned by the resources).
  std::vector<const Font*> fallbacks;

  bool Has(char32_t c) const;
};

}  // namespace lm
