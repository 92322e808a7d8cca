#include "room/lists/RoomPanelFoodList.h"

#include <algorithm>
#include <vector>

#include "core/Global.h"
#include "data/ILoader.h"
#include "data/LoadableDataExtension.h"
#include "room/lists/UnknownIds.h"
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

// A damaged account may list thousands of foods the table lacks: the first few of them get a row,
// so drawing the list stays as cheap as for a real one.
void RoomPanelFoodList::SetCatInfo(CatInfo& catInfo) {
  UnknownIds unknown;
  std::vector<const EatenFoodInfo*> shown;
  shown.reserve(catInfo.eatenFoodz.size());
  for (const EatenFoodInfo& food : catInfo.eatenFoodz) {
    const bool known = LoadableDataExtension::First(Global::data().item(), food.foodId) != nullptr;
    if (!known) unknown.Add("[" + food.foodId + "]");
    if (known || unknown.count() <= UnknownIds::kNamed) shown.push_back(&food);
  }
  unknown.Report("Food list: cat " + catInfo.id + " has eaten foods the item table lacks");
  slotz.Fill(shown, [&](RoomPanelFoodSlot& slot, const EatenFoodInfo* food) {
    slot.SetFoodInfo(*food, catInfo);
  });
  std::stable_sort(catInfo.eatenFoodz.begin(), catInfo.eatenFoodz.end(),
                   [&](const EatenFoodInfo& a, const EatenFoodInfo& b) { return ScoreOf(catInfo, a) > ScoreOf(catInfo, b); });
}

}  // namespace lm
