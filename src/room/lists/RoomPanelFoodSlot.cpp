/*
 * Fills one food row from the saved record, the item table and the cat's feedback, and keeps its
 * own copy of the item, which a tap on replay hands to onReplay.
 */
#include "room/lists/RoomPanelFoodSlot.h"

#include "core/Global.h"
#include "data/ILoader.h"
#include "data/LoadableDataExtension.h"
#include "room/lists/FoodGrade.h"
#include "state/CatInfo.h"
#include "state/EatenFoodInfo.h"
#include "ui/ViewExtension.h"
#include "ui/ViewUtil.h"

namespace lm {

void RoomPanelFoodSlot::SetFoodInfo(const EatenFoodInfo& food, const CatInfo& cat) {
  const ItemData* item = LoadableDataExtension::First(Global::data().item(), food.foodId);
  m_itemData = item ? *item : ItemData{};
  // The copy is otherwise blank here, so the id is all that tells the receiver of onReplay which
  // food was meant.
  if (!item) m_itemData.id = food.foodId;
  const ItemFeedback* feedback = cat.GetFeedbackData(food.foodId);
  // Missing feedback is drawn as 0, while the list sorts it as -1, below a real 0.
  const int score = feedback ? feedback->score : 0;

  if (item) ViewExtension::LoadText(*itemNameText, item->itemName);
  else ViewExtension::SetLocaleText(*itemNameText, food.foodId);
  ViewExtension::LoadText(*countText, LocalePreserveKey::COUNT_FORMAT, {ViewUtil::GetCurrencyText(food.feedCount)});
  ViewExtension::LoadSprite(*iconImage, m_itemData.iconName);
  gradeImage->SetFillAmount(FoodGrade::Fill(score));
  ViewExtension::SetLocaleText(*gradeText, FoodGrade::Text(score));
  ViewExtension::LoadText(*replayButtonText, LocalePreserveKey::FOOD_SLOT_BUTTON);
}

void RoomPanelFoodSlot::OnStart() {
  // Reads m_itemData at the tap, so a refilled row needs no new wiring.
  replayButton->onClick().AddListener([this] { onReplay(m_itemData); });
}

}  // namespace lm
