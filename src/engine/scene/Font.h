#pragma once

#include <string>

namespace lm {

// A font as a font descriptor names it, resolved to a file and a face index in it.
struct Font {
  std::string name;    // what texts refer to ("BMJUA")
  std::string family;  // the pattern's family, style and language
  std::string style;
  std::string lang;
  std::string file;    // the matched font file
  int faceIndex = 0;   // the face inside a collection (.ttc)
};

}  // namespace lm
