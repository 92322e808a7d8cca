#include "state/ShopInfo.h"

#include <algorithm>

#include "data/ILoader.h"
#include "state/Registry.h"

namespace lm {

const std::vector<PurchaseData>& ShopInfo::GetLoopPurchaseDataz() const {
  return Registry::data().commonTable().cashLoopPurchasez;
}

std::vector<PurchaseData> ShopInfo::GetOncePurchaseDataz() const {
  std::vector<PurchaseData> out;
  for (const PurchaseData& pack : Registry::data().commonTable().cashOncePurchasez)
    if (std::find(buyOnceProductz.begin(), buyOnceProductz.end(), pack.productId) == buyOnceProductz.end())
      out.push_back(pack);
  return out;
}

}  // namespace lm
