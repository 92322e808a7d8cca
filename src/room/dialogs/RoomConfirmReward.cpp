/*
 * Turns a job, an achievement or a resold item into a RewardInfo and shows it. Each DoConfirm
 * variant looks its row up first and throws when it is missing, so no dialog opens for an unknown
 * id. OnOpen then picks one kind panel for the reward and sets the optional message, skipping
 * widgets the layout lacks.
 */
#include "room/dialogs/RoomConfirmReward.h"

#include <stdexcept>

#include "core/Global.h"
#include "data/AchieveData.h"
#include "data/ILoader.h"
#include "data/ItemData.h"
#include "data/JobData.h"
#include "data/LoadableDataExtension.h"
#include "room/dialogs/DialogView.h"
#include "state/AccountInfo.h"
#include "ui/ViewExtension.h"
#include "ui/ViewUtil.h"

namespace lm {
namespace {

// The record of `list` with key `key`; an unknown key is an error naming the list and the key.
template <class List, class K>
const auto& Row(List& list, const K& key, const std::string& what) {
  const auto* row = LoadableDataExtension::First(list, key);
  if (!row) throw std::runtime_error(what + " is not exist");
  // The reference points into the list itself, so it is good only as long as the list keeps that
  // row.
  return *row;
}

}  // namespace

void RoomConfirmReward::DoConfirmJob(int jobId) {
  // RewardInfo takes gems, gold, hearts, item id and message key, in that order; a job fills in
  // the gold alone.
  const JobData& job = Row(Global::data().job(), jobId, "Job [" + std::to_string(jobId) + "]");
  DoConfirm(RewardInfo(0, job.goldReward, 0, "", LocalePreserveKey::NONE));
}

void RoomConfirmReward::DoConfirmAchieve(int achieveId) {
  const AchieveData& achieve = Row(Global::data().achievez(), achieveId, "Achieve [" + std::to_string(achieveId) + "]");
  DoConfirm(RewardInfo(achieve.rewardGem, achieve.rewardGold, 0, achieve.rewardItemId, LocalePreserveKey::NONE));
}

void RoomConfirmReward::DoConfirmResell(const std::string& itemID) {
  const ItemSlotInfo& slot = Row(Global::account().inven.itemz, itemID, "Item [" + itemID + "]");
  // An owned slot can lack its item table row, and the price is read from that row.
  if (!slot.data) throw std::runtime_error("Item [" + itemID + "] has no table row");
  DoConfirm(RewardInfo(0, slot.data->resellPrice, 0, "", LocalePreserveKey::NONE));
}

void RoomConfirmReward::OnOpen() {
  const RewardInfo& reward = arg();
  // The first kind present wins: an achievement paying an item and 100 gold shows just the item.
  if (!reward.itemId.empty()) {
    const ItemData& item = Row(Global::data().item(), reward.itemId, "Item [" + reward.itemId + "]");
    if (itemImage) DialogView::SetSprite(*itemImage, item.iconName);
    if (itemText) DialogView::SetItemName(*itemText, item.itemName);
    ShowOnly(itemObj.get());
  } else if (reward.heart > 0) {
    if (heartText) ViewExtension::SetLocaleText(*heartText, ViewUtil::GetCurrencyText(reward.heart));
    ShowOnly(heartObj.get());
  } else if (reward.gold > 0) {
    if (goldText) ViewExtension::SetLocaleText(*goldText, ViewUtil::GetCurrencyText(reward.gold));
    ShowOnly(goldObj.get());
  } else if (reward.gem > 0) {
    if (gemText) ViewExtension::SetLocaleText(*gemText, ViewUtil::GetCurrencyText(reward.gem));
    ShowOnly(gemObj.get());
  }
  if (!msgObj) return;
  const bool hasMsg = reward.preserveKey != LocalePreserveKey::NONE;
  // Set on each opening, so the message of an earlier reward does not linger under one that has
  // none.
  msgObj->SetActive(hasMsg);
  if (hasMsg && msgText) ViewExtension::LoadText(*msgText, reward.preserveKey);
}

void RoomConfirmReward::ShowOnly(SceneObject* shown) {
  // When the layout lacks the chosen panel, `shown` is null and the panels that do exist are all
  // hidden.
  for (SceneObject* obj : {itemObj.get(), heartObj.get(), goldObj.get(), gemObj.get()})
    if (obj) obj->SetActive(obj == shown);
}

}  // namespace lm
