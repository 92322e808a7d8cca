// A full round trip of an account that sets every saved field to a value other than its
// default: walks the field lists of the original, the read-back copy and a default record side
// by side, so a field missing from the text, or one the fill leaves at its default, is named.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "data/AchieveData.h"
#include "data/JsonBind.h"
#include "state/AccountInfo.h"
#include "state/StateTables.h"

namespace lm::test {
namespace {

template <class T>
void ExpectSetAndKept(const T& full, const T& read, const T& def, const std::string& path) {
  if constexpr (Record<T>) {
    std::apply(
        [&](const auto&... field) {
          (ExpectSetAndKept(full.*(field.member), read.*(field.member), def.*(field.member),
                            path + "." + std::string(field.name)),
           ...);
        },
        T::Fields());
  } else if constexpr (json::IsVector<T>::value) {
    EXPECT_FALSE(full.empty()) << path << " is left empty";
    ASSERT_EQ(full.size(), read.size()) << path;
    const typename T::value_type fresh{};
    for (std::size_t i = 0; i < full.size(); ++i)
      ExpectSetAndKept(full[i], read[i], fresh, path + "[" + std::to_string(i) + "]");
  } else {
    EXPECT_NE(full, def) << path << " is left at its default";
    EXPECT_EQ(full, read) << path << " is not kept";
  }
}

class RoundTripTest : public StateTest {};

TEST_F(RoundTripTest, EveryFieldSurvivesTheText) {
  AchieveData goal;
  goal.targetCount = 50;
  AccountInfo a;
  a.inCreated = true;
  a.createTick = 639999999999999999;
  a.money.setGold(123456);
  a.money.setGem(100321);
  a.money.setHeart(77);
  a.house.lastRefreshSec = -5;
  CatInfo& cat = a.house.catz.emplace_back();
  cat.id = "Cat_2";
  cat.name = "Sir \"Whiskers\" \\ 猫";
  cat.level = 4;
  cat.exp = {10, 11, 12, 13};
  cat.favorite = {"F1", "F2", "E1", "Cat_1", "Cat_3", 2};
  cat.state.setType(CatStateType::Special2);
  cat.state.posRandomSeed = 99;
  cat.state.sickStateNextSec = 2147483647;
  cat.state.eventId = 31;
  cat.state.eventStateNextSec = -2147483647 - 1;
  cat.state.normalStateNextSec = 8;
  cat.memory = {CatMemoryState::Ready, 4, 9, {1, 2, 3}};
  cat.roomGrade = 5;
  cat.eatenFoodz.push_back({"F1", 3});
  cat.setHunger(33.333332f);
  a.office.jobz.push_back({7, 600});
  a.inven.itemz.push_back({"E1", 2, "Cat_2"});
  a.shop.lastRefreshSec = 3600;
  a.shop.keepIndex = 4;
  a.shop.keepItemID = "F2";
  a.shop.productz.push_back({"P_9", true});
  a.shop.buyOnceProductz = {"pack.once.1", "pack.once.2"};
  AchieveInfo& entry = a.hall.achievez.emplace_back();
  entry.id = 3;
  entry.data = &goal;
  entry.setAmmount(49);
  entry.isEnd = true;
  a.hall.tutorialClearz = {"Room", "Lobby"};
  a.hall.playerName = "Ada";
  LobbyInfo& l = a.lobby;
  l = {2, 40, true, 41, 42, 43, NpcType::HeartBoy, true, 44, {45, 46}, {47, 48}, {49, 50}, {51, 9999}, {}};
  l.peddlerProductz.push_back({"P_3", true});

  const AccountInfo read = AccountInfo::FromJson(a.ToJson());
  ExpectSetAndKept(a, read, AccountInfo(), "account");
  const AccountInfo fromIndented = AccountInfo::FromJson(a.ToIndentedJson());
  ExpectSetAndKept(a, fromIndented, AccountInfo(), "indented");
}

}  // namespace
}  // namespace lm::test
