#pragma once

#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "room/RoomPanelLevelUpNeedz.h"
#include "ui/Widget.h"

namespace lm {

struct ItemAmountData;

// One item that a level-up step needs: its icon, its name and the amount held against the need.
class PanelNeedItem : public PanelBase {
 public:
  Widget<Image> icon{this, "img_icon"};
  Widget<Text> itemNameText{this, "txt_itemname"};
  Widget<RoomPanelLevelUpNeedz> itemAmmount{this, "txt_slash"};

  // Shows the need and opens the row. Throws for an item outside the table or the inventory.
  void SetItemData(const ItemAmountData& need);
};

}  // namespace lm
