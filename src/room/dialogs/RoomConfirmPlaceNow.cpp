/*
 * Shows the bought item's picture and its localized name. The confirm equips that item for the cat
 * curCat returns, or does nothing when it returns null.
 */
#include "room/dialogs/RoomConfirmPlaceNow.h"

#include "core/Global.h"
#include "rules/ModelMgr.h"
#include "state/CatInfo.h"
#include "ui/ViewExtension.h"
#include "ui/ViewUtil.h"

namespace lm {

void RoomConfirmPlaceNow::OnOpen() {
  ViewExtension::LoadSprite(*itemImage, arg().iconName);
  ViewExtension::SetLocaleText(*nameText, ViewUtil::GetLocaleText(arg().itemName));
}

void RoomConfirmPlaceNow::OnClick() {
  if (const CatInfo* cat = curCat()) Global::model().EquipItem(cat->id, arg().id);
}

}  // namespace lm
