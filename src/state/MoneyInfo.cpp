/*
 * Clamps each currency to its cap, read from the common table on every set, so the setters throw
 * while the registry has no tables.
 */
#include "state/MoneyInfo.h"

#include "data/ILoader.h"
#include "state/Registry.h"
#include "state/StateClamp.h"

namespace lm {
namespace {

const MoneyData& MaxMoney() { return Registry::data().commonTable().maxMoney; }

}  // namespace

// The cap limits the stored amount, offset included, not the visible balance.
void MoneyInfo::setGold(std::int64_t value) { m_gold = StateClamp::ZeroTo(value, MaxMoney().gold); }
void MoneyInfo::setGem(std::int64_t value) { m_gem = StateClamp::ZeroTo(value, MaxMoney().gem); }
void MoneyInfo::setHeart(std::int64_t value) { m_heart = StateClamp::ZeroTo(value, MaxMoney().heart); }

}  // namespace lm
