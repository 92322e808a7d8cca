// A full round trip of an account that sets every saved field to a value other than its
// default: walks the field lists of the original, the read-back copy and a default record side
// by side, so a field missing from the text, or one the fill leaves at its default, is named.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "data/AchieveData.h"
#include "data/JsonBind.h"
#include "state/AccountFixture.h"
#include "state/AccountInfo.h"
#include "state/StateTest.h"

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
  // The fixture account, with the fields it leaves at their defaults set and a few values that
  // are hard to carry: quotes, backslashes and non-ASCII text, the int32 ends, a long float.
  AccountInfo a = FixtureAccount(goal);
  CatInfo& cat = a.house.catz.at(0);
  cat.name = "Sir \"Whiskers\" \\ 猫";
  cat.favorite.worstFriendId = "Cat_3";
  cat.state.sickStateNextSec = 2147483647;
  cat.state.eventStateNextSec = -2147483647 - 1;
  cat.setHunger(33.333332f);
  a.createTick = 639999999999999999;
  a.house.lastRefreshSec = -5;
  a.shop.keepIndex = 4;
  a.shop.keepItemID = "Food_2";
  a.shop.buyOnceProductz.push_back("pack.once.2");
  a.shop.grantedTransactionz.push_back("tx-2");
  a.hall.achievez.at(0).setAmmount(49);
  a.hall.achievez.at(0).isEnd = true;
  a.lobby.isPedderOpened = true;
  a.lobby.peddlerProductz.at(0).isSoldOut = true;

  const AccountInfo read = AccountInfo::FromJson(a.ToJson());
  ExpectSetAndKept(a, read, AccountInfo(), "account");
  const AccountInfo fromIndented = AccountInfo::FromJson(a.ToIndentedJson());
  ExpectSetAndKept(a, fromIndented, AccountInfo(), "indented");
}

}  // namespace
}  // namespace lm::test
