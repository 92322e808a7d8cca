/*
 * Shows the cat's face and waits for the form to return a name, which then drives the rename, the
 * use of the item and the closing, in that order.
 */
#include "room/dialogs/RoomConfirmRename.h"

#include "core/Global.h"
#include "room/dialogs/DialogView.h"
#include "rules/ModelMgr.h"
#include "state/CatInfo.h"

namespace lm {

void RoomConfirmRename::OnStart() {
  RoomConfirmBase::OnStart();
  inputName->SetReturnFunc([this](const std::string& name) { OnReturnText(name); });
}

void RoomConfirmRename::OnOpen() {
  DialogView::SetCatFace(*portraitImage, DialogView::RoomCat(curCat, "RoomConfirmRename"));
}

void RoomConfirmRename::OnReturnText(const std::string& name) {
  // A string copy, so both model calls act on the same cat.
  const std::string catId = DialogView::RoomCat(curCat, "RoomConfirmRename").id;
  ModelMgr& model = Global::model();
  model.ChangeCatName(catId, name);
  model.UseItem(catId, arg().id);
  Close();
}

}  // namespace lm
