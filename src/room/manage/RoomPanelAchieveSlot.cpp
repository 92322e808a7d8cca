/*
 * Draws one achievement from its own copy of the entry; a tap on the collect button has the rules
 * finish it and then reports its id through onFinished.
 */
#include "room/manage/RoomPanelAchieveSlot.h"

#include <stdexcept>
#include <string>

#include "core/Global.h"
#include "data/AchieveData.h"
#include "rules/ModelMgr.h"
#include "ui/ViewExtension.h"
#include "ui/ViewUtil.h"

namespace lm {

void RoomPanelAchieveSlot::SetInfo(AchieveInfo achieveInfo) {
  const AchieveData* data = achieveInfo.data;
  // Tested before anything is changed, so a throw leaves the slot as it was.
  if (!data) throw std::runtime_error("Achievement " + std::to_string(achieveInfo.id) + " is not bound to the achievement table");
  m_achieveInfo = achieveInfo;
  ViewExtension::LoadSprite(*iconImage, data->icon);
  const int target = data->targetCount;
  const int progress = achieveInfo.ammount();
  // Progress 3 of 12 fills 0.25; a target of 0 or less gives a full bar instead of a division by
  // zero.
  progressImage->SetFillAmount(target > 0 ? static_cast<float>(progress) / static_cast<float>(target) : 1.0f);
  progressText->SetText(ViewUtil::GetCurrencyText(progress) + " / " + ViewUtil::GetCurrencyText(target));
  ViewExtension::LoadText(*titleText, std::string_view(data->desc));
  const bool ready = progress >= target;
  finishBtn->sceneObject()->SetActive(ready);
  normalBtn->sceneObject()->SetActive(!ready);
  normalReward->SetReward(data->rewardGold, data->rewardGem);
  finishReward->SetReward(data->rewardGold, data->rewardGem);
}

void RoomPanelAchieveSlot::OnStart() {
  finishBtn->onClick().AddListener([this] { Finish(); });
}

void RoomPanelAchieveSlot::Finish() {
  // Taken first, so onFinished gets this id even if finishing redraws the slot with another
  // achievement.
  const int id = m_achieveInfo.id;
  Global::model().FinishAchieve(id);
  onFinished(id);
}

}  // namespace lm
