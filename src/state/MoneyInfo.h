#pragma once

#include <cstdint>
#include <tuple>

#include "data/ConstValue.h"
#include "data/FieldList.h"

namespace lm {

// The three currencies as stored. Gold and gems carry the MONEY_JAMMER offset (the balance the
// player sees is the stored amount minus it); hearts carry none. The setters clamp to 0 … the
// same currency of the common table's maxMoney, both ends included; reading returns the stored
// value unchanged, so values read from a save are taken as they stand.
class MoneyInfo {
 public:
  int gold() const { return m_gold; }
  int gem() const { return m_gem; }
  int heart() const { return m_heart; }
  // 64-bit so that `gold() + change` cannot overflow on the way in.
  void setGold(std::int64_t value);
  void setGem(std::int64_t value);
  void setHeart(std::int64_t value);

  // Stored amount minus the offset (64-bit: a damaged save may hold any int32).
  std::int64_t goldBalance() const { return std::int64_t{m_gold} - ConstValue::MONEY_JAMMER; }
  std::int64_t gemBalance() const { return std::int64_t{m_gem} - ConstValue::MONEY_JAMMER; }

  static constexpr auto Fields() {
    return std::tuple{Field("m_gold", &MoneyInfo::m_gold), Field("m_gem", &MoneyInfo::m_gem),
                      Field("m_heart", &MoneyInfo::m_heart)};
  }

 private:
  int m_gold = 0;
  int m_gem = 0;
  int m_heart = 0;
};

}  // namespace lm
