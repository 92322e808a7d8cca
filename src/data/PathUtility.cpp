/*
 * Builds one normalised path from several pieces, with no leading, trailing or doubled separator.
 */
#include "data/PathUtility.h"

namespace lm {

std::string PathUtility::Bind(std::initializer_list<std::string_view> paths) {
  std::string out;
  for (std::string_view piece : paths) {
    std::size_t start = 0;
    // The bound includes size() so that an empty piece or tail ends normally; end + 1 then passes
    // it.
    while (start <= piece.size()) {
      std::size_t end = piece.find_first_of("/\n", start);
      if (end == std::string_view::npos) end = piece.size();
      if (end > start) {
        if (!out.empty()) out += '/';
        out.append(piece.substr(start, end - start));
      }
      start = end + 1;
    }
  }
  return out;
}

}  // namespace lm
