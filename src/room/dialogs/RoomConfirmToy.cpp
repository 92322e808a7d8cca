/*
 * Opens the toy slot whose object name equals the toy's refName, shows the room cat's figure in
 * it, and closes the slots with other names.
 */
#include "room/dialogs/RoomConfirmToy.h"

#include "data/CatData.h"
#include "room/dialogs/DialogView.h"
#include "state/CatInfo.h"

namespace lm {

void RoomConfirmToy::OnOpen() {
  const CatInfo& cat = DialogView::RoomCat(curCat, "RoomConfirmToy");
  const std::string& catRefName = DialogView::RowOf(cat).refName;
  for (auto& slot : toySlotz.items()) {
    if (slot->sceneObject()->name() == arg().refName) {
      slot->Open();
      slot->ShowCat(catRefName);
    } else {
      slot->Close();
    }
  }
}

}  // namespace lm
