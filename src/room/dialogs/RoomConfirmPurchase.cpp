/*
 * Shows the granted gem count twice in the same currency format, once bare and once filled into
 * the purchase-success message.
 */
#include "room/dialogs/RoomConfirmPurchase.h"

#include "ui/ViewExtension.h"
#include "ui/ViewUtil.h"

namespace lm {

void RoomConfirmPurchase::OnOpen() {
  ViewExtension::SetLocaleText(*gemText, ViewUtil::GetCurrencyText(arg()));
  ViewExtension::LoadText(*msgText, LocalePreserveKey::PURCHASE_SUCCESS, {ViewUtil::GetCurrencyText(arg())});
}

}  // namespace lm
