// The account and settings texts: the format against hand-written text and the reading rules.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "data/AchieveData.h"
#include "data/JsonBind.h"
#include "state/AccountInfo.h"
#include "state/AccountFixture.h"
#include "state/ConfigInfo.h"
#include "state/StateTest.h"

namespace lm::test {
namespace {

// Supplies the achievement row that FixtureAccount needs, with the id and target set before each
// test.
class SavedTextTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    achieve.id = 21;
    achieve.targetCount = 10;
  }

  AchieveData achieve;
};

// Comparing whole texts also pins the order of the fields and the spacing, which reading the text
// back would not show.
TEST_F(SavedTextTest, WritesTheFixtureTextExactly) { EXPECT_EQ(FixtureAccount(achieve).ToJson(), kAccountText); }

TEST_F(SavedTextTest, ReadsCompactAndIndentedTextTheSame) {
  std::string spaced = kAccountText;  // another writer's layout: breaks and indents between tokens
  // Each comma before a quote becomes five characters: the comma, a line break and three spaces.
  // Moving on by 5 therefore lands on the quote after them.
  for (std::size_t pos = 0; (pos = spaced.find(",\"", pos)) != std::string::npos; pos += 5)
    spaced.replace(pos, 1, ",\n   ");
  for (const std::string& text : {std::string(kAccountText), spaced, FixtureAccount(achieve).ToIndentedJson()}) {
    const AccountInfo read = AccountInfo::FromJson(text);
    EXPECT_EQ(read.ToJson(), kAccountText);
    EXPECT_EQ(read.createTick, 638400000000000001);  // beyond double precision: read as an integer
    ASSERT_EQ(read.house.catz.size(), 1u);
    EXPECT_EQ(read.house.catz[0].state.type(), CatStateType::Hungry);
    EXPECT_FLOAT_EQ(read.house.catz[0].hunger(), 57.5f);
  }
  // Makes sure that the indented text really has line breaks; otherwise the loop would have read
  // the compact layout twice.
  EXPECT_NE(FixtureAccount(achieve).ToIndentedJson().find('\n'), std::string::npos);
}

TEST_F(SavedTextTest, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
  // The unknown key holds nested values that have to be skipped whole, and a null leaves the name
  // at its default. The cat gives just an id, so its other fields keep their defaults too.
  const AccountInfo a = AccountInfo::FromJson(
      R"({"inCreated":true,"bogus":[1,{"x":2}],"money":{"m_gold":5,"M_GEM":9,"extra":1},)"
      R"("house":{"catz":[{"id":"Cat_1"}]},"hall":{"playerName":null}})");
  EXPECT_TRUE(a.inCreated);
  EXPECT_EQ(a.money.gold(), 5);
  EXPECT_EQ(a.money.gem(), 0);  // names are exact: "M_GEM" is not m_gem
  EXPECT_EQ(a.shop.keepIndex, -1);
  EXPECT_EQ(a.hall.playerName, "");
  EXPECT_TRUE(a.lobby.peddlerProductz.empty());
  EXPECT_EQ(a.lobby.newsboyLastType, NpcType::None);
  EXPECT_FALSE(a.lobby.isCatGodOpened);
  ASSERT_EQ(a.house.catz.size(), 1u);
  EXPECT_EQ(a.house.catz[0].state.type(), CatStateType::Idle);
  EXPECT_EQ(a.house.catz[0].memory.state, CatMemoryState::Wait);
}

TEST_F(SavedTextTest, ClearedStringIsWrittenEmptyAndOutOfRangeValuesStand) {
  AccountInfo a = FixtureAccount(achieve);
  // Set first and then cleared, to show that an emptied string is still written as a key with ""
  // and not left out.
  a.shop.keepItemID = "Food_1";
  a.shop.keepItemID.clear();
  EXPECT_NE(a.ToJson().find(R"("keepItemID":"")"), std::string::npos);
  // Numbers that fit their type are taken as they are: a negative balance and a hunger above 100
  // are not clamped on reading.
  const AccountInfo read = AccountInfo::FromJson(R"({"money":{"m_gold":-7,"m_heart":2147483647},"house":{"catz":[{"m_hunger":150}]}})");
  EXPECT_EQ(read.money.gold(), -7);
  EXPECT_EQ(read.money.heart(), 2147483647);
  EXPECT_FLOAT_EQ(read.house.catz[0].hunger(), 150.0f);
}

TEST_F(SavedTextTest, DamagedTextThrows) {
  // Covers broken JSON, wrong kinds of value, a fraction for an integer, and 4294967296, which is
  // 2^32 and does not fit 32 bits. Unlike plain numbers, enum values outside the defined ones are
  // refused.
  for (const char* text : {"", "not json", "[]", R"({"money":{"m_gold":"lots"}})", R"({"createTick":1.5})",
                           R"({"money":{"m_gold":4294967296}})", R"({"house":{"catz":{}}})", R"({"inCreated":1})",
                           R"({"house":{"catz":[{"state":{"m_type":14}}]}})", R"({"house":{"catz":[{"memory":{"state":2}}]}})",
                           R"({"lobby":{"newsboyLastType":-1}})"}) {
    EXPECT_THROW(AccountInfo::FromJson(text), JsonError) << text;
  }
}

TEST_F(SavedTextTest, HungerRoundTripsEveryFloat) {
  // Includes the largest float below 80, which would read back as 80 if too few digits were
  // written. The comparison is exact for that reason.
  const float values[] = {0.1f, 1.0f / 3.0f, 99.99999f, 1e-30f, std::nextafter(80.0f, 0.0f), 100.0f, 0.0f};
  for (float v : values) {
    AccountInfo a;
    a.house.catz.emplace_back().setHunger(v);
    const AccountInfo read = AccountInfo::FromJson(a.ToJson());
    EXPECT_EQ(read.house.catz[0].hunger(), v) << a.ToJson();
  }
}

TEST_F(SavedTextTest, SettingsText) {
  ConfigInfo c;
  c.localeType = LocaleType::S_Chinese;
  c.useBgm = false;
  c.skipTutorial = true;
  // Enums are written as numbers, and useSfx appears although it was left at its default.
  EXPECT_EQ(c.ToJson(), R"({"localeType":4,"useBgm":false,"useSfx":true,"skipTutorial":true})");
  // The two keys left out here keep their defaults, which is why useBgm is expected to be true.
  const ConfigInfo read = ConfigInfo::FromJson("{\n  \"localeType\": 2,\n  \"useSfx\": false\n}");
  EXPECT_EQ(read.localeType, LocaleType::Japanese);
  EXPECT_TRUE(read.useBgm);
  EXPECT_FALSE(read.useSfx);
  EXPECT_THROW(ConfigInfo::FromJson(R"({"useBgm":"yes"})"), JsonError);
}

}  // namespace
}  // namespace lm::test
