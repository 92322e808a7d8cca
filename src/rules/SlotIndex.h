#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace lm {

// Slot indexes that come from the screens (shop, peddler and job slots). An index outside the
// slots is written to the developer log as an error and gives no slot.
struct SlotIndex {
  template <class T>
  static T* At(std::vector<T>& slots, int index, std::string_view ruleName) {
    if (index >= 0 && static_cast<std::size_t>(index) < slots.size()) return &slots[static_cast<std::size_t>(index)];
    LogOutOfRange(ruleName, index, slots.size());
    return nullptr;
  }

  static void LogOutOfRange(std::string_view ruleName, int index, std::size_t count);
};

}  // namespace lm
