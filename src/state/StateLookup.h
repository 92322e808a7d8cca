#pragma once

// Lookups on the account's lists that must succeed: an id from outside the tables, or a record
// whose table row was never bound, throws std::runtime_error naming the record and the id instead
// of reaching a null reference.

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "data/LoadableDataExtension.h"

namespace lm {

class StateLookup {
 public:
  // The first record of `list` whose key is `key`; throws when there is none.
  template <class List, class K>
  static auto& Find(List& list, const K& key, std::string_view what) {
    auto* found = LoadableDataExtension::First(list, key);
    if (!found) Fail("no " + std::string(what) + " " + IdText(key) + " in the account");
    return *found;
  }

  // The table row a state record is bound to; throws when it is not bound.
  template <class T, class K>
  static const T& Bound(const T* row, std::string_view what, const K& id) {
    if (!row) Fail(std::string(what) + " " + IdText(id) + " is not bound to its table row");
    return *row;
  }

  template <class K>
  static std::string IdText(const K& key) {
    if constexpr (std::is_arithmetic_v<K>)
      return std::to_string(key);
    else
      return "\"" + std::string(key) + "\"";
  }

  [[noreturn]] static void Fail(const std::string& message) { throw std::runtime_error(message); }
};

}  // namespace lm
