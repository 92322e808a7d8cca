/*
 * Gives both product panels the same checks and price line: a missing record becomes an exception,
 * and a price is reduced to one currency and amount before the line is drawn.
 */
#include "room/shop/ProductView.h"

#include <stdexcept>
#include <string>

#include "data/ItemData.h"
#include "data/ProductData.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"
#include "state/ProductInfo.h"
#include "ui/ViewUtil.h"

namespace lm {

const ProductData& ProductView::DataOf(const ProductInfo& product) {
  if (!product.data) throw std::runtime_error("Product [" + product.id + "] is not in the product table");
  return *product.data;
}

const ItemData& ProductView::ItemOf(const ProductInfo& product) {
  if (!product.itemData)
    throw std::runtime_error("Product [" + product.id + "] sells an item that the item table lacks");
  return *product.itemData;
}

void ProductView::ShowPrice(const MoneyData& price, const Line& line) {
  SceneObject* shownIcon = nullptr;
  int amount = 0;
  // Gold 0, gem 30, heart 5 shows 30 with the gem icon; the heart part is not looked at.
  if (price.gold > 0) {
    shownIcon = &line.goldObj;
    amount = price.gold;
  } else if (price.gem > 0) {
    shownIcon = &line.gemObj;
    amount = price.gem;
  } else if (price.heart > 0) {
    shownIcon = &line.heartObj;
    amount = price.heart;
  }
  line.priceObj.SetActive(shownIcon != nullptr);
  if (!shownIcon) return;
  // All three icons are set because a reused line may still show another currency's.
  for (SceneObject* icon : {&line.goldObj, &line.gemObj, &line.heartObj}) icon->SetActive(icon == shownIcon);
  line.priceText.SetText(ViewUtil::GetCurrencyText(amount));
}

}  // namespace lm
