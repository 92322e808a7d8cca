// The account and settings texts: the format against hand-written text, reading rules, and a
// full round trip of an account that sets every field.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "data/AchieveData.h"
#include "data/JsonBind.h"
#include "state/AccountInfo.h"
#include "state/ConfigInfo.h"
#include "state/StateTables.h"

namespace lm::test {
namespace {

// Written by hand from the key lists of the saved format.
constexpr const char* kAccountText =
    R"({"inCreated":true,"createTick":638400000000000001,)"
    R"("money":{"m_gold":101000,"m_gem":100050,"m_heart":7},)"
    R"("house":{"lastRefreshSec":11,"catz":[{"id":"Cat_1","name":"Mimi","level":2,)"
    R"("exp":{"gainHeart":1,"talkCount":2,"walkCount":3,"feedCount":4},)"
    R"("favorite":{"bestFoodId":"Food_1","worstFoodId":"Food_2","bestEquipId":"Fur_1","bestFriendId":"Cat_2","worstFriendId":"","hobbyIndex":1},)"
    R"("state":{"m_type":2,"posRandomSeed":42,"sickStateNextSec":100,"eventId":5,"eventStateNextSec":200,"normalStateNextSec":300},)"
    R"("memory":{"state":1,"memoId":9,"memoNextSec":400,"readMemoz":[3,4]},)"
    R"("roomGrade":3,"eatenFoodz":[{"foodId":"Food_1","feedCount":6}],"m_hunger":57.5}]},)"
    R"("office":{"jobz":[{"id":1,"startSec":12}]},)"
    R"("inven":{"itemz":[{"id":"Fur_1","amount":1,"equipCatId":"Cat_1"}]},)"
    R"("shop":{"lastRefreshSec":13,"keepIndex":-1,"keepItemID":"","productz":[{"id":"P_1","isSoldOut":true}],"buyOnceProductz":["gem_pack_1"]},)"
    R"("hall":{"achievez":[{"id":21,"m_ammount":3,"isEnd":false}],"tutorialClearz":["Intro"],"playerName":"Robin"},)"
    R"("lobby":{"curMileageLv":1,"elapsedMileage":30,"isCatGodOpened":true,"catGodLastSec":14,"catGodNextSec":15,)"
    R"("newsboyLastSec":16,"newsboyLastType":5,"isPedderOpened":false,"peddlerLastSec":17,)"
    R"("butlerSpeak":{"lastSec":18,"seed":19},"catGodSpeak":{"lastSec":20,"seed":21},)"
    R"("peddlerSpeak":{"lastSec":22,"seed":23},"newsboySpeak":{"lastSec":24,"seed":25},)"
    R"("peddlerProductz":[{"id":"P_2","isSoldOut":false}]}})";

class SavedTextTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    achieve.id = 21;
    achieve.targetCount = 10;
  }

  // The account of kAccountText, built through the record interfaces.
  AccountInfo FixtureAccount() const {
    AccountInfo a;
    a.inCreated = true;
    a.createTick = 638400000000000001;
    a.money.setGold(101000);
    a.money.setGem(100050);
    a.money.setHeart(7);
    a.house.lastRefreshSec = 11;
    CatInfo& cat = a.house.catz.emplace_back();
    cat.id = "Cat_1";
    cat.name = "Mimi";
    cat.level = 2;
    cat.exp = {1, 2, 3, 4};
    cat.favorite = {"Food_1", "Food_2", "Fur_1", "Cat_2", "", 1};
    cat.state.setType(CatStateType::Hungry);
    cat.state.posRandomSeed = 42;
    cat.state.sickStateNextSec = 100;
    cat.state.eventId = 5;
    cat.state.eventStateNextSec = 200;
    cat.state.normalStateNextSec = 300;
    cat.memory = {CatMemoryState::Ready, 9, 400, {3, 4}};
    cat.roomGrade = 3;
    cat.eatenFoodz.push_back({"Food_1", 6});
    cat.setHunger(57.5f);
    a.office.jobz.push_back({1, 12});
    a.inven.itemz.push_back({"Fur_1", 1, "Cat_1"});
    a.shop.lastRefreshSec = 13;
    a.shop.productz.push_back({"P_1", true});
    a.shop.buyOnceProductz = {"gem_pack_1"};
    AchieveInfo& entry = a.hall.achievez.emplace_back();
    entry.id = 21;
    entry.data = &achieve;
    entry.setAmmount(3);
    a.hall.tutorialClearz = {"Intro"};
    a.hall.playerName = "Robin";
    LobbyInfo& l = a.lobby;
    l.curMileageLv = 1;
    l.elapsedMileage = 30;
    l.isCatGodOpened = true;
    l.catGodLastSec = 14;
    l.catGodNextSec = 15;
    l.newsboyLastSec = 16;
    l.newsboyLastType = NpcType::GoldBoy;
    l.peddlerLastSec = 17;
    l.butlerSpeak = {18, 19};
    l.catGodSpeak = {20, 21};
    l.peddlerSpeak = {22, 23};
    l.newsboySpeak = {24, 25};
    l.peddlerProductz.push_back({"P_2", false});
    return a;
  }

  AchieveData achieve;
};

TEST_F(SavedTextTest, WritesTheFixtureTextExactly) { EXPECT_EQ(FixtureAccount().ToJson(), kAccountText); }

TEST_F(SavedTextTest, ReadsCompactAndIndentedTextTheSame) {
  std::string spaced = kAccountText;  // another writer's layout: breaks and indents between tokens
  for (std::size_t pos = 0; (pos = spaced.find(",\"", pos)) != std::string::npos; pos += 5)
    spaced.replace(pos, 1, ",\n   ");
  for (const std::string& text : {std::string(kAccountText), spaced, FixtureAccount().ToIndentedJson()}) {
    const AccountInfo read = AccountInfo::FromJson(text);
    EXPECT_EQ(read.ToJson(), kAccountText);
    EXPECT_EQ(read.createTick, 638400000000000001);  // beyond double precision: read as an integer
    ASSERT_EQ(read.house.catz.size(), 1u);
    EXPECT_EQ(read.house.catz[0].state.type(), CatStateType::Hungry);
    EXPECT_FLOAT_EQ(read.house.catz[0].hunger(), 57.5f);
  }
  EXPECT_NE(FixtureAccount().ToIndentedJson().find('\n'), std::string::npos);
}

TEST_F(SavedTextTest, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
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
  AccountInfo a = FixtureAccount();
  a.shop.keepItemID = "Food_1";
  a.shop.keepItemID.clear();
  EXPECT_NE(a.ToJson().find(R"("keepItemID":"")"), std::string::npos);
  const AccountInfo read = AccountInfo::FromJson(R"({"money":{"m_gold":-7,"m_heart":2147483647},"house":{"catz":[{"m_hunger":150}]}})");
  EXPECT_EQ(read.money.gold(), -7);
  EXPECT_EQ(read.money.heart(), 2147483647);
  EXPECT_FLOAT_EQ(read.house.catz[0].hunger(), 150.0f);
}

TEST_F(SavedTextTest, DamagedTextThrows) {
  for (const char* text : {"", "not json", "[]", R"({"money":{"m_gold":"lots"}})", R"({"createTick":1.5})",
                           R"({"money":{"m_gold":4294967296}})", R"({"house":{"catz":{}}})", R"({"inCreated":1})"}) {
    EXPECT_THROW(AccountInfo::FromJson(text), JsonError) << text;
  }
}

TEST_F(SavedTextTest, HungerRoundTripsEveryFloat) {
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
  EXPECT_EQ(c.ToJson(), R"({"localeType":4,"useBgm":false,"useSfx":true,"skipTutorial":true})");
  const ConfigInfo read = ConfigInfo::FromJson("{\n  \"localeType\": 2,\n  \"useSfx\": false\n}");
  EXPECT_EQ(read.localeType, LocaleType::Japanese);
  EXPECT_TRUE(read.useBgm);
  EXPECT_FALSE(read.useSfx);
  EXPECT_THROW(ConfigInfo::FromJson(R"({"useBgm":"yes"})"), JsonError);
}

}  // namespace
}  // namespace lm::test
