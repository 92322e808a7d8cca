/*
 * Shows the medicine's name twice: alone, and translated first as the argument of the heal
 * message.
 */
#include "room/dialogs/RoomConfirmHeal.h"

#include "room/dialogs/DialogView.h"
#include "ui/ViewExtension.h"
#include "ui/ViewUtil.h"

namespace lm {

void RoomConfirmHeal::OnOpen() {
  DialogView::SetItemName(*itemName, arg().itemName);
  ViewExtension::LoadText(*resultText, LocalePreserveKey::HEAL_FORMAT, {ViewUtil::GetLocaleText(arg().itemName)});
}

}  // namespace lm
