#pragma once

#include <functional>

#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "engine/scene/Toggle.h"
#include "state/ItemSlotInfo.h"
#include "ui/Hook.h"
#include "ui/Widget.h"

namespace lm {

// One owned item of the inventory: icon, name, and the stack count (stackable items) or the
// placed mark (furniture standing in some room). Items without a kind cannot be selected.
class RoomPanelBottomInvenSlot : public PanelBase {
 public:
  Widget<Toggle> toggle{this};
  Widget<Text> itemNameText{this, "ItemName"};
  Widget<Image> iconImage{this, "img_itembg/ItemIcon"};
  Widget<SceneObject> equipObj{this, "img_itembg/img_equipmark"};
  Widget<SceneObject> stackObj{this, "img_itembg/stacks"};
  Widget<Text> stackText{this, "img_itembg/stacks/txt_stack"};

  // What selecting the slot does with its item (wired by the tab).
  Hook<void(const ItemSlotInfo&)> onSelect{this, "onSelect"};

  void OnStart() override;
  // Shows `itemInfo`; none closes the slot.
  void SetInvenItemInfo(const ItemSlotInfo* itemInfo);
  void OnChange(bool val);

  const ItemSlotInfo& itemInfo() const { return m_itemInfo; }

 private:
  ItemSlotInfo m_itemInfo;
};

}  // namespace lm
