/*
 * Fills the panel from the product's two bound records, with furniture laid out differently from
 * other goods.
 */
#include "room/shop/PanelProductSelection.h"

#include "data/ItemData.h"
#include "data/ProductData.h"
#include "room/shop/ProductView.h"
#include "state/ProductInfo.h"
#include "ui/ViewExtension.h"
#include "ui/ViewUtil.h"

namespace lm {

void PanelProductSelection::SetProduct(const ProductInfo& productInfo) {
  // Both lookups can throw, so they run before any widget changes.
  const ProductData& data = ProductView::DataOf(productInfo);
  const ItemData& item = ProductView::ItemOf(productInfo);
  ViewExtension::LoadText(*itemNameText, std::string_view(item.itemName));
  ViewExtension::LoadText(*itemTypeText, ViewUtil::GetItemTypeString(item));
  ViewExtension::LoadText(*itemDescText, std::string_view(item.itemDesc));
  ProductView::ShowPrice(data.price, {*priceObj, *priceText, *priceGoldObj, *priceGemObj, *priceHeartObj});
  // Furniture gets the preview button and no stock count, other items the reverse; the button is
  // tested because a layout may lack it.
  const bool furniture = item.type == ItemType::Furniture;
  amountObj->SetActive(!furniture);
  if (!furniture) amountText->SetText(ViewUtil::GetCurrencyText(data.itemStock));
  if (previewButton) previewButton->sceneObject()->SetActive(furniture);
  iconImage->SetType(Image::Type::Simple);
  ViewExtension::LoadSprite(*iconImage, item.iconName);
}

}  // namespace lm
