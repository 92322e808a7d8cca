/*
 * Previews a new item in the cat's room among the equipment already there. OnStart must run first
 * to build one anchor per equipment kind; DoConfirm then fills each anchor and opens the dialog
 * last, once the room is complete.
 */
#include "room/dialogs/RoomConfirmPreview.h"

#include <string>

#include "core/Global.h"
#include "data/FieldList.h"
#include "room/dialogs/DialogView.h"
#include "state/AccountInfo.h"
#include "state/CatInfo.h"
#include "ui/ViewUtil.h"

namespace lm {

void RoomConfirmPreview::OnStart() {
  SceneObject& layer = *equipTf->sceneObject();
  // Starting from an empty list keeps anchor positions matched to the equipment kinds.
  m_anchorz.clear();
  for (int t = static_cast<int>(ItemEquipType::Wallpaper); t <= static_cast<int>(ItemEquipType::Feedbowl); ++t)
    m_anchorz.emplace_back(layer, std::string(NameOf(static_cast<ItemEquipType>(t))));
  confirmBtn->onClick().AddListener([this] { Close(); });
}

void RoomConfirmPreview::DoConfirm(const ItemData& newItemData) {
  const CatInfo& cat = DialogView::RoomCat(curCat, "RoomConfirmPreview");
  const auto equipz = Global::account().inven.GetEquipz(cat.id);
  for (std::size_t i = 0; i < m_anchorz.size(); ++i) {
    // Kinds count from 1 and anchors from 0, so anchor 0 is kind 1; the equipment list is read by
    // the anchor's index.
    const auto kind = static_cast<ItemEquipType>(i + 1);
    const ItemSlotInfo* slot = equipz[i];
    std::string name;
    // The new item wins for its own kind, then the item in the slot, then the default.
    if (newItemData.equipType == kind) name = newItemData.refName;
    else if (slot && slot->data) name = slot->data->refName;
    else name = ViewUtil::GetDefaultEquip(kind);
    m_anchorz[i].SetInstance(Global::factory(), name);
  }
  Open();
}

}  // namespace lm
