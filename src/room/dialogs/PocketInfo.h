#pragma once

#include <utility>

#include "data/ItemData.h"

namespace lm {

// The argument of the gold- and gem-pocket dialogs: the pocket item used and the amount it paid.
struct PocketInfo {
  ItemData itemData;
  int resultArg = 0;

  PocketInfo() = default;
  PocketInfo(ItemData itemData_, int resultArg_) : itemData(std::move(itemData_)), resultArg(resultArg_) {}
};

}  // namespace lm
