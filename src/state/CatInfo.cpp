/*
 * Keeps a cat's hunger in range and derives its level-up progress, shown name and item feedback
 * from table rows. RefreshData must bind the index, row and level-up rows first; until then there
 * is no next level and no feedback.
 */
#include "state/CatInfo.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/CatData.h"
#include "data/ConstValue.h"
#include "data/ILoader.h"
#include "data/ItemData.h"
#include "data/LevelUpData.h"
#include "data/Localization.h"
#include "state/Registry.h"
#include "state/StateLookup.h"

namespace lm {

void CatInfo::setHunger(float value) {
  // std::clamp would pass NaN through, so it is caught first.
  m_hunger = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, ConstValue::HUNGER_MAX);
}

void CatInfo::RefreshData(int index, const CatData* data, std::vector<const LevelUpData*> levelUpDataz) {
  m_index = index;
  m_data = data;
  m_levelUpDataz = std::move(levelUpDataz);
}

const LevelUpData* CatInfo::GetNextLevelUpData() const {
  for (const LevelUpData* row : m_levelUpDataz)
    if (row && static_cast<long long>(row->lv) == static_cast<long long>(level) + 1) return row;
  return nullptr;
}

float CatInfo::CalcExpRate(int cur, int need, float& sumRate) {
  if (need == 0) return 0.0f;
  sumRate += 1.0f;
  return std::clamp(static_cast<float>(cur) / static_cast<float>(need), 0.0f, 1.0f);
}

float CatInfo::GetLevelUpRate() const {
  const LevelUpData* next = GetNextLevelUpData();
  if (!next) return 0.0f;
  float sumRate = 0.0f;
  float rate = CalcExpRate(exp.feedCount, next->feedCount, sumRate);
  rate += CalcExpRate(exp.gainHeart, next->gainHeart, sumRate);
  rate += CalcExpRate(exp.talkCount, next->talkCount, sumRate);
  rate += CalcExpRate(exp.walkCount, next->walkCount, sumRate);
  // sumRate counts the required counters. Feed 5 of 10 and talk 4 of 4, with nothing else
  // required, give 1.5 / 2 = 0.75.
  return sumRate == 0.0f ? rate : rate / sumRate;
}

std::string CatInfo::GetCatName() const {
  if (!name.empty()) return name;
  return Localization::GetLocaleText(StateLookup::Bound(m_data, "cat", id).stringGroup.defaultName);
}

const ItemFeedback* CatInfo::GetFeedbackData(const std::string& itemId) const {
  const ItemData* item = LoadableDataExtension::First(Registry::data().item(), itemId);
  // An item's feedback entries follow the cat table's order, so the cat's position selects its
  // entry.
  if (!item || m_index < 0 || static_cast<std::size_t>(m_index) >= item->feedbackz.size()) return nullptr;
  return &item->feedbackz[static_cast<std::size_t>(m_index)];
}

}  // namespace lm
