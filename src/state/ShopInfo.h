#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "data/FieldList.h"
#include "state/ProductInfo.h"

namespace lm {

struct PurchaseData;

// The shop slots (SHOP_PRODUCT_COUNT after the set-up) and the one-time gem packs bought.
class ShopInfo {
 public:
  int lastRefreshSec = 0;  // second of the last restock
  int keepIndex = -1;      // slot kept through restocks; -1 = none
  std::string keepItemID;  // item id of the kept product; "" = none
  std::vector<ProductInfo> productz;
  std::vector<std::string> buyOnceProductz;  // store product ids of one-time packs bought

  // The repeatable gem packs of the common table, unchanged.
  const std::vector<PurchaseData>& GetLoopPurchaseDataz() const;
  // The one-time gem packs of the common table not bought yet, in table order.
  std::vector<PurchaseData> GetOncePurchaseDataz() const;

  static constexpr auto Fields() {
    using S = ShopInfo;
    return std::tuple{Field("lastRefreshSec", &S::lastRefreshSec), Field("keepIndex", &S::keepIndex),
                      Field("keepItemID", &S::keepItemID), Field("productz", &S::productz),
                      Field("buyOnceProductz", &S::buyOnceProductz)};
  }
};

}  // namespace lm
