/*
 * Carries out a sale whose affordability the caller has already checked, and gives the buying
 * rules a common error barrier; callers run Sell inside Guard and save afterwards.
 */
#include "rules/ProductSale.h"

#include <exception>
#include <string>

#include "data/ItemData.h"
#include "data/ProductData.h"
#include "engine/platform/DevLog.h"
#include "rules/ModelMgr.h"
#include "rules/SecondMath.h"
#include "state/ProductInfo.h"
#include "state/StateLookup.h"

namespace lm {

void ProductSale::Sell(ModelMgr& model, ProductInfo& product, const std::function<void()>& afterGain) {
  const ProductData& row = StateLookup::Bound(product.data, "product", product.id);
  // Received before anything is charged, so an error here ends the sale with the slot unsold and
  // the wallet untouched.
  model.GainItem(row.itemId, row.itemStock);
  if (afterGain) afterGain();
  product.isSoldOut = true;
  // A price of 30 gems becomes a change of -30, which also earns 30 mileage points.
  model.ChangeGem(SecondMath::Negate(row.price.gem));
  model.ChangeGold(SecondMath::Negate(row.price.gold));
  model.ChangeHeart(SecondMath::Negate(row.price.heart), nullptr);
  if (product.itemData && product.itemData->type == ItemType::Furniture)
    model.IncAchieveAmmount(AchieveTargetType::G_BuyEquipCount, nullptr, 1);
}

void ProductSale::Guard(std::string_view ruleName, const std::function<void()>& rule) {
  try {
    rule();
  } catch (const std::exception& e) {
    DevLog::Error(std::string(ruleName) + ": " + e.what());
  }
}

}  // namespace lm
