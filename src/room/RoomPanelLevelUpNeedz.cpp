/*
 * Draws one current/needed pair of the level-up sheet, or blanks it when nothing is needed.
 */
#include "room/RoomPanelLevelUpNeedz.h"

#include <algorithm>
#include <string>

#include "data/LocalePreserveKey.h"
#include "ui/ViewExtension.h"
#include "ui/ViewUtil.h"

namespace lm {

void RoomPanelLevelUpNeedz::SetValue(int cur, int need) {
  if (need <= 0) {
    ViewExtension::LoadText(*curText, LocalePreserveKey::EMPTY_STRING);
    ViewExtension::LoadText(*needText, LocalePreserveKey::EMPTY_STRING);
    return;
  }
  // Here need is at least 1, so the bounds are in order. With need 10, a current 14 shows as 10
  // and counts as reached; -3 shows as 0.
  const int shown = std::clamp(cur, 0, need);
  curText->SetText(ViewUtil::GetCurrencyText(shown));
  curText->SetColor(ViewUtil::GetUsableColor(shown == need));
  needText->SetText(ViewUtil::GetCurrencyText(need));
}

}  // namespace lm
