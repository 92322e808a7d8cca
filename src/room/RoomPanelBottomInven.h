#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/ToggleGroup.h"
#include "room/inven/RoomPanelBottomInvenSelection.h"
#include "room/inven/RoomPanelBottomInvenSlot.h"
#include "room/inven/RoomPanelInvenFilter.h"
#include "ui/Widget.h"

namespace lm {

// The inventory tab of the room's bottom bar: fifteen filter tabs over the owned items, and the
// detail panel of the item selected. The filter survives closing the tab; it starts at "all".
class RoomPanelBottomInven : public PanelBase {
 public:
  Widget<RoomPanelBottomInvenSelection> selection{this, "pnl_ItemInfo_forBag"};
  WidgetArray<RoomPanelBottomInvenSlot> slotz{this, "pnl_main_inven/Scroll View/Viewport/menu_inventory"};
  Widget<ToggleGroup> toggleGroup{this, "pnl_main_inven/Scroll View/Viewport/menu_inventory"};
  WidgetArray<RoomPanelInvenFilter> filterz{this, "pnl_filter/Viewport/Content"};
  Widget<ScrollRect> scrollRect{this, "pnl_main_inven/Scroll View"};


  void OnStart() override;
  // Each time the tab opens: no item selected.
  void OnOpened() override;
  void Refresh();
  void SetFilter(int filterIndex);
  void UnselectItem();

  int filterIndex() const { return m_filterIndex; }

 private:
  void Select(const ItemSlotInfo& itemInfo);

  int m_filterIndex = 1;
};

}  // namespace lm
