#pragma once

#include "engine/scene/Button.h"
#include "ui/Widget.h"

namespace lm {

// The paid-restock pop-up of the shop tab. Bound at its path now; its confirmation comes with
// the shop tab.
class PanelShopReset : public PanelBase {
 public:
  Widget<Button> btnShopReset{this, "confirm_shop_reset", WidgetNeed::Optional};
};

}  // namespace lm
