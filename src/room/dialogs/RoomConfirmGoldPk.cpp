/*
 * Fills in the used pocket's localized name and puts the paid amount, formatted as currency, into
 * the gold message.
 */
#include "room/dialogs/RoomConfirmGoldPk.h"

#include "room/dialogs/DialogView.h"
#include "ui/ViewExtension.h"
#include "ui/ViewUtil.h"

namespace lm {

void RoomConfirmGoldPk::OnOpen() {
  DialogView::SetItemName(*itemName, arg().itemData.itemName);
  ViewExtension::LoadText(*resultText, LocalePreserveKey::GOLD_PK_FORMAT, {ViewUtil::GetCurrencyText(arg().resultArg)});
}

}  // namespace lm
