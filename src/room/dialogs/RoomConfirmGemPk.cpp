/*
 * Fills in the used pocket's localized name and puts the paid amount, formatted as currency, into
 * the gem message.
 */
#include "room/dialogs/RoomConfirmGemPk.h"

#include "room/dialogs/DialogView.h"
#include "ui/ViewExtension.h"
#include "ui/ViewUtil.h"

namespace lm {

void RoomConfirmGemPk::OnOpen() {
  DialogView::SetItemName(*itemName, arg().itemData.itemName);
  ViewExtension::LoadText(*resultText, LocalePreserveKey::GEM_PK_FORMAT, {ViewUtil::GetCurrencyText(arg().resultArg)});
}

}  // namespace lm
