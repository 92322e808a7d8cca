// Wallet, achievements, mileage and tutorial marks.

#include <climits>
#include <functional>
#include <map>

#include "rules/support_wallet_World.h"

namespace lm::test {
namespace {

using T = AchieveTargetType;

// One achievement per counter the wallet feeds, each able to take any amount.
class WalletTest : public WalletWorld {
 protected:
  // The rows are pushed before Bind, which ties the account to them. The target of 1'000'000
  // leaves room for the ordinary amounts, and the extreme case fills it.
  WalletTest() {
    int id = 1;
    for (T t : {T::G_GainGold, T::G_UseGold, T::G_GainGem, T::G_UseGem, T::G_UseHeart, T::C_GainHeart})
      tables.achieves.push_back(MemoryTables::MakeAchieve(id++, t, 1'000'000));
    Bind();
  }
  // Zero counters are left out, so an empty map means nothing was counted and a wrongly fed
  // counter shows up as an extra entry. Keying by target type loses nothing, as this fixture has
  // one achievement per type.
  std::map<T, int> Progress() {
    std::map<T, int> out;
    for (const AchieveInfo& e : account().hall.achievez)
      if (e.ammount() != 0) out[e.data->targetType] = e.ammount();
    return out;
  }
};

// The wallet is clamped while the counters take the amount asked for: a gain of 100 gold with room
// for 10 stores 10 more and still counts 100.
TEST_F(WalletTest, CurrencyChangesClampAndCountTheRequestedAmount) {
  struct Case {
    const char* name;
    std::function<void(ModelMgr&, CatInfo&)> change;
    MoneyData stored;  // before
    // Amounts run gem, gold, heart. Gem and gold carry the offset J and hearts do not, so {J, J +
    // 80, 0} means no gems, 80 gold and no hearts.
    MoneyData expected;
    std::map<T, int> counted;
    // Grows only with gems spent: gaining 30 gems leaves it at 0, spending 30 sets it to 30.
    int mileage;
    // The signed heart change credited to the cat. It is not clamped with the wallet: spending 5
    // hearts out of 3 leaves the wallet at 0 and the cat at -5.
    int catHearts;
  };
  // Has to equal the gold limit in the wallet tables, offset included, or the clamped gain would
  // stop at another figure.
  const int maxG = J + 10000;
  const std::vector<Case> cases = {
      {"gold 0", [](ModelMgr& m, CatInfo&) { m.ChangeGold(0); }, {J, J + 5, 5}, {J, J + 5, 5}, {}, 0, 0},
      {"gold gain clamped", [](ModelMgr& m, CatInfo&) { m.ChangeGold(100); }, {J, maxG - 10, 0}, {J, maxG, 0},
       {{T::G_GainGold, 100}}, 0, 0},
      {"gold spent", [](ModelMgr& m, CatInfo&) { m.ChangeGold(-50); }, {J, J + 80, 0}, {J, J + 30, 0},
       {{T::G_UseGold, 50}}, 0, 0},
      {"gold below the offset", [](ModelMgr& m, CatInfo&) { m.ChangeGold(-(J + 500)); }, {J, J + 80, 0}, {J, 0, 0},
       {{T::G_UseGold, J + 500}}, 0, 0},
      {"gem gain: no mileage", [](ModelMgr& m, CatInfo&) { m.ChangeGem(30); }, {J, J, 0}, {J + 30, J, 0},
       {{T::G_GainGem, 30}}, 0, 0},
      {"gem spent: mileage", [](ModelMgr& m, CatInfo&) { m.ChangeGem(-30); }, {J + 40, J, 0}, {J + 10, J, 0},
       {{T::G_UseGem, 30}}, 30, 0},
      {"gem 0", [](ModelMgr& m, CatInfo&) { m.ChangeGem(0); }, {J + 40, J, 0}, {J + 40, J, 0}, {}, 0, 0},
      {"hearts to a cat", [](ModelMgr& m, CatInfo& c) { m.ChangeHeart(5, &c); }, {J, J, 2}, {J, J, 7},
       {{T::C_GainHeart, 5}}, 0, 5},
      {"hearts spent", [](ModelMgr& m, CatInfo&) { m.ChangeHeart(-5, nullptr); }, {J, J, 8}, {J, J, 3},
       {{T::G_UseHeart, 5}}, 0, 0},
      {"hearts spent by a cat", [](ModelMgr& m, CatInfo& c) { m.ChangeHeart(-5, &c); }, {J, J, 3}, {J, J, 0},
       {{T::G_UseHeart, 5}}, 0, -5},
      {"hearts 0 counts 0", [](ModelMgr& m, CatInfo& c) { m.ChangeHeart(0, &c); }, {J, J, 3}, {J, J, 3}, {}, 0, 0},
      {"gift: nothing counted", [](ModelMgr& m, CatInfo&) { m.AddGem(12); }, {J, J, 0}, {J + 12, J, 0}, {}, 0, 0},
      {"extreme amounts", [](ModelMgr& m, CatInfo& c) {
         // Negating INT_MIN does not fit an int, so the size of these amounts needs care. The
         // wallet ends at 0, below the offset; the counters stop at their target, mileage at
         // INT_MAX and the cat's hearts at INT_MIN.
         m.ChangeGold(INT_MIN);
         m.ChangeGem(INT_MIN);
         m.ChangeHeart(INT_MIN, &c);
       }, {J, J, 3}, {0, 0, 0}, {{T::G_UseGold, 1'000'000}, {T::G_UseGem, 1'000'000}, {T::G_UseHeart, 1'000'000}},
       INT_MAX, INT_MIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Mileage and the cat's hearts are not reset by hand below, yet are expected to start from
    // zero, so this call must supply a fresh account for the case.
    Bind();
    for (AchieveInfo& e : account().hall.achievez) e.setAmmount(0);
    // The setters write the balance directly, without counting achievements or mileage, so what
    // Progress reports comes from the change under test.
    account().money.setGem(c.stored.gem);
    account().money.setGold(c.stored.gold);
    account().money.setHeart(c.stored.heart);
    CatInfo& cat = Cat("Cat_A");
    c.change(model, cat);
    EXPECT_EQ(account().money.gem(), c.expected.gem);
    EXPECT_EQ(account().money.gold(), c.expected.gold);
    EXPECT_EQ(account().money.heart(), c.expected.heart);
    EXPECT_EQ(Progress(), c.counted);
    EXPECT_EQ(account().lobby.elapsedMileage, c.mileage);
    EXPECT_EQ(cat.exp.gainHeart, c.catHearts);
    EXPECT_FALSE(IsSaved()) << "the currency operations never save";
  }
}

// A gift of 0 posts nothing. Reading Posted also empties the log, so a later check sees just the
// calls made since the previous one.
TEST_F(WalletTest, GiftRefreshesTheLobbyAtOnce) {
  model.AddGem(0);
  EXPECT_EQ(Posted(), Calls{});
  model.AddGem(3);
  EXPECT_EQ(Posted(), Calls{"direct.LobbyOverlay"});
}

// Does not bind in a constructor: a test first fills tables.achieves and then calls Bind itself.
class AchieveTest : public WalletWorld {};

TEST_F(AchieveTest, CountingFollowsTargetCatPrerequisitesAndBound) {
  tables.achieves = {
      MemoryTables::MakeAchieve(1, T::C_GainHeart, 10),  // any cat
      MemoryTables::MakeAchieve(2, T::C_GainHeart, 10),  // Cat_A only
      MemoryTables::MakeAchieve(3, T::C_GainHeart, 10),  // Cat_B only (locked)
      MemoryTables::MakeAchieve(4, T::C_GainHeart, 10),  // after 5
      MemoryTables::MakeAchieve(5, T::G_GainGold, 3),
      MemoryTables::MakeAchieve(6, T::C_GainHeart, 3),  // bound
  };
  // Indexes start at 0 and ids at 1, so achieves[1] is the achievement with id 2.
  tables.achieves[1].targetCatId = "Cat_A";
  tables.achieves[2].targetCatId = "Cat_B";
  tables.achieves[3].needPrevIdz = {5};
  Bind();
  CatInfo& a = Cat("Cat_A");
  CatInfo& b = Cat("Cat_B");
  // Achievement 1 collects 4 + 1 + 2 = 7, including the point from locked Cat_B. Achievement 2
  // takes just the 4 from Cat_A, as a count without a cat does not reach a row bound to one.
  model.IncAchieveAmmount(T::C_GainHeart, &a, 4);
  model.IncAchieveAmmount(T::C_GainHeart, &b, 1);    // Cat_B is locked: its own achievement waits
  model.IncAchieveAmmount(T::C_GainHeart, nullptr, 2);
  // Fills achievement 5 to its target of 3, but full is not ended: achievement 4 stays shut until
  // FinishAchieve(5).
  model.IncAchieveAmmount(T::G_GainGold, nullptr, 5);
  EXPECT_EQ(Achieve(1).ammount(), 7);
  EXPECT_EQ(Achieve(2).ammount(), 4);
  EXPECT_EQ(Achieve(3).ammount(), 0);
  EXPECT_EQ(Achieve(4).ammount(), 0) << "prerequisite 5 is not ended";
  EXPECT_EQ(Achieve(5).ammount(), 3) << "clamped to the target";
  EXPECT_EQ(Achieve(6).ammount(), 3);

  // Level 1 unlocks the cat, and from here its own achievement counts; the earlier point is not
  // added afterwards.
  b.level = 1;
  model.IncAchieveAmmount(T::C_GainHeart, &b, 1);
  EXPECT_EQ(Achieve(3).ammount(), 1);
  model.FinishAchieve(5);
  model.IncAchieveAmmount(T::C_GainHeart, &a, 1);
  EXPECT_EQ(Achieve(4).ammount(), 1) << "counts once its prerequisite is ended";
}

// The reward is paid once, and only for a full counter: at 1 of 2 the call changes and posts
// nothing, and after the payment isEnd turns a second call away.
TEST_F(AchieveTest, FinishPaysOnceAndNotifies) {
  tables.achieves = {MemoryTables::MakeAchieve(1, T::G_FinishJob, 2),
                     MemoryTables::MakeAchieve(2, T::G_GainGold, 1'000)};
  tables.achieves[0].rewardGem = 5;
  tables.achieves[0].rewardGold = 40;
  tables.achieves[0].rewardItemId = "Fur_2";
  Bind();
  // Taken before the reward as a baseline, so the checks do not depend on the starting money.
  const int gem = GemBalance(), gold = GoldBalance();

  model.IncAchieveAmmount(T::G_FinishJob, nullptr, 1);
  model.FinishAchieve(1);  // not complete
  EXPECT_EQ(Posted(), Calls{});
  EXPECT_FALSE(Achieve(1).isEnd);

  model.IncAchieveAmmount(T::G_FinishJob, nullptr, 1);
  model.FinishAchieve(1);
  EXPECT_TRUE(Achieve(1).isEnd);
  EXPECT_EQ(GemBalance(), gem + 5);
  EXPECT_EQ(GoldBalance(), gold + 40);
  EXPECT_EQ(Slot("Fur_2").amount, 1);
  EXPECT_EQ(Achieve(2).ammount(), 40) << "the reward gold is a gold gain";
  EXPECT_TRUE(IsSaved());
  EXPECT_EQ(Posted(), (Calls{"direct.RoomShortcut", "room.RefreshForReward"}));

  model.FinishAchieve(1);
  EXPECT_EQ(GemBalance(), gem + 5);
  EXPECT_EQ(Posted(), Calls{});
}

TEST_F(AchieveTest, EndedChainRestartsAtTheNextCountOfAnyKind) {
  tables.achieves = {MemoryTables::MakeAchieve(1, T::G_GainGold, 10, AchieveType::Chain),
                     MemoryTables::MakeAchieve(2, T::G_UseHeart, 10, AchieveType::Chain),
                     MemoryTables::MakeAchieve(3, T::G_UseHeart, 10, AchieveType::Once)};
  Bind();
  for (int id : {1, 2, 3}) {
    // Filled to the target of 10, because FinishAchieve ignores an incomplete achievement and the
    // restart needs an ended one.
    Achieve(id).setAmmount(10);
    model.FinishAchieve(id);
  }
  ASSERT_TRUE(Achieve(1).isEnd && Achieve(2).isEnd && Achieve(3).isEnd);
  model.ChangeHeart(0, nullptr);  // counts G_UseHeart by 0: restarts every ended Chain
  EXPECT_FALSE(Achieve(1).isEnd);
  EXPECT_EQ(Achieve(1).ammount(), 0);
  EXPECT_FALSE(Achieve(2).isEnd);
  EXPECT_TRUE(Achieve(3).isEnd);
  // Counting begins again at 0 after the restart, so the result is 4 and not 10, the clamped sum
  // with the old progress.
  model.ChangeGold(4);
  EXPECT_EQ(Achieve(1).ammount(), 4);
}

class MileageTest : public WalletWorld {
 protected:
  MileageTest() { Bind(); }
};

// Spending 260 gems gives 260 mileage. The first step takes 100 and leaves 160, the second takes
// 150 and leaves 10, and a third call finds no step left and changes nothing.
TEST_F(MileageTest, StepsPayInOrderAndCarryTheSurplus) {
  account().money.setGem(J + 1000);
  model.ChangeGem(-260);
  struct Step {
    // Expected state after the call: the level reached, the mileage left over and the amounts of
    // the two reward items.
    int lv, left, fur4, con5;
    Calls posted;
  };
  const Step steps[] = {
      {1, 160, 1, 0, {"lobby.Reward 0/0/0/Fur_4/RESERVE/NONE", "lobby.Refresh"}},
      {2, 10, 1, 1, {"lobby.Reward 0/0/0/Con_5/RESERVE/NONE", "lobby.Refresh"}},
      {2, 10, 1, 1, {}},  // past the last step
  };
  for (const Step& s : steps) {
    model.FinishMileage();
    EXPECT_EQ(account().lobby.curMileageLv, s.lv);
    EXPECT_EQ(account().lobby.elapsedMileage, s.left);
    EXPECT_EQ(Slot("Fur_4").amount, s.fur4);
    EXPECT_EQ(Slot("Con_5").amount, s.con5);
    EXPECT_EQ(Posted(), s.posted);
  }
  EXPECT_TRUE(IsSaved());
  model.ChangeGem(-5);
  EXPECT_EQ(account().lobby.elapsedMileage, 15) << "spending still adds after the last step";
}

TEST_F(MileageTest, ShortOrDamagedLevelPaysNothing) {
  for (int lv : {0, -1, 99}) {
    account().lobby.curMileageLv = lv;
    // At level 0 the mileage is one short of the 100 needed. The other two levels get plenty, so
    // only the level itself can be the reason for refusing.
    account().lobby.elapsedMileage = lv == 0 ? 99 : 1000;
    model.FinishMileage();
    // An out-of-range level is left as it was found, not reset to a valid one.
    EXPECT_EQ(account().lobby.curMileageLv, lv);
    EXPECT_EQ(Posted(), Calls{});
  }
}

TEST_F(MileageTest, TutorialMarks) {
  // Marking the same tutorial twice stores it twice, so the list may hold duplicates and its size
  // is not a count of distinct tutorials.
  model.FinishTutorial("Tuto_Shop");
  model.FinishTutorial("Tuto_Shop");
  EXPECT_EQ(account().hall.tutorialClearz, (std::vector<std::string>{"Tuto_Shop", "Tuto_Shop"}));
  EXPECT_TRUE(IsSaved());
  EXPECT_EQ(Posted(), Calls{});
  model.ClearTutorial();
  EXPECT_TRUE(account().hall.tutorialClearz.empty());
  EXPECT_TRUE(IsSaved());
  EXPECT_EQ(Posted(), Calls{"room.RefreshAll"});
}

}  // namespace
}  // namespace lm::test
