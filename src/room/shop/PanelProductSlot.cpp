/*
 * Draws a product from its two table rows and its sold-out state; whether it is buyable or kept is
 * for the caller to decide.
 */
#include "room/shop/PanelProductSlot.h"

#include <string>

#include "data/ItemData.h"
#include "data/ProductData.h"
#include "room/shop/ProductView.h"
#include "state/ProductInfo.h"
#include "ui/ViewExtension.h"
#include "ui/ViewUtil.h"

namespace lm {

void PanelProductSlot::Refresh(const ProductInfo& productInfo, bool isBuyable, bool isKeep) {
  // Both rows are fetched before any widget changes, so a throw leaves the slot as it was.
  const ProductData& data = ProductView::DataOf(productInfo);
  const ItemData& item = ProductView::ItemOf(productInfo);
  ViewExtension::LoadText(*nameText, std::string_view(item.itemName));
  ProductView::ShowPrice(data.price, {*priceObj, *priceText, *priceGoldObj, *priceGemObj, *priceHeartObj});
  const bool stacked = item.type != ItemType::Furniture;
  amountObj->SetActive(stacked);
  if (stacked) amountText->SetText(ViewUtil::GetCurrencyText(data.itemStock));
  // Only a sold-out product locks the toggle. One that is merely not buyable changes colour and
  // can still be chosen.
  toggle->SetInteractable(!productInfo.isSoldOut);
  const Color color = ViewUtil::GetUsableColor(isBuyable);
  priceText->SetColor(color);
  nameText->SetColor(color);
  if (soldOutObj) soldOutObj->SetActive(productInfo.isSoldOut);
  if (keepObj) keepObj->SetActive(isKeep);
  iconImage->SetType(Image::Type::Simple);
  ViewExtension::LoadSprite(*iconImage, item.iconName);
}

}  // namespace lm
