#pragma once

#include <string>
#include <tuple>

#include "data/Enums.h"
#include "data/FieldList.h"
#include "data/SharedRecords.h"

namespace lm {

// One product of the shop or the peddler (key `id`).
struct ProductData {
  std::string id;
  std::string itemId;
  ProductSlotType slotType = ProductSlotType::None;  // None: shop; otherwise a peddler slot kind
  int itemStock = 0;     // items per purchase
  int appearChange = 0;  // weight in the restock draw
  int appearLv = 0;      // lowest level of the house's first cat
  MoneyData price;
  const std::string& key() const { return id; }
  static constexpr auto Fields() {
    using S = ProductData;
    return std::tuple{Field("id", &S::id),           Field("itemId", &S::itemId),
                      Field("slotType", &S::slotType), Field("itemStock", &S::itemStock),
                      Field("appearChange", &S::appearChange), Field("appearLv", &S::appearLv),
                      Field("price", &S::price)};
  }
};

}  // namespace lm
