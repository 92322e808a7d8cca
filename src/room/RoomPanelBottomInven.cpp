/*
 * Shows the owned items that pass the current filter and the detail of the one tapped. Taps on a
 * slot go to Select, taps on a filter tab to SetFilter, and both end in a redraw from
 * m_filterIndex and the account's inventory. When the detail reports that it is done, or the tab
 * is opened again, the slots are unselected and refilled.
 */
#include "room/RoomPanelBottomInven.h"

#include <cstddef>

#include "core/Global.h"
#include "data/ConstValue.h"
#include "state/AccountInfo.h"
#include "ui/ViewExtension.h"
#include "ui/ViewUtil.h"

namespace lm {

void RoomPanelBottomInven::OnStart() {
  selection->Close();
  selection->onDone = [this] {
    UnselectItem();
    Refresh();
  };
  // Closed by its control or the back input, the detail lets go of its item, so a tap on that
  // item opens it again.
  selection->closeBtn->onClick().AddListener([this] { UnselectItem(); });
  for (auto& slot : slotz.items()) slot->onSelect = [this](const ItemSlotInfo& info) { Select(info); };
  // The tabs must exist before the loop attaches listeners to them; tab i stands for entry i of
  // FILTERZ.
  filterz.Resize(static_cast<int>(ConstValue::FILTERZ.size()));
  for (std::size_t i = 0; i < filterz.size(); ++i)
    filterz[i].filterBtn->onValueChanged().AddListener([this, i](bool) { SetFilter(static_cast<int>(i)); });
  // Marks the starting tab silently, so SetFilter and its refresh do not run during start.
  filterz[static_cast<std::size_t>(m_filterIndex)].filterBtn->SetIsOnWithoutNotify(true);
}

void RoomPanelBottomInven::OnOpened() {
  // Closed before the refresh, which would otherwise fill the open detail with its old item again.
  selection->Close();
  UnselectItem();
  Refresh();
}

void RoomPanelBottomInven::SetFilter(int filterIndex) {
  m_filterIndex = filterIndex;
  Refresh();
  // 1 is the top of the list, so a new filter starts at its first items.
  scrollRect->SetVerticalNormalizedPosition(1.0f);
}

void RoomPanelBottomInven::Refresh() {
  const FilterInfo& filter = ConstValue::FILTERZ.at(static_cast<std::size_t>(m_filterIndex));
  const auto items = Global::account().inven.GetHavedItemz(filter.filterType, filter.filterEquipType);
  slotz.Fill(items, [this](RoomPanelBottomInvenSlot& slot, const ItemSlotInfo* item) {
    slot.SetInvenItemInfo(item);
  });
  for (std::size_t i = 0; i < filterz.size(); ++i) {
    const FilterInfo& f = ConstValue::FILTERZ.at(i);
    ViewExtension::LoadText(*filterz[i].filterName, ViewUtil::GetItemTypeString(f.filterType, f.filterEquipType));
  }
  // An open detail shows its item again (in the language of the moment).
  if (selection->sceneObject()->activeSelf()) selection->SetSeletItemInfo(selection->itemInfo());
}

void RoomPanelBottomInven::Select(const ItemSlotInfo& itemInfo) {
  selection->Open();
  selection->SetSeletItemInfo(itemInfo);
}

void RoomPanelBottomInven::UnselectItem() {
  for (const auto& slot : slotz) slot->toggle->SetIsOnWithoutNotify(false);
}

}  // namespace lm
