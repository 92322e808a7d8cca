// The account's invariants: a set-up account keeps them; each kind of broken field is named.

#include <gtest/gtest.h>

#include <functional>

#include "data/ConstValue.h"
#include "state/AccountInfo.h"
#include "state/AccountInvariants.h"
#include "state/StateTest.h"

namespace lm::test {
namespace {

// Fills the tables with just enough rows for a complete account and builds that account in
// Valid(). The limits are kept small so that a case can step one past them. GoogleTest makes a new
// fixture for each test, so a change to the tables or the account does not reach the next one.
class AccountInvariantsTest : public StateTest {
 protected:
  AccountInvariantsTest() {
    // Only Cat_1 gets steps, so its levels end at 3 while Cat_2 has to stay at level 1; the level
    // cases use both limits.
    for (int lv : {2, 3}) {
      LevelUpData& step = tables.levelUps.emplace_back();
      step.groupId = "Cat_1";
      step.lv = lv;
    }
    // Two hobbies make 0 and 1 the valid indexes for this cat, and 2 the first one past the end.
    tables.cats[0].stringGroup.hobbyz = {"HOBBY/1", "HOBBY/2"};
    tables.AddItem("kibble", ItemType::Food, ItemUseType::Food);
    // Both pieces are wallpapers, so they need separate rooms; the "two wallpapers" case moves the
    // second one in with the first.
    tables.AddItem("paper_a", ItemType::Furniture, ItemUseType::None, ItemEquipType::Wallpaper);
    tables.AddItem("paper_b", ItemType::Furniture, ItemUseType::None, ItemEquipType::Wallpaper);
    tables.products.push_back(MemoryTables::MakeProduct("p1", "kibble", ProductSlotType::PeddlerFood, 10));
    tables.jobs.emplace_back().id = 7;
    tables.achieves.push_back(MemoryTables::MakeAchieve(1, AchieveTargetType::G_FinishJob, 5));
  }

  // A set-up account that keeps every invariant.
  AccountInfo Valid() {
    // The account returned points into tables.achieves, so add no achievement rows while it is in
    // use.
    AccountInfo a;
    a.inCreated = true;
    a.money.setGold(J + 100);
    // A stored value of exactly J is a balance of zero, the lowest allowed; the broken gold case
    // stores J - 1, a balance of -1.
    a.money.setGem(J);
    a.money.setHeart(5);
    for (const char* id : {"Cat_1", "Cat_2"}) {
      CatInfo& cat = a.house.catz.emplace_back();
      cat.id = id;
      cat.level = 1;
    }
    a.house.catz[0].favorite.hobbyIndex = 1;
    a.house.catz[0].eatenFoodz.push_back({"kibble", 2});
    for (const char* id : {"kibble", "paper_a", "paper_b"}) a.inven.itemz.push_back({id, 1, ""});
    a.inven.itemz[1].equipCatId = "Cat_1";
    a.inven.itemz[2].equipCatId = "Cat_2";
    a.office.jobz.assign(ConstValue::OFFICE_JOB_COUNT, JobInfo{7, 0});
    // Every slot holds the same product, so repeats must count as valid. The peddler gets a copy
    // of the list and with it the same required length, which the "short peddler" case cuts from 9
    // to 8.
    a.shop.productz.assign(ConstValue::SHOP_PRODUCT_COUNT, ProductInfo{});
    for (ProductInfo& p : a.shop.productz) p.id = "p1";
    a.lobby.peddlerProductz = a.shop.productz;
    AchieveInfo& achieve = a.hall.achievez.emplace_back();
    achieve.id = 1;
    achieve.data = &tables.achieves.back();
    achieve.setAmmount(5);
    // Two characters but six bytes in UTF-8: the length rule counts bytes, as the 17-byte case
    // shows.
    a.hall.playerName = "小雪";
    return a;
  }
};

TEST_F(AccountInvariantsTest, ASetUpAccountKeepsThemAll) {
  // Comparing with an empty list, not just testing for emptiness, prints the violations when the
  // test fails.
  EXPECT_EQ(AccountInvariants::Violations(Valid(), tables), std::vector<std::string>{});
}

// Reselling a placed piece leaves it in its room with amount 0 (bought back, it stands there again).
TEST_F(AccountInvariantsTest, AResoldPieceThatKeepsItsRoomIsAllowed) {
  AccountInfo a = Valid();
  // Guards the premise: if Valid() stopped placing this piece, amount 0 would no longer test a
  // resold piece that keeps its room.
  ASSERT_FALSE(a.inven.itemz[1].equipCatId.empty());
  a.inven.itemz[1].amount = 0;
  EXPECT_EQ(AccountInvariants::Violations(a, tables), std::vector<std::string>{});
}

// One way to spoil a valid account. breakIt must cause exactly one violation, so a change that
// would upset a second rule has to clear the way first, as Unplaced does.
struct BrokenCase {
  const char* what;
  std::function<void(AccountInfo&)> breakIt;
  const char* named;  // a part of the one violation reported
};

// Takes WithParamInterface rather than TestWithParam because the fixture already derives from the
// GoogleTest base class, which TestWithParam would bring in a second time.
class BrokenAccount : public AccountInvariantsTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenAccount, TheOneBrokenFieldIsNamed) {
  AccountInfo a = Valid();
  GetParam().breakIt(a);
  const std::vector<std::string> v = AccountInvariants::Violations(a, tables);
  // Asserts rather than expects, since v[0] below must not be read from an empty list. The exact
  // count also catches a check that reports one fault twice or blames a sound field.
  ASSERT_EQ(v.size(), 1u) << GetParam().what << ": " << (v.empty() ? "" : v[0]);
  EXPECT_NE(v[0].find(GetParam().named), std::string::npos) << v[0];
}

CatInfo& First(AccountInfo& a) { return a.house.catz[0]; }
// The account with no furniture placed, so that a cat may change without a room's piece.
AccountInfo& Unplaced(AccountInfo& a) {
  // Without this, renaming Cat_1 to Cat_9 would leave paper_a in the room of a cat not in the
  // house, a second violation beside the unknown id.
  for (ItemSlotInfo& slot : a.inven.itemz) slot.equipCatId.clear();
  return a;
}

// Many cases sit just past a limit: level 4 of 3, keepIndex 9 with slots 0 to 8, seed 10000 over
// 9999. Others rely on a default in Valid(), such as the talk and the ready memo, whose ids are
// still 0. In the cut name the first three bytes form a whole character and the last one opens
// another that never ends. The C1 name is well-formed UTF-8, so only the control rule can report
// it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenAccount,
    ::testing::Values(
        BrokenCase{"a gold balance below zero", [](AccountInfo& a) { a.money.setGold(J - 1); }, "money.m_gold"},
        BrokenCase{"a cat the table lacks", [](AccountInfo& a) { First(Unplaced(a)).id = "Cat_9"; }, "\"Cat_9\" is not in the cat table"},
        BrokenCase{"a cat twice", [](AccountInfo& a) { Unplaced(a).house.catz[1].id = "Cat_1"; }, "twice"},
        BrokenCase{"a level past the cat's steps", [](AccountInfo& a) { First(a).level = 4; }, "catz[0].level 4 outside 0 … 3"},
        BrokenCase{"a cat without steps past level 1", [](AccountInfo& a) { a.house.catz[1].level = 2; }, "catz[1].level"},
        BrokenCase{"a hobby past the cat's hobbies", [](AccountInfo& a) { First(a).favorite.hobbyIndex = 2; }, "hobbyIndex 2"},
        BrokenCase{"a hobby for a cat without any", [](AccountInfo& a) { a.house.catz[1].favorite.hobbyIndex = 1; }, "hobbyIndex 1"},
        BrokenCase{"an unknown best food", [](AccountInfo& a) { First(a).favorite.bestFoodId = "cake"; }, "bestFoodId"},
        BrokenCase{"a talk with no event", [](AccountInfo& a) { First(a).state.setType(CatStateType::Talk); }, "event 0"},
        BrokenCase{"a ready memo the table lacks",
                   [](AccountInfo& a) { First(a).memory.state = CatMemoryState::Ready; }, "memo 0"},
        BrokenCase{"a meal of nothing", [](AccountInfo& a) { First(a).eatenFoodz[0].feedCount = 0; }, "0 times"},
        BrokenCase{"an unknown item", [](AccountInfo& a) { a.inven.itemz[0].id = "cake"; }, "\"cake\" is not in the item table"},
        BrokenCase{"a negative amount", [](AccountInfo& a) { a.inven.itemz[0].amount = -1; }, "amount -1"},
        BrokenCase{"furniture in the room of a cat not in the house",
                   [](AccountInfo& a) { a.house.catz.pop_back(); }, "not in the house"},
        BrokenCase{"two wallpapers in one room", [](AccountInfo& a) { a.inven.itemz[2].equipCatId = "Cat_1"; }, "two pieces"},
        BrokenCase{"an unknown shop product", [](AccountInfo& a) { a.shop.productz[3].id = "p9"; }, "shop.productz: product \"p9\""},
        BrokenCase{"a short peddler", [](AccountInfo& a) { a.lobby.peddlerProductz.pop_back(); }, "8 products, not 9"},
        BrokenCase{"a kept slot past the shop", [](AccountInfo& a) { a.shop.keepIndex = 9; }, "keepIndex"},
        BrokenCase{"an unknown job", [](AccountInfo& a) { a.office.jobz[4].id = 8; }, "job 8"},
        BrokenCase{"an unknown achievement", [](AccountInfo& a) { a.hall.achievez[0].id = 2; }, "achievement 2"},
        BrokenCase{"a newsboy that is no newsboy", [](AccountInfo& a) { a.lobby.newsboyLastType = NpcType::Peddler; }, "newsboyLastType 3"},
        BrokenCase{"a mileage step past the track", [](AccountInfo& a) { a.lobby.curMileageLv = 1; }, "curMileageLv"},
        BrokenCase{"a line seed past 9999", [](AccountInfo& a) { a.lobby.catGodSpeak.seed = 10000; }, "catGodSpeak.seed"},
        BrokenCase{"a name of 17 bytes", [](AccountInfo& a) { a.hall.playerName = "ABCDEFGHIJKLMNOPQ"; }, "17 bytes"},
        BrokenCase{"a name cut inside a character",
                   [](AccountInfo& a) { First(a).name = "\xE5\xB0\x8F\xE9"; }, "catz[0].name is not well-formed"},
        BrokenCase{"a name with a C1 control", [](AccountInfo& a) { a.hall.playerName = "a\xC2\x85"; }, "control"},
        BrokenCase{"an account never set up", [](AccountInfo& a) { a.inCreated = false; }, "not set up"}));

}  // namespace
}  // namespace lm::test
