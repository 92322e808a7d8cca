#include "room/lists/RoomPanelFoodList.h"

#include <algorithm>

#include "core/Global.h"
#include "data/ILoader.h"
#include "data/LoadableDataExtension.h"
#include "engine/platform/DevLog.h"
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

void RoomPanelFoodList::SetCatInfo(CatInfo& catInfo) {
  UnknownIds unknown;
  for (const EatenFoodInfo& food : catInfo.eatenFoodz)
    if (!LoadableDataExtension::First(Global::data().item(), food.foodId))
      unknown.Add("[" + food.foodId + "]");
  unknown.Report("Food list: cat " + catInfo.id + " has eaten foods the item table lacks");
  slotz.Fill(catInfo.eatenFoodz, [&](RoomPanelFoodSlot& slot, const EatenFoodInfo& food) {
    slot.onReplay = [this](const ItemData& item) {
      if (onReplay) onReplay(item);
      else DevLog::Error("Food list: no food dialog to replay [" + item.id + "]");
    };
    slot.SetFoodInfo(food, catInfo);
  });
  std::stable_sort(catInfo.eatenFoodz.begin(), catInfo.eatenFoodz.end(),
                   [&](const EatenFoodInfo& a, const EatenFoodInfo& b) { return ScoreOf(catInfo, a) > ScoreOf(catInfo, b); });
}

}  // namespace lm
