#pragma once

#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "ui/Widget.h"

namespace lm {

class ProductInfo;

// The detail panel of the chosen product: name, type, description, icon, stock and price, with
// the keep, buy and (for furniture) preview buttons that its owner wires. It neither opens nor
// closes itself.
class PanelProductSelection : public PanelBase {
 public:
  Widget<Button> keepButton{this, "btn_group/btn_keep"};
  Widget<Button> buyButton{this, "btn_group/btn_buy"};
  Widget<Button> previewButton{this, "btn_group/btn_previews", WidgetNeed::Optional};
  Widget<Text> itemNameText{this, "pnl_iteminfo/item_name/txt_itemname"};
  Widget<Text> itemTypeText{this, "pnl_iteminfo/item_type/txt_itemtype"};
  Widget<Text> itemDescText{this, "item_desc/txt_itemdesc"};
  Widget<Image> iconImage{this, "slot_item/img_item"};
  Widget<SceneObject> amountObj{this, "slot_item/img_item/img_stack"};
  Widget<Text> amountText{this, "slot_item/img_item/img_stack/txt_stack"};
  Widget<SceneObject> priceObj{this, "pnl_iteminfo/item_price/txt_price"};
  Widget<Text> priceText{this, "pnl_iteminfo/item_price/txt_price"};
  Widget<SceneObject> priceGoldObj{this, "pnl_iteminfo/item_price/txt_price/img_pricegold"};
  Widget<SceneObject> priceGemObj{this, "pnl_iteminfo/item_price/txt_price/img_pricegem"};
  Widget<SceneObject> priceHeartObj{this, "pnl_iteminfo/item_price/txt_price/img_priceheart"};

  // Throws for a product not bound to the product and item tables.
  void SetProduct(const ProductInfo& productInfo);
};

}  // namespace lm
