/*
 * Lists the gem packs from the common table: the repeatable ones by reference, the one-time ones
 * as filtered copies.
 */
#include "state/ShopInfo.h"

#include <algorithm>

#include "core/Global.h"
#include "data/ILoader.h"

namespace lm {

const std::vector<PurchaseData>& ShopInfo::GetLoopPurchaseDataz() const {
  return Global::data().commonTable().cashLoopPurchasez;
}

std::vector<PurchaseData> ShopInfo::GetOncePurchaseDataz() const {
  std::vector<PurchaseData> out;
  // Packs are matched by productId against the purchases; once all are bought, the result is
  // empty.
  for (const PurchaseData& pack : Global::data().commonTable().cashOncePurchasez)
    if (std::find(buyOnceProductz.begin(), buyOnceProductz.end(), pack.productId) == buyOnceProductz.end())
      out.push_back(pack);
  return out;
}

}  // namespace lm
