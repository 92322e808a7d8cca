#pragma once

#include "engine/scene/Button.h"
#include "engine/scene/Text.h"
#include "data/LocalePreserveKey.h"
#include "ui/AssignedField.h"
#include "ui/Hook.h"
#include "ui/Widget.h"

namespace lm {

class RoomOverlayRoot;

// The paid-restock pop-up of the shop tab: the price, and either the question or, while the gold
// balance is short of the price, the error (the confirm button then only refuses).
class PanelShopReset : public PanelBase {
 public:
  Widget<Button> btnShopReset{this, "confirm_shop_reset"};
  Assigned<SceneObject> pnlError{this, "pnlError"};
  Assigned<SceneObject> pnlConfirm{this, "pnlConfirm"};
  Assigned<Text> resetCost{this, "resetCost"};
  // Shows the refusal of a short balance (wired by the overlay).
  Hook<void(LocalePreserveKey)> showMessage{this, "showMessage"};

  void OnStart() override;
  // While shown: the question or the error for the balance of this frame.
  void OnUpdate() override;

 private:
  static bool CanPay();
  void OnConfirm();
};

}  // namespace lm
