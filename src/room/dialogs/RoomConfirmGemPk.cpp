/*
 * Shows the pocket's name and puts the paid amount into the gem message's format.
 */
#include "room/dialogs/RoomConfirmGemPk.h"

#include "room/dialogs/DialogView.h"
#include "ui/ViewExtension.h"

namespace lm {

void RoomConfirmGemPk::OnOpen() {
  DialogView::SetItemName(*itemName, arg().itemData.itemName);
  ViewExtension::LoadText(*resultText, LocalePreserveKey::GEM_PK_FORMAT, {arg().resultArg});
}

}  // namespace lm
