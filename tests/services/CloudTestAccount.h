#pragma once

// The tables and the account the cloud tests share: one cat with two hobbies and level-up steps
// to level 3, and a set-up account whose first cat is that cat.

#include "data/ConstValue.h"
#include "state/AccountInfo.h"
#include "state/CatInfo.h"
#include "support/MemoryTables.h"

namespace lm::test {

inline constexpr int kJammer = ConstValue::MONEY_JAMMER;

inline void AddCloudTables(MemoryTables& tables) {
  tables.common.maxMoney = MoneyData{9999 + kJammer, 99999 + kJammer, 999};  // gems, gold, hearts
  CatData cat;
  cat.id = "Cat_1";
  cat.stringGroup.defaultName = "CAT/NAME/1";
  cat.stringGroup.hobbyz = {"HOBBY/1", "HOBBY/2"};
  tables.cats.push_back(cat);
  for (int lv : {2, 3}) {
    LevelUpData step;
    step.groupId = "Cat_1";
    step.lv = lv;
    tables.levelUps.push_back(step);
  }
}

inline AccountInfo CloudAccount(int goldBalance, const std::string& catName, const std::string& player) {
  AccountInfo account;
  account.inCreated = true;
  account.money.setGold(std::int64_t{goldBalance} + kJammer);
  account.money.setGem(std::int64_t{30} + kJammer);
  account.money.setHeart(40);
  CatInfo cat;
  cat.id = "Cat_1";
  cat.name = catName;
  cat.level = 2;
  cat.favorite.hobbyIndex = 1;
  account.house.catz.push_back(cat);
  account.hall.playerName = player;
  return account;
}

}  // namespace lm::test
