/*
 * Shows one owned item and reports it through onSelect when its toggle turns on. The stored copy
 * of the slot is what gets reported, so it is replaced or cleared on each SetInvenItemInfo.
 */
#include "room/inven/RoomPanelBottomInvenSlot.h"

#include <string>

#include "data/ItemData.h"
#include "ui/ViewExtension.h"
#include "ui/ViewUtil.h"

namespace lm {

void RoomPanelBottomInvenSlot::OnStart() {
  toggle->onValueChanged().AddListener([this](bool val) { OnChange(val); });
}

void RoomPanelBottomInvenSlot::SetInvenItemInfo(const ItemSlotInfo* itemInfo) {
  if (!itemInfo || !itemInfo->data) {
    m_itemInfo = {};
    Close();
    return;
  }
  m_itemInfo = *itemInfo;
  Open();
  const ItemData& item = *itemInfo->data;
  ViewExtension::LoadText(*itemNameText, item.itemName);
  ViewExtension::LoadSprite(*iconImage, item.iconName);
  stackObj->SetActive(item.isStackable());
  if (item.isStackable()) stackText->SetText(ViewUtil::GetCurrencyText(itemInfo->amount));
  // The placed mark needs a cat id on the item and is left off stackable items, which show their
  // count instead.
  equipObj->SetActive(!item.isStackable() && !itemInfo->equipCatId.empty());
  const bool usable = item.type != ItemType::None;
  toggle->SetInteractable(usable);
  itemNameText->SetColor(ViewUtil::GetUsableColor(usable));
}

void RoomPanelBottomInvenSlot::OnChange(bool val) {
  // The toggle also fires when it turns off, which must not count as a selection.
  if (val) onSelect(m_itemInfo);
}

}  // namespace lm
