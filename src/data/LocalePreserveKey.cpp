/*
 * Turns an enumerator into a locale key, its name behind "RESERVE/", and throws for a nameless
 * value rather than return the bare prefix.
 */
#include "data/LocalePreserveKey.h"

#include <stdexcept>

namespace lm {

std::string LocalePreserveKeyExtension::ToKey(LocalePreserveKey e) {
  const std::string_view name = NameOf(e);
  if (name.empty()) throw std::out_of_range("LocalePreserveKey " + std::to_string(static_cast<int>(e)) + " has no name");
  return "RESERVE/" + std::string(name);
}

}  // namespace lm
