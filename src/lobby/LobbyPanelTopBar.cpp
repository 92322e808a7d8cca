/*
 * Writes the three balances to the bar: a setter turns its amount into currency text and puts it
 * on its own widget through SetLocaleText.
 */
#include "lobby/LobbyPanelTopBar.h"

#include "ui/ViewExtension.h"
#include "ui/ViewUtil.h"

namespace lm {

void LobbyPanelTopBar::SetGold(std::int64_t gold) { ViewExtension::SetLocaleText(*goldText, ViewUtil::GetCurrencyText(gold)); }

void LobbyPanelTopBar::SetGem(std::int64_t gem) { ViewExtension::SetLocaleText(*gemText, ViewUtil::GetCurrencyText(gem)); }

void LobbyPanelTopBar::SetHeart(std::int64_t heart) {
  ViewExtension::SetLocaleText(*heartText, ViewUtil::GetCurrencyText(heart));
}

}  // namespace lm
