/*
 * Shows one selected inventory item and runs the action its buttons offer. SetSeletItemInfo keeps
 * a copy of the slot, and the click handlers work from that copy together with the cat curCat
 * returns at that moment. Each handler closes the panel first, then changes the model or opens a
 * dialog, and calls Finish to clear the selection once an action is done.
 */
#include "room/inven/RoomPanelBottomInvenSelection.h"

#include <string>

#include "core/Global.h"
#include "data/ItemData.h"
#include "engine/platform/DevLog.h"
#include "room/dialogs/ConfirmSpeakInfo.h"
#include "rules/ModelMgr.h"
#include "state/AccountInfo.h"
#include "state/CatInfo.h"
#include "ui/ViewExtension.h"
#include "ui/ViewUtil.h"

namespace lm {
namespace {

void Show(Button& button, bool shown) { button.sceneObject()->SetActive(shown); }

}  // namespace

void RoomPanelBottomInvenSelection::OnStart() {
  equipBtn->onClick().AddListener([this] { OnClickEquip(); });
  takeoffBtn->onClick().AddListener([this] { OnClickTakeoff(); });
  useBtn->onClick().AddListener([this] { OnClickUse(); });
  resellBtn->onClick().AddListener([this] { OnClickResell(); });
}

void RoomPanelBottomInvenSelection::SetSeletItemInfo(const ItemSlotInfo& itemInfo) {
  m_itemInfo = itemInfo;
  // Without table data there is nothing to show, but the slot has already been stored, so the
  // handlers that read the data check it again.
  if (!itemInfo.data) {
    DevLog::Error("Inventory: item [" + itemInfo.id + "] is not in the item table");
    Close();
    return;
  }
  const ItemData& item = *itemInfo.data;
  ViewExtension::LoadText(*itemNameText, item.itemName);
  ViewExtension::LoadText(*itemTypeText, ViewUtil::GetItemTypeString(item));
  ViewExtension::LoadText(*itemDescText, item.itemDesc);
  itemResellPriceText->SetText(ViewUtil::GetCurrencyText(item.resellPrice));
  ViewExtension::LoadSprite(*iconImage, item.iconName);
  stackObj->SetActive(item.isStackable());
  if (item.isStackable()) stackText->SetText(ViewUtil::GetCurrencyText(itemInfo.amount));
  ShowButtons(item, itemInfo);
}

void RoomPanelBottomInvenSelection::ShowButtons(const ItemData& item, const ItemSlotInfo& itemInfo) {
  const CatInfo* cat = curCat();
  // Furniture placed in another cat's room counts as not being here, so it gets the equip button
  // rather than the takeoff one.
  const bool inThisRoom = cat && itemInfo.equipCatId == cat->id;
  Show(*equipBtn, item.isEquipable() && !inThisRoom);
  Show(*takeoffBtn, item.isEquipable() && inThisRoom);
  const bool resellable = item.resellable == 1;
  Show(*resellBtn, resellable);
  itemResellPrice->SetActive(resellable);
  Show(*useBtn, item.isUsable());
  // NONE means no objection: it leaves the use button enabled and the guide hidden. An item that
  // can't be used also gets NONE, since its button is hidden anyway, while a usable item with no
  // room shown gets ERROR.
  const LocalePreserveKey reason =
      !item.isUsable() ? LocalePreserveKey::NONE
      : cat            ? Global::account().IsEnableUseAtInven(item.id, *cat)
                       : LocalePreserveKey::ERROR;
  useBtn->SetInteractable(reason == LocalePreserveKey::NONE);
  guideObj->SetActive(reason != LocalePreserveKey::NONE);
  if (reason != LocalePreserveKey::NONE) ViewExtension::LoadText(*guideText, reason);
}

void RoomPanelBottomInvenSelection::Finish() { onDone(); }

void RoomPanelBottomInvenSelection::OnClickEquip() {
  Close();
  const CatInfo* cat = curCat();
  if (!cat || !m_itemInfo.data) return;
  // A copy, so the remark below still has its speaker after the model and the selection have
  // changed.
  const CatInfo speaker = *cat;
  Global::model().EquipItem(speaker.id, m_itemInfo.id);
  Finish();
  const auto& feedbackz = m_itemInfo.data->feedbackz;
  // Remarks are stored in cat order, one per cat index. A list too short for this cat only costs
  // the remark, as the item is already placed.
  const auto index = static_cast<std::size_t>(speaker.index());
  if (index >= feedbackz.size()) {
    DevLog::Error("Inventory: item [" + m_itemInfo.id + "] has no remark for cat " + speaker.id);
    return;
  }
  openSpeak(ConfirmSpeakInfo(speaker, feedbackz[index].comment));
}

void RoomPanelBottomInvenSelection::OnClickTakeoff() {
  Close();
  // Needs no cat, since the item id alone tells the model what to put away.
  Global::model().TakeoffItem(m_itemInfo.id);
  Finish();
}

void RoomPanelBottomInvenSelection::OnClickUse() {
  Close();
  const CatInfo* cat = curCat();
  if (!cat || !m_itemInfo.data) return;
  // A rename item isn't used up here: the rename dialog does that once a name is returned, so this
  // path skips both UseItem and Finish.
  if (m_itemInfo.data->useType == ItemUseType::Rename) {
    openRename(m_itemInfo);
    return;
  }
  Global::model().UseItem(cat->id, m_itemInfo.id);
  Finish();
}

void RoomPanelBottomInvenSelection::OnClickResell() {
  Close();
  Global::model().ResellItem(m_itemInfo.id);
  openResell(m_itemInfo.id);
  Finish();
}

}  // namespace lm
