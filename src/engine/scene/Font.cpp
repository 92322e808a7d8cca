#include "engine/scene/Font.h"

#include <algorithm>

namespace lm {

bool Font::Has(char32_t c) const {
  if (coverage.empty()) return true;
  // The first range that ends at or after c.
  auto it = std::lower_bound(coverage.begin(), coverage.end(), c,
                             [](const std::pair<char32_t, char32_t>& r, char32_t v) { return r.second < v; });
  return it != coverage.end() && it->first <= c;
}

}  // namespace lm
