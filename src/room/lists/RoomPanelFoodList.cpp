#include "room/lists/RoomPanelFoodList.h"

#include <algorithm>

#include "state/CatInfo.h"

namespace lm {

namespace {

// A food the item table no longer knows sorts last.
int ScoreOf(const CatInfo& cat, const EatenFoodInfo& food) {
  const ItemFeedback* feedback = cat.GetFeedbackData(food.foodId);
  return feedback ? feedback->score : -1;
}

}  // namespace

void RoomPanelFoodList::OnStart() {
  for (auto& slot : slotz.items()) slot->onReplay = [this](const ItemData& item) { onReplay(item); };
}

void RoomPanelFoodList::SetCatInfo(CatInfo& catInfo) {
  slotz.Fill(catInfo.eatenFoodz, [&](RoomPanelFoodSlot& slot, const EatenFoodInfo& food) {
    slot.SetFoodInfo(food, catInfo);
  });
  std::stable_sort(catInfo.eatenFoodz.begin(), catInfo.eatenFoodz.end(),
                   [&](const EatenFoodInfo& a, const EatenFoodInfo& b) { return ScoreOf(catInfo, a) > ScoreOf(catInfo, b); });
}

}  // namespace lm
