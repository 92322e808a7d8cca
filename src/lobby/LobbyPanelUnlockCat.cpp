#include "lobby/LobbyPanelUnlockCat.h"

#include "core/Global.h"
#include "data/CatData.h"
#include "data/LevelUpData.h"
#include "rules/ModelMgr.h"
#include "state/AccountInfo.h"
#include "state/CatInfo.h"
#include "ui/ViewExtension.h"
#include "ui/ViewUtil.h"

namespace lm {

void LobbyPanelUnlockCat::OnStart() {
  Close();
  unlockButton->onClick().AddListener([this] { OnUnlockRoom(); });
}

void LobbyPanelUnlockCat::SetCatInfo(const CatInfo& cat) {
  const LevelUpData* next = cat.GetNextLevelUpData();
  const CurrencyData price = next ? next->needCurrency : CurrencyData{};
  ViewExtension::SetLocaleText(*gemText, ViewUtil::GetCurrencyText(price.gem));
  ViewExtension::SetLocaleText(*goldText, ViewUtil::GetCurrencyText(price.gold));
  if (const CatData* data = cat.data()) ViewExtension::LoadSprite(*imgCat, ViewUtil::GetSpriteName(*data, CatSpriteTag::Idle));
  unlockButton->SetInteractable(Global::account().IsEnableLevelUp(cat.id));
  m_id = cat.id;
}

void LobbyPanelUnlockCat::OnUnlockRoom() {
  Global::model().LevelUp(m_id);
  onUnlocked();
}

}  // namespace lm
