#pragma once

#include <cstddef>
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
  // Store transaction ids of the latest deliveries granted, oldest first (at most
  // kGrantedKept): a delivery handed over again after a crash is known and not granted twice.
  std::vector<std::string> grantedTransactionz;
  static constexpr std::size_t kGrantedKept = 32;

  bool IsGranted(const std::string& transactionId) const;
  // Records a granted delivery (an empty id is not recorded), dropping the oldest past the bound.
  void RecordGranted(const std::string& transactionId);

  // The repeatable gem packs of the common table, unchanged.
  const std::vector<PurchaseData>& GetLoopPurchaseDataz() const;
  // The one-time gem packs of the common table not bought yet, in table order.
  std::vector<PurchaseData> GetOncePurchaseDataz() const;

  static constexpr auto Fields() {
    using S = ShopInfo;
    return std::tuple{Field("lastRefreshSec", &S::lastRefreshSec), Field("keepIndex", &S::keepIndex),
                      Field("keepItemID", &S::keepItemID), Field("productz", &S::productz),
                      Field("buyOnceProductz", &S::buyOnceProductz),
                      Field("grantedTransactionz", &S::grantedTransactionz)};
  }
};

}  // namespace lm
