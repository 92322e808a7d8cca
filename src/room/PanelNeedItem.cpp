/*
 * Fills one row of the level-up needs from the inventory and the item table.
 */
#include "room/PanelNeedItem.h"

#include <stdexcept>

#include "core/Global.h"
#include "data/ILoader.h"
#include "data/ItemData.h"
#include "data/LoadableDataExtension.h"
#include "data/SharedRecords.h"
#include "state/AccountInfo.h"
#include "ui/ViewExtension.h"

namespace lm {

void PanelNeedItem::SetItemData(const ItemAmountData& need) {
  const ItemSlotInfo* held = LoadableDataExtension::First(Global::account().inven.itemz, need.id);
  // The held slot's record is preferred; an item not in the inventory is looked up in the table
  // and shows 0 held. The lookup precedes the widgets, so a throw leaves the row unchanged.
  const ItemData* item = held && held->data ? held->data : LoadableDataExtension::First(Global::data().item(), need.id);
  if (!item) throw std::runtime_error("Level-up needs item [" + need.id + "], which the item table lacks");
  ViewExtension::LoadSprite(*icon, item->iconName);
  ViewExtension::LoadText(*itemNameText, std::string_view(item->itemName));
  itemAmmount->SetValue(held ? held->amount : 0, need.amount);
  Open();
}

}  // namespace lm
