/*
 * Shows the next level with its price, and on the tap runs the level-up rule and reports a success
 * through onLevelledUp.
 */
#include "room/dialogs/RoomConfirmLevelUp.h"

#include <string>

#include "core/Global.h"
#include "data/LevelUpData.h"
#include "rules/ModelMgr.h"
#include "state/AccountInfo.h"
#include "ui/ViewExtension.h"
#include "ui/ViewUtil.h"

namespace lm {

void RoomConfirmLevelUp::OnOpen() {
  ViewExtension::SetLocaleText(*lvText, std::to_string(arg().level + 1));
  const LevelUpData* next = arg().GetNextLevelUpData();
  const CurrencyData price = next ? next->needCurrency : CurrencyData{};
  ShowPrice(*goldPlate, *goldText, price.gold);
  ShowPrice(*gemPlate, *gemText, price.gem);
  ShowPrice(*heartPlate, *heartText, price.heart);
}

void RoomConfirmLevelUp::ShowPrice(SceneObject& plate, Text& text, int amount) {
  // A currency that costs nothing loses its whole plate, so its old text need not be cleared.
  plate.SetActive(amount > 0);
  if (amount > 0) ViewExtension::SetLocaleText(text, ViewUtil::GetCurrencyText(amount));
}

void RoomConfirmLevelUp::OnClick() {
  // Id and level are copied before the rule runs, so the old level is still there to compare with.
  const std::string catId = arg().id;
  const int before = arg().level;
  Global::model().LevelUp(catId);
  // The account's own list tells the outcome: from level 4, a cat now at 5 is reported, one still
  // at 4 is not.
  for (const CatInfo& cat : Global::account().house.catz)
    if (cat.id == catId && cat.level > before) onLevelledUp(cat);
}

}  // namespace lm
