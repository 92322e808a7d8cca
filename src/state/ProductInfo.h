#pragma once

#include <string>
#include <tuple>

#include "data/FieldList.h"

namespace lm {

struct ProductData;
struct ItemData;

// One product slot of the shop or the peddler (key `id`).
class ProductInfo {
 public:
  std::string id;  // product table key
  bool isSoldOut = false;
  const ProductData* data = nullptr;  // derived
  const ItemData* itemData = nullptr;  // derived

  const std::string& key() const { return id; }
  // Binds `data` to the product row with key `id`, then `itemData` to the item row of its
  // itemId (null when the item table has none). Throws for an id outside the product table.
  void RefreshData();

  static constexpr auto Fields() {
    return std::tuple{Field("id", &ProductInfo::id), Field("isSoldOut", &ProductInfo::isSoldOut)};
  }
};

}  // namespace lm
