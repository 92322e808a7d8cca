/*
 * Works out which gem packs are on offer and remembers which store deliveries were granted.
 * RecordGranted asks IsGranted first, so it adds no id twice.
 */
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

bool ShopInfo::IsGranted(const std::string& transactionId) const {
  // An empty id is never reported as granted, even if a save holds one.
  return !transactionId.empty() &&
         std::find(grantedTransactionz.begin(), grantedTransactionz.end(), transactionId) != grantedTransactionz.end();
}

void ShopInfo::RecordGranted(const std::string& transactionId) {
  if (transactionId.empty() || IsGranted(transactionId)) return;
  grantedTransactionz.push_back(transactionId);
  // Erases from the front until 32 ids remain: 33 entries lose one, and a list of 40 from a save
  // loses eight. A dropped id counts as not granted again.
  if (grantedTransactionz.size() > kGrantedKept)
    grantedTransactionz.erase(grantedTransactionz.begin(),
                              grantedTransactionz.end() - static_cast<std::ptrdiff_t>(kGrantedKept));
}

}  // namespace lm
