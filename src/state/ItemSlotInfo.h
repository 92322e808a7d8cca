#pragma once

#include <string>
#include <tuple>

#include "data/FieldList.h"

namespace lm {

struct ItemData;

// The inventory slot of one item id (key `id`). One slot per item, so a furniture piece stands
// in at most one room whatever its amount.
class ItemSlotInfo {
 public:
  std::string id;          // item id
  int amount = 0;          // count owned
  std::string equipCatId;  // cat in whose room this furniture stands; "" = not placed
  const ItemData* data = nullptr;  // derived, assigned by the account set-up

  const std::string& key() const { return id; }
  static constexpr auto Fields() {
    return std::tuple{Field("id", &ItemSlotInfo::id), Field("amount", &ItemSlotInfo::amount),
                      Field("equipCatId", &ItemSlotInfo::equipCatId)};
  }
};

}  // namespace lm
