/*
 * Fills the level-up sheet for one cat, setting its progress and the account's balances against
 * the next level's data. SetCatInfo remembers the cat and picks one of two fills: ShowNext while a
 * next level exists, ShowMaxLevel otherwise. Both set the same rows, button and markers, so a
 * sheet reused for another cat keeps no marker from the one before.
 */
#include "room/RoomPanelLevelUp.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/Global.h"
#include "data/LevelUpData.h"
#include "data/LocalePreserveKey.h"
#include "state/AccountInfo.h"
#include "state/CatInfo.h"
#include "ui/CompositeFormat.h"
#include "ui/ViewExtension.h"
#include "ui/ViewUtil.h"

namespace lm {
namespace {

// Amounts shown in the sheet: a balance beyond the int range shows as the largest int.
int Clamped(std::int64_t v) {
  // The clamp runs in 64 bits before the narrowing cast: 3,000,000,000 becomes 2,147,483,647
  // instead of wrapping to a negative number.
  return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void RoomPanelLevelUp::OnStart() {
  levelUpBtn->onClick().AddListener([this] {
    // The cat is looked up at the press, so this one listener serves whichever cat was set last;
    // before the first SetCatInfo a press does nothing.
    if (m_catInfo) openLevelUp(*m_catInfo);
  });
}

void RoomPanelLevelUp::SetCatInfo(const CatInfo& cat) {
  // Only the address is kept, so the cat must stay alive until another one is set.
  m_catInfo = &cat;
  if (const LevelUpData* next = cat.GetNextLevelUpData()) ShowNext(cat, *next);
  else ShowMaxLevel();
}

void RoomPanelLevelUp::ShowNext(const CatInfo& cat, const LevelUpData& next) {
  const AccountInfo& account = Global::account();
  gold->SetValue(Clamped(account.money.goldBalance()), next.needCurrency.gold);
  gem->SetValue(Clamped(account.money.gemBalance()), next.needCurrency.gem);
  gainHeart->SetValue(cat.exp.gainHeart, next.gainHeart);
  talkCount->SetValue(cat.exp.talkCount, next.talkCount);
  walkCount->SetValue(cat.exp.walkCount, next.walkCount);
  feedCount->SetValue(cat.exp.feedCount, next.feedCount);
  ViewExtension::LoadText(*expText, LocalePreserveKey::EXP_FORMAT, {FormatArg(ViewUtil::GetRateText(cat.GetLevelUpRate()))});
  needItemz.Fill(next.needCurrency.itemz, [](PanelNeedItem& row, const ItemAmountData& need) { row.SetItemData(need); });
  const bool enabled = account.IsEnableLevelUp(cat.id);
  levelUpBtn->sceneObject()->SetActive(enabled);
  levelUpAleart->SetActive(enabled);
  finishExpObj->SetActive(account.HasExp(cat.exp, next));
  finishItemObj->SetActive(account.HasItemz(next.needCurrency.itemz));
  maxLevelObj->SetActive(false);
}

void RoomPanelLevelUp::ShowMaxLevel() {
  // A need of 0 makes each row blank both its texts.
  for (RoomPanelLevelUpNeedz* row : {gold.get(), gem.get(), gainHeart.get(), talkCount.get(), walkCount.get(), feedCount.get()})
    row->SetValue(0, 0);
  ViewExtension::LoadText(*expText, LocalePreserveKey::EXP_FORMAT, {FormatArg(0)});
  needItemz.Resize(0);
  levelUpBtn->sceneObject()->SetActive(false);
  levelUpAleart->SetActive(false);
  finishExpObj->SetActive(false);
  finishItemObj->SetActive(false);
  maxLevelObj->SetActive(true);
}

}  // namespace lm
