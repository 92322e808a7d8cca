#include "room/lists/RoomPanelFoodSlot.h"

#include <cmath>

#include "core/Global.h"
#include "data/ConstValue.h"
#include "data/ILoader.h"
#include "data/LoadableDataExtension.h"
#include "engine/platform/DevLog.h"
#include "state/CatInfo.h"
#include "state/EatenFoodInfo.h"
#include "ui/CompositeFormat.h"
#include "ui/ViewExtension.h"

namespace lm {

namespace {

// The five-star grade of a score, rounded half away from zero to one decimal: 73 → 3.7 (the
// binary 3.65 would print as 3.6).
double StarGrade(int score) {
  const double tenths = std::round(score * ConstValue::GRADE_STAR_COUNT * 10.0 / ConstValue::GRADE_MAX);
  return tenths / 10.0;
}

}  // namespace

void RoomPanelFoodSlot::SetFoodInfo(const EatenFoodInfo& food, const CatInfo& cat) {
  const ItemData* item = LoadableDataExtension::First(Global::data().item(), food.foodId);
  if (!item) DevLog::Error("Food list: the item table has no food [" + food.foodId + "]");
  m_itemData = item ? *item : ItemData{};
  if (!item) m_itemData.id = food.foodId;
  const ItemFeedback* feedback = cat.GetFeedbackData(food.foodId);
  const int score = feedback ? feedback->score : 0;

  if (item) ViewExtension::LoadText(*itemNameText, item->itemName);
  else ViewExtension::SetLocaleText(*itemNameText, food.foodId);
  ViewExtension::LoadText(*countText, LocalePreserveKey::COUNT_FORMAT, {food.feedCount});
  ViewExtension::LoadSprite(*iconImage, m_itemData.iconName);
  gradeImage->SetFillAmount(static_cast<float>(score) / ConstValue::GRADE_MAX);
  ViewExtension::SetLocaleText(*gradeText, CompositeFormat::Format("{0:F1}", {StarGrade(score)}));
  ViewExtension::LoadText(*replayButtonText, LocalePreserveKey::FOOD_SLOT_BUTTON);
}

void RoomPanelFoodSlot::OnStart() {
  replayButton->onClick().AddListener([this] {
    if (onReplay) onReplay(m_itemData);
  });
}

}  // namespace lm
