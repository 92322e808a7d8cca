/*
 * Fills the unlock pop-up for one cat and, on a press, asks the model to raise that cat's level.
 * SetCatInfo must run before a press counts, since it stores the id that OnUnlockRoom passes on
 * and that the overlay reads back through catId. It also sets the button and the guide line from
 * one test, so the guide shows exactly when the button is off.
 */
#include "lobby/LobbyPanelUnlockCat.h"

#include "core/Global.h"
#include "data/CatData.h"
#include "data/LevelUpData.h"
#include "rules/ModelMgr.h"
#include "state/AccountInfo.h"
#include "state/CatInfo.h"
#include "data/Localization.h"
#include "ui/CompositeFormat.h"
#include "ui/ViewExtension.h"
#include "ui/ViewUtil.h"

namespace lm {

void LobbyPanelUnlockCat::OnStart() {
  Close();
  unlockButton->onClick().AddListener([this] { OnUnlockRoom(); });
}

void LobbyPanelUnlockCat::SetCatInfo(const CatInfo& cat) {
  const LevelUpData* next = cat.GetNextLevelUpData();
  // A cat with no next level row gets a default-constructed price instead of a null dereference.
  const CurrencyData price = next ? next->needCurrency : CurrencyData{};
  ViewExtension::SetLocaleText(*gemText, ViewUtil::GetCurrencyText(price.gem));
  ViewExtension::SetLocaleText(*goldText, ViewUtil::GetCurrencyText(price.gold));
  if (const CatData* data = cat.data()) ViewExtension::LoadSprite(*imgCat, ViewUtil::GetSpriteName(*data, CatSpriteTag::Idle));
  const bool able = Global::account().IsEnableLevelUp(cat.id);
  unlockButton->SetInteractable(able);
  guideText->sceneObject()->SetActive(!able);
  if (!able) ViewExtension::SetLocaleText(*guideText, NeedText(price));
  m_id = cat.id;
}

std::string LobbyPanelUnlockCat::NeedText(const MoneyData& price) {
  const MoneyInfo& money = Global::account().money;
  // The text names the full price, not the shortfall: with 200 gold against a price of 600 gold
  // and no gems, only gold is true and the line is given 600.
  const bool gold = money.goldBalance() < price.gold;
  const bool gem = money.gemBalance() < price.gem;
  const std::string goldText = ViewUtil::GetCurrencyText(price.gold);
  const std::string gemText = ViewUtil::GetCurrencyText(price.gem);
  if (gold && gem) return CompositeFormat::Format(ViewUtil::GetLocaleText("UI/LOBBY/NEED_GOLD_GEM"), {goldText, gemText});
  if (gold) return CompositeFormat::Format(ViewUtil::GetLocaleText("UI/LOBBY/NEED_GOLD"), {goldText});
  if (gem) return CompositeFormat::Format(ViewUtil::GetLocaleText("UI/LOBBY/NEED_GEM"), {gemText});
  return Localization::GetLocaleText(LocalePreserveKey::LACK_CURRENCY);
}

void LobbyPanelUnlockCat::OnUnlockRoom() {
  Global::model().LevelUp(m_id);
  // Called without checking that the level rose; the receiver has to look at the cat's level
  // itself.
  onUnlocked();
}

}  // namespace lm
