#pragma once

#include "room/charge/RoomPanelBottomChargeSlot.h"
#include "engine/scene/Text.h"
#include "ui/Widget.h"

namespace lm {

struct PurchaseData;

// The gem store tab of the room's bottom bar: the repeatable gem packs, and in their own area the
// one-time packs not bought yet, each with the store's price. Packs the store does not answer
// for (all of them while it is not ready) are hidden.
class RoomPanelBottomCharge : public PanelBase {
 public:
  WidgetArray<RoomPanelBottomChargeSlot> loopProductSlotz{this, "menu_charging"};
  WidgetArray<RoomPanelBottomChargeSlot> onceProductSlotz{this, "pnl_bonus/menu_charging"};
  Widget<SceneObject> onceProductObj{this, "pnl_bonus"};
  // "The store is not available", shown while the store has not started.
  Widget<Text> unavailableText{this, "txt_unavailable"};

  void Refresh();
  // Shows `purchaseData` in `slot` when the store offers it; closes the slot otherwise.
  void SetSlot(RoomPanelBottomChargeSlot& slot, const PurchaseData& purchaseData);
  // While shown: refreshes when the store became ready (or stopped being so) since the last
  // refresh, so a tab opened before the store answered fills in.
  void OnUpdate() override;

 private:
  bool m_storeReadyAtRefresh = false;
};

}  // namespace lm
