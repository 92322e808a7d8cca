#pragma once

// Safe element access and searches on lists that the panels hold.

#include <cstddef>
#include <vector>

namespace lm {

struct ArrayExtension {
  // The element, or a value-initialised one (null for pointers) outside the list.
  template <class T>
  static T GetSafe(const std::vector<T>& list, int index) {
    // With three elements, 0 to 2 are valid; -1 and 3 both give T{}.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return T{};
    return list[static_cast<std::size_t>(index)];
  }
  // Gives access to the element itself, where GetSafe returns a copy.
  template <class T>
  static T* GetSafePtr(std::vector<T>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(index)];
  }
  template <class T, class Pred>
  static const T* Find(const std::vector<T>& list, Pred pred) {
    for (const T& e : list)
      if (pred(e)) return &e;
    return nullptr;
  }
  // The first match wins. The -1 for no match can go straight into GetSafe, which treats it as
  // outside the list.
  template <class T, class Pred>
  static int FindIndex(const std::vector<T>& list, Pred pred) {
    for (std::size_t i = 0; i < list.size(); ++i)
      if (pred(list[i])) return static_cast<int>(i);
    return -1;
  }
};

}  // namespace lm
