// The clamping setters and the state setter's seed draw.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "data/AchieveData.h"
#include "data/ConstValue.h"
#include "engine/platform/Random.h"
#include "state/AccountInfo.h"
#include "state/StateTest.h"

namespace lm::test {
namespace {

// Cut to 32 bits this value is -1, so a setter that narrowed before clamping would store 0 instead
// of the maximum.
constexpr std::int64_t kHuge = std::numeric_limits<std::int64_t>::max();

class ClampTest : public StateTest {};

TEST_F(ClampTest, MoneyStaysWithinZeroAndTheTableMaximum) {
  // maxMoney of the test tables: gem 9999 + J, gold 99999 + J, heart 999.
  struct Case {
    // Member pointers let one loop cover all three currencies. The setters take 64 bits while the
    // getters return int, so the clamp must come before the narrowing.
    void (MoneyInfo::*set)(std::int64_t);
    int (MoneyInfo::*get)() const;
    std::int64_t value;
    int stored;
  };
  const Case cases[] = {
      {&MoneyInfo::setGold, &MoneyInfo::gold, J + 1000, J + 1000},
      {&MoneyInfo::setGold, &MoneyInfo::gold, 99999 + J, 99999 + J},
      {&MoneyInfo::setGold, &MoneyInfo::gold, 100000 + J, 99999 + J},
      {&MoneyInfo::setGold, &MoneyInfo::gold, -1, 0},
      {&MoneyInfo::setGold, &MoneyInfo::gold, kHuge, 99999 + J},
      {&MoneyInfo::setGem, &MoneyInfo::gem, 10000 + J, 9999 + J},
      {&MoneyInfo::setGem, &MoneyInfo::gem, -kHuge, 0},
      {&MoneyInfo::setHeart, &MoneyInfo::heart, 999, 999},
      {&MoneyInfo::setHeart, &MoneyInfo::heart, 1000, 999},
      {&MoneyInfo::setHeart, &MoneyInfo::heart, -5, 0},
  };
  for (const Case& c : cases) {
    MoneyInfo money;
    (money.*c.set)(c.value);
    EXPECT_EQ((money.*c.get)(), c.stored) << "value " << c.value;
  }
  MoneyInfo broke;
  // 0 is the floor of the stored number, not of the balance: with nothing stored, the balance is 0
  // - J.
  broke.setGold(0);
  EXPECT_EQ(broke.goldBalance(), -J);
  // The maximum is now below the minimum, and zero must win: 10 is cut to -3 and then raised to 0.
  tables.common.maxMoney.heart = -3;  // a damaged table never yields a negative amount
  broke.setHeart(10);
  EXPECT_EQ(broke.heart(), 0);
}

// NaN compares false with everything, so a clamp made of plain comparisons could let it through;
// here it must end as 0.
TEST_F(ClampTest, HungerStaysWithinZeroAndHundred) {
  const struct { float value, stored; } cases[] = {
      {150, 100}, {100, 100}, {42.5f, 42.5f}, {0, 0}, {-3, 0}, {std::nanf(""), 0}, {-INFINITY, 0}};
  for (const auto& c : cases) {
    CatInfo cat;
    cat.setHunger(c.value);
    EXPECT_EQ(cat.hunger(), c.stored) << c.value;
  }
}

TEST_F(ClampTest, AchievementProgressStaysWithinItsTarget) {
  AchieveData data;
  data.targetCount = 10;
  const struct { std::int64_t value; int stored; } cases[] = {{11, 10}, {10, 10}, {3, 3}, {-1, 0}, {kHuge, 10}};
  for (const auto& c : cases) {
    AchieveInfo entry;
    // The target comes from the bound row, so the binding precedes the setter. 11 against a target
    // of 10 stores 10.
    entry.data = &data;
    entry.setAmmount(c.value);
    EXPECT_EQ(entry.ammount(), c.stored) << c.value;
  }
  AchieveInfo unbound;
  // Without a row there is no target to clamp to, and the setter throws rather than store an
  // unchecked number.
  EXPECT_THROW(unbound.setAmmount(1), std::runtime_error);
}

TEST_F(ClampTest, SettingTheStateRedrawsItsSeed) {
  // Draws the two numbers this seed gives, then seeds again so that the setter meets the same
  // sequence. The first setType must take the first number and nothing may draw before it.
  Random::Seed(1234);
  const int first = Random::Range(0, 100);
  const int second = Random::Range(0, 100);
  Random::Seed(1234);
  CatStateInfo state;
  state.setType(CatStateType::Sick);
  EXPECT_EQ(state.type(), CatStateType::Sick);
  EXPECT_EQ(state.posRandomSeed, first);
  state.setType(CatStateType::Sick);  // the same type still redraws
  EXPECT_EQ(state.posRandomSeed, second);
  // Every type from 0 to 13 gets a seed from 0 to 99, and only 3 and 4 count as events.
  for (int t = 0; t <= 13; ++t) {
    state.setType(static_cast<CatStateType>(t));
    EXPECT_GE(state.posRandomSeed, 0);
    EXPECT_LT(state.posRandomSeed, 100);
    EXPECT_EQ(state.isEvent(), t == 3 || t == 4) << t;
  }
}

}  // namespace
}  // namespace lm::test
