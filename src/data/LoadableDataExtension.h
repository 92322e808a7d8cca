#pragma once

// Keyed and grouped lookups on any indexable list of records (tables and saved-state lists).
// Every lookup scans in list order and the first match wins; no index is built.

#include <cstddef>
#include <iterator>
#include <type_traits>
#include <vector>

namespace lm {

template <class R>
concept KeyedRecord = requires(const R& r) { r.key(); };

template <class R>
concept GroupedRecord = requires(const R& r) { r.groupKey(); };

struct LoadableDataExtension {
  // The first record whose key equals `key`, or null.
  template <class List, class K>
    requires KeyedRecord<std::remove_cvref_t<decltype(*std::begin(std::declval<List&>()))>>
  static auto First(List& list, const K& key) -> decltype(&*std::begin(list)) {
    for (auto& rec : list)
      if (rec.key() == key) return &rec;
    return nullptr;
  }

  // The index of that record, or -1.
  template <class List, class K>
  static int FirstIndex(const List& list, const K& key) {
    int i = 0;
    for (const auto& rec : list) {
      if (rec.key() == key) return i;
      ++i;
    }
    return -1;
  }

  // Every record whose group key equals `key`, in list order (a new list, empty if none).
  template <class List, class K>
  static auto Where(List& list, const K& key) {
    std::vector<decltype(&*std::begin(list))> out;
    for (auto& rec : list)
      if (rec.groupKey() == key) out.push_back(&rec);
    return out;
  }
};

}  // namespace lm
