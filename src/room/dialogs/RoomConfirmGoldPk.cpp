/*
 * Shows the pocket's name and puts the paid amount into the gold message's format.
 */
#include "room/dialogs/RoomConfirmGoldPk.h"

#include "room/dialogs/DialogView.h"
#include "ui/ViewExtension.h"

namespace lm {

void RoomConfirmGoldPk::OnOpen() {
  DialogView::SetItemName(*itemName, arg().itemData.itemName);
  ViewExtension::LoadText(*resultText, LocalePreserveKey::GOLD_PK_FORMAT, {arg().resultArg});
}

}  // namespace lm
