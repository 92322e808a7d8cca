/*
 * Gold outranks gems and gems outrank the item mark, so gold 100 with gem 5 shows just the gold;
 * the item carries no amount.
 */
#include "room/manage/RoomPanelAchieveSlotReward.h"

#include "ui/ViewUtil.h"

namespace lm {

void RoomPanelAchieveSlotReward::SetReward(int gold, int gem) {
  const bool showGold = gold > 0;
  const bool showGem = !showGold && gem > 0;
  goldObj->SetActive(showGold);
  gemObj->SetActive(showGem);
  itemObj->SetActive(!showGold && !showGem);
  if (showGold) goldAmmountText->SetText(ViewUtil::GetCurrencyText(gold));
  if (showGem) gemAmmountText->SetText(ViewUtil::GetCurrencyText(gem));
}

}  // namespace lm
