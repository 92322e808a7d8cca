#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "data/ItemData.h"
#include "data/LocalePreserveKey.h"
#include "engine/scene/Button.h"
#include "engine/scene/Text.h"
#include "engine/scene/ToggleGroup.h"
#include "room/shop/PanelProductSelection.h"
#include "room/shop/PanelProductSlot.h"
#include "ui/Hook.h"
#include "ui/Widget.h"

namespace lm {

class ProductInfo;
class RoomOverlayRoot;

// The shop tab of the room's bottom bar: the nine goods, the detail panel of the chosen one (keep,
// buy, preview), and the time left before the next restock. The restock button opens the paid
// restock pop-up through the layout.
class RoomPanelBottomShop : public PanelBase {
 public:
  Widget<PanelProductSelection> selection{this, "pnl_ItemInfo"};
  WidgetArray<PanelProductSlot> slotz{this, "menu_goods"};
  Widget<ToggleGroup> toggleGroup{this, "menu_goods"};
  Widget<Text> refreshSecText{this, "txt_RefreshTime"};
  Widget<Button> btnResetShop{this, "refresh_btn"};
  // The dialogs it opens: a refusal, the preview of a good (wired by the overlay).
  Hook<void(LocalePreserveKey)> showMessage{this, "showMessage"};
  Hook<void(const ItemData&)> openPreview{this, "openPreview"};
  // Offers to place a furniture piece just bought in the room shown.
  Hook<void(const ItemData&)> openPlaceNow{this, "openPlaceNow"};

  void OnStart() override;
  // Draws every slot from the account's shop; slots beyond the shop's products close.
  void Refresh();
  // While the tab is shown: the time left before the restock, "mm:ss" (minutes within the hour);
  // the text changes only when the second does.
  void OnUpdate() override;
  // Clears the selection: no slot chosen, every toggle off, the detail panel closed.
  void ReIndex();

  int selectedIndex() const { return m_index; }

 private:
  void OnSelect(int index);
  void OnKeep();
  void OnBuy();
  void OnPreview();
  static int OwnedAmount(const std::string& itemId);
  // The product of the chosen slot; null when none is chosen.
  const ProductInfo* Selected() const;

  int m_index = -1;
  std::int64_t m_shownSec = std::numeric_limits<std::int64_t>::min();
};

}  // namespace lm
