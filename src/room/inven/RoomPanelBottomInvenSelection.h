#pragma once

#include <functional>

#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "state/ItemSlotInfo.h"
#include "ui/Hook.h"
#include "ui/Widget.h"

namespace lm {

class CatInfo;
struct ConfirmSpeakInfo;

// The detail panel of the selected item: its picture, name, kind, text and resale price, and the
// actions the item allows in the room shown (place or put away furniture, use, sell). A use the
// cat refuses shows the reason under a disabled use button.
class RoomPanelBottomInvenSelection : public PanelBase {
 public:
  Widget<Text> itemNameText{this, "pnl_iteminfo/item_name/txt_itemname"};
  Widget<Text> itemTypeText{this, "pnl_iteminfo/item_type/txt_itemtype"};
  Widget<SceneObject> itemResellPrice{this, "pnl_iteminfo/item_resellprice"};
  Widget<Text> itemResellPriceText{this, "pnl_iteminfo/item_resellprice/txt_price"};
  Widget<Text> itemDescText{this, "item_desc/txt_itemdesc"};
  Widget<Image> iconImage{this, "slot_item/img_item"};
  Widget<SceneObject> stackObj{this, "slot_item/img_item/img_stack"};
  Widget<Button> equipBtn{this, "btn_group/btn_equip"};
  Widget<Button> useBtn{this, "btn_group/btn_use"};
  Widget<Button> takeoffBtn{this, "btn_group/btn_takeoff"};
  Widget<Button> resellBtn{this, "btn_group/btn_resell"};
  Widget<Text> stackText{this, "slot_item/img_item/img_stack/txt_stack"};
  Widget<SceneObject> guideObj{this, "pnl_use_guide"};
  Widget<Text> guideText{this, "pnl_use_guide/txt_guide"};
  Widget<Button> closeBtn{this, "btn_close"};

  // The room's cat (none while no room is shown) and the dialogs the actions open (wired by the
  // overlay).
  Hook<const CatInfo*()> curCat{this, "curCat"};
  Hook<void(const ConfirmSpeakInfo&)> openSpeak{this, "openSpeak"};
  Hook<void(const ItemSlotInfo&)> openRename{this, "openRename"};
  Hook<void(const std::string& itemId)> openResell{this, "openResell"};
  // Called after an action, to clear the item selection (wired by the tab).
  Hook<void()> onDone{this, "onDone"};

  void OnStart() override;
  void SetSeletItemInfo(const ItemSlotInfo& itemInfo);

  const ItemSlotInfo& itemInfo() const { return m_itemInfo; }

  void OnClickEquip();
  void OnClickTakeoff();
  void OnClickUse();
  void OnClickResell();

 private:
  void ShowButtons(const ItemData& item, const ItemSlotInfo& itemInfo);
  void Finish();

  ItemSlotInfo m_itemInfo;
};

}  // namespace lm
