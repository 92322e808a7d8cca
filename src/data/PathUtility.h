#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace lm {

struct PathUtility {
  // Joins resource path pieces with "/": every piece is split at "/" and line feeds, empty parts
  // are dropped ("Locale/" + "/Font" → "Locale/Font"; "" + "/" → "").
  static std::string Bind(std::initializer_list<std::string_view> paths);
};

}  // namespace lm
