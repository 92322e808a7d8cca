#pragma once

#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "engine/scene/Toggle.h"
#include "ui/Widget.h"

namespace lm {

class ProductInfo;

// One product of a row of goods (the room's shop, the lobby's peddler): a toggle with the item's
// name, icon, stock and price, and the sold-out and kept marks where the layout has them. The
// owner wires the toggle.
class PanelProductSlot : public PanelBase {
 public:
  Widget<Toggle> toggle{this};
  Widget<Text> nameText{this, "ItemName"};
  Widget<Image> iconImage{this, "ItemIcon"};
  Widget<SceneObject> amountObj{this, "ItemIcon/img_stack"};
  Widget<Text> amountText{this, "ItemIcon/img_stack/txt_stack"};
  Widget<SceneObject> priceObj{this, "txt_price"};
  Widget<Text> priceText{this, "txt_price"};
  Widget<SceneObject> priceGoldObj{this, "txt_price/img_pricegold"};
  Widget<SceneObject> priceGemObj{this, "txt_price/img_pricegem"};
  Widget<SceneObject> priceHeartObj{this, "txt_price/img_priceheart"};
  Widget<SceneObject> keepObj{this, "img_keep", WidgetNeed::Optional};
  Widget<SceneObject> soldOutObj{this, "border_soldout", WidgetNeed::Optional};

  // Draws the product; `isBuyable` colours the name and price, `isKeep` shows the kept mark.
  // Throws for a product not bound to the product and item tables.
  void Refresh(const ProductInfo& productInfo, bool isBuyable, bool isKeep);
};

}  // namespace lm
