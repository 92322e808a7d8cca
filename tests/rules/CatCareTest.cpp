// Cat care and items: item use of every kind, favourite foods, furniture and the room grade,
// resale, level-up and unlock, names and the inventory gain.

#include <set>

#include "RulesTest.h"
#include "data/ConstValue.h"

namespace lm::test {
namespace {

// Each test sets up tables and account, calls the rules on model, and compares up to three
// results: the account in memory, the stored copy from Saved(), and the messages from
// RunMessages(), which hands over those gathered since its last call.
class CatCareTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    InitAccount();
    for (CatInfo& cat : account().house.catz) Calm(cat);
    // The expected counts start from these ten: 8 after two meals, 13 after a gain of three.
    // Furniture is not stocked here, so the tests that place a piece set its amount themselves.
    for (const char* id : {"Food_A", "Food_B", "Food_C", "Food_D", "Toy_1", "Heal_1", "Gold_1", "Gem_1", "Rename_1"})
      Slot(id).amount = 10;
  }
  CatInfo& cat1() { return Cat("Cat_1"); }
  // Writes the level directly, bypassing LevelUp(), so no gold is spent and no achievement or
  // message results.
  void Unlock(const std::string& id) {
    Cat(id).level = 1;
    Calm(Cat(id));
  }
};

TEST_F(CatCareTest, FoodFillsByTheMealValueOfEachCat) {
  Unlock("Cat_4");
  Unlock("Cat_5");
  struct Case {
    const char* cat;
    float start;
    float expected;
  } cases[] = {{"Cat_1", 10, 40}, {"Cat_4", 10, 25}, {"Cat_5", 10, 90}, {"Cat_5", 60, 100}};
  for (const Case& c : cases) {
    Cat(c.cat).setHunger(c.start);
    model.UseItem(c.cat, "Food_A");
    EXPECT_FLOAT_EQ(Cat(c.cat).hunger(), c.expected) << c.cat;
  }
}

TEST_F(CatCareTest, FeedingRecordsTheMealPaysHeartsAndCountsIt) {
  tables.SetScore("Food_A", 0, 37);  // 2 + 0.1 x 37 = 5.7: 5 hearts
  const int before = heart();
  model.UseItem("Cat_1", "Food_A");
  model.UseItem("Cat_1", "Food_A");
  // The fraction is dropped at each meal, so two meals pay 5 + 5 = 10; rounding the total of 11.4
  // would give 11.
  EXPECT_EQ(heart() - before, 10);
  EXPECT_EQ(cat1().exp.gainHeart, 10);
  EXPECT_EQ(cat1().exp.feedCount, 2);
  // The second meal of the same food raises the count of its entry instead of adding another.
  ASSERT_EQ(cat1().eatenFoodz.size(), 1u);
  EXPECT_EQ(cat1().eatenFoodz[0].foodId, "Food_A");
  EXPECT_EQ(cat1().eatenFoodz[0].feedCount, 2);
  EXPECT_EQ(Slot("Food_A").amount, 8);
  EXPECT_EQ(Progress(1), 2);  // any cat
  EXPECT_EQ(Progress(2), 0);  // Cat_2's
  EXPECT_EQ(Saved().inven.itemz[0].amount, 8);
  // The trailing number is 0 for food even though hearts were paid; the pouches report their
  // payout there.
  EXPECT_EQ(RunMessages(), (std::vector<std::string>{"room.UseItem Food_A 0", "room.UseItem Food_A 0"}));
}

TEST_F(CatCareTest, FeedingAHungryCatFreesIt) {
  cat1().state.setType(CatStateType::Hungry);
  cat1().setHunger(0);
  model.UseItem("Cat_1", "Food_A");
  EXPECT_NE(cat1().state.type(), CatStateType::Hungry);
  // With an event waiting, it is the event that shows again.
  cat1().state.setType(CatStateType::Hungry);
  cat1().state.eventId = 100;
  cat1().setHunger(0);
  model.UseItem("Cat_1", "Food_A");
  EXPECT_EQ(cat1().state.type(), CatStateType::Talk);
}

TEST_F(CatCareTest, FavouriteFoodsFollowTheScores) {
  tables.SetScore("Food_A", 0, 50);
  tables.SetScore("Food_B", 0, 70);
  tables.SetScore("Food_C", 0, 60);
  tables.SetScore("Food_D", 0, 40);
  struct Step {
    const char* food;
    const char* best;
    const char* worst;
  } steps[] = {{"Food_A", "Food_A", ""},
               {"Food_A", "Food_A", ""},  // the same food again leaves no worst
               {"Food_B", "Food_B", "Food_A"},
               {"Food_C", "Food_B", "Food_A"},
               {"Food_D", "Food_B", "Food_D"}};
  for (const Step& s : steps) {
    // Emptied before each meal, as a cat that is too full refuses food and the step would not
    // count.
    cat1().setHunger(0);
    model.UseItem("Cat_1", s.food);
    EXPECT_EQ(cat1().favorite.bestFoodId, s.best) << s.food;
    EXPECT_EQ(cat1().favorite.worstFoodId, s.worst) << s.food;
  }
}

// The other way to get a first worst: the second food scores below the best, so it becomes worst
// itself and the best stays.
TEST_F(CatCareTest, LowerSecondFoodBecomesTheWorst) {
  tables.SetScore("Food_A", 0, 50);
  tables.SetScore("Food_D", 0, 40);
  model.UseItem("Cat_1", "Food_A");
  model.UseItem("Cat_1", "Food_D");
  EXPECT_EQ(cat1().favorite.bestFoodId, "Food_A");
  EXPECT_EQ(cat1().favorite.worstFoodId, "Food_D");
}

TEST_F(CatCareTest, ToyTakesFullnessAndPaysItsIncrement) {
  tables.SetScore("Toy_1", 0, 90);
  cat1().setHunger(50);
  const int before = heart();
  const CatStateType state = cat1().state.type();
  model.UseItem("Cat_1", "Toy_1");
  EXPECT_FLOAT_EQ(cat1().hunger(), 45);
  // A toy pays its fixed increment. The high score of 90 set above adds nothing, unlike with food.
  EXPECT_EQ(heart() - before, tables.common.heartAtToy.increment);
  EXPECT_EQ(cat1().state.type(), state);
  EXPECT_EQ(Slot("Toy_1").amount, 9);
}

TEST_F(CatCareTest, HealCuresAndCountsOnlyForHealAchievementsWithoutCat) {
  // Equal bounds leave the random draw a single outcome, so the next sickness can be checked to
  // the second.
  tables.common.sickPeriodSec = MinMaxData{4000, 4000};
  cat1().state.setType(CatStateType::Sick);
  model.UseItem("Cat_1", "Heal_1");
  // State rows are stored from type value 1 upwards, hence the -1.
  EXPECT_TRUE(tables.catStates[static_cast<int>(cat1().state.type()) - 1].isNormalState());
  EXPECT_EQ(cat1().state.sickStateNextSec, model.GetCurSec() + 4000);
  EXPECT_EQ(Progress(3), 1);
  EXPECT_EQ(Progress(4), 0);  // names Cat_1: never progresses
}

TEST_F(CatCareTest, PouchesPayADrawFromTheirRangeAndPostIt) {
  std::set<int> golds;
  // Uses up the ten pouches from SetUp(); a further round would find none left and be refused.
  for (int i = 0; i < 10; ++i) {
    const int before = gold();
    model.UseItem("Cat_1", "Gold_1");
    const int paid = gold() - before;
    EXPECT_GE(paid, 10);
    // The upper bound is exclusive: payouts run from 10 to 19, and gems below from 1 to 4.
    EXPECT_LT(paid, 20);
    golds.insert(paid);
    EXPECT_EQ(RunMessages(), std::vector<std::string>{"room.UseItem Gold_1 " + std::to_string(paid)});
  }
  // A constant payout would pass the range checks, so the draws must also differ at least once.
  EXPECT_GT(golds.size(), 1u);
  const int gemsBefore = gem();
  const int mileage = account().lobby.elapsedMileage;
  model.UseItem("Cat_1", "Gem_1");
  EXPECT_GE(gem() - gemsBefore, 1);
  EXPECT_LT(gem() - gemsBefore, 5);
  // Gaining gems leaves the mileage alone; spending them is what raises it, as the level-up test
  // shows.
  EXPECT_EQ(account().lobby.elapsedMileage, mileage);
}

TEST_F(CatCareTest, RenameTicketIsSpentWithoutOtherChange) {
  model.ChangeCatName("Cat_1", "Mochi");
  // Using the ticket takes one from the slot and nothing more. The name was changed by the
  // separate ChangeCatName() call above.
  model.UseItem("Cat_1", "Rename_1");
  EXPECT_EQ(Slot("Rename_1").amount, 9);
  EXPECT_EQ(Saved().house.catz[0].name, "Mochi");
  EXPECT_EQ(RunMessages(), std::vector<std::string>{"room.UseItem Rename_1 0"});
}

TEST_F(CatCareTest, RefusedUseChangesAndPostsNothing) {
  struct Case {
    const char* item;
    void (*prepare)(CatInfo&);
  } cases[] = {
      {"Heal_1", [](CatInfo&) {}},                                           // healthy
      {"Toy_1", [](CatInfo& c) { c.state.setType(CatStateType::Hungry); }},  // hungry
      {"Food_A", [](CatInfo& c) { c.state.setType(CatStateType::Sick); }},   // sick
      {"Food_A", [](CatInfo& c) { c.setHunger(80.5f); }},                    // overeaten
      {"Fur_1", [](CatInfo&) {}},                                            // furniture
      {"Food_B", [](CatInfo&) {}},                                           // none left
  };
  // In stock, so that the refusal comes from the item's kind and not from an empty slot.
  Slot("Fur_1").amount = 1;
  Slot("Food_B").amount = 0;
  for (const Case& c : cases) {
    // Back to a state that accepts food, so each case has a single cause for its refusal.
    cat1().state.setType(CatStateType::Idle);
    cat1().setHunger(50);
    c.prepare(cat1());
    // Taken after prepare(), so the changes made by the case itself are not counted against
    // UseItem().
    const std::string before = account().ToJson();
    model.UseItem("Cat_1", c.item);
    EXPECT_EQ(account().ToJson(), before) << c.item;
    EXPECT_TRUE(RunMessages().empty()) << c.item;
  }
}

TEST_F(CatCareTest, EquippingReplacesThePieceOfTheSameSlot) {
  Slot("Fur_1").amount = 1;
  Slot("Wall_2").amount = 1;
  model.EquipItem("Cat_1", "Fur_1");
  model.EquipItem("Cat_1", "Wall_2");
  EXPECT_EQ(Slot("Fur_1").equipCatId, "");
  EXPECT_EQ(Slot("Wall_2").equipCatId, "Cat_1");
  // Fur_1 (score 100) stays the best-liked piece; Wall_2 scores 30.
  EXPECT_EQ(cat1().favorite.bestEquipId, "Fur_1");
  EXPECT_EQ(RunMessages(), (std::vector<std::string>{"room.RefreshAll", "room.RefreshAll"}));
  // Inventory slots follow the order of the item table, and Wall_2 is its last row.
  EXPECT_EQ(Saved().inven.itemz[static_cast<size_t>(tables.items.size() - 1)].equipCatId, "Cat_1");
}

TEST_F(CatCareTest, RoomGradeCountsEveryOneOfTheTwelveSlots) {
  struct Case {
    int pieces;
    int score;
    int grade;
  } cases[] = {{1, 100, 0}, {12, 100, 5}, {12, 50, 2}, {6, 100, 2}, {3, 100, 1}};
  for (const Case& c : cases) {
    // Clears the pieces of the previous case. This does not regrade the room; the EquipItem()
    // calls below do.
    for (ItemSlotInfo& slot : account().inven.itemz) slot.equipCatId.clear();
    for (int i = 1; i <= 12; ++i) {
      tables.SetScore("Fur_" + std::to_string(i), 0, c.score);
      Slot("Fur_" + std::to_string(i)).amount = 1;
    }
    for (int i = 1; i <= c.pieces; ++i) model.EquipItem("Cat_1", "Fur_" + std::to_string(i));
    EXPECT_EQ(cat1().roomGrade, c.grade) << c.pieces << " x " << c.score;
  }
}

TEST_F(CatCareTest, MovingAPieceLeavesTheOldRoomGradeAsItWas) {
  Unlock("Cat_2");
  for (int i = 1; i <= 12; ++i) {
    Slot("Fur_" + std::to_string(i)).amount = 1;
    model.EquipItem("Cat_1", "Fur_" + std::to_string(i));
  }
  ASSERT_EQ(cat1().roomGrade, 5);
  model.EquipItem("Cat_2", "Fur_1");
  EXPECT_EQ(Slot("Fur_1").equipCatId, "Cat_2");
  // Only the receiving room is regraded. Cat_1 keeps its 5 with eleven pieces left, where a
  // regrade would give 4, as the takeoff test shows.
  EXPECT_EQ(cat1().roomGrade, 5);
  EXPECT_EQ(Cat("Cat_2").roomGrade, 0);
}

TEST_F(CatCareTest, TakeoffRegradesTheRoomOnScreen) {
  Unlock("Cat_2");
  for (int i = 1; i <= 12; ++i) {
    Slot("Fur_" + std::to_string(i)).amount = 1;
    model.EquipItem("Cat_1", "Fur_" + std::to_string(i));
  }
  // A value that an empty room cannot earn, so that a regrade of Cat_2 shows as a drop to 0.
  Cat("Cat_2").roomGrade = 3;
  // Without screens the piece's own room is regraded.
  model.TakeoffItem("Fur_1");
  EXPECT_EQ(Slot("Fur_1").equipCatId, "");
  // Eleven pieces of 100 over twelve slots average about 92, one grade below the full room.
  EXPECT_EQ(cat1().roomGrade, 4);
  // With a screen, the room shown is regraded, whichever room the piece stood in.
  messages.SetRuleScreens(&ruleScreens);
  ruleScreens.roomCatId = "Cat_2";
  model.TakeoffItem("Fur_2");
  EXPECT_EQ(cat1().roomGrade, 4);
  EXPECT_EQ(Cat("Cat_2").roomGrade, 0);
  EXPECT_EQ(cat1().favorite.bestEquipId, "Fur_1");
  messages.SetRuleScreens(nullptr);
  // Not furniture: ignored.
  model.TakeoffItem("Food_A");
  model.EquipItem("Cat_1", "Food_A");
  EXPECT_EQ(Slot("Food_A").equipCatId, "");
}

// The room's grade follows the piece at once: down when its last one is sold, up when one is
// bought back (a second piece sold or gained changes nothing).
TEST_F(CatCareTest, ResaleKeepsAPlacedPieceInItsRoomAndTheGradeFollowsIt) {
  for (int i = 1; i <= 12; ++i) {
    Slot("Fur_" + std::to_string(i)).amount = 1;
    model.EquipItem("Cat_1", "Fur_" + std::to_string(i));
  }
  ASSERT_EQ(cat1().roomGrade, 5);
  const int before = gold();
  model.ResellItem("Fur_1");
  EXPECT_EQ(gold() - before, 7);
  EXPECT_EQ(Slot("Fur_1").amount, 0);
  EXPECT_EQ(Slot("Fur_1").equipCatId, "Cat_1");
  // The slot still names Cat_1, but with an amount of 0 GetEquipz() gives null in its place. That
  // is why the gain below puts the piece back without another EquipItem().
  EXPECT_EQ(account().inven.GetEquipz("Cat_1")[0], nullptr);
  EXPECT_EQ(cat1().roomGrade, 4);
  model.GainItem("Fur_1", 2);
  EXPECT_EQ(account().inven.GetEquipz("Cat_1")[0], &Slot("Fur_1"));
  EXPECT_EQ(cat1().roomGrade, 5);
  // Two were gained, so one is left and the piece stays in the room.
  model.ResellItem("Fur_1");
  EXPECT_EQ(cat1().roomGrade, 5);
}

TEST_F(CatCareTest, UnlockPaysStartsTheCatsLifeAndCountsAnUnlock) {
  const int before = gold();
  // Moves the time on, so that the stamps compared with now must come from the unlock and not from
  // the account's setup.
  clock.AdvanceSeconds(5000);
  // Unlocking is LevelUp() on a cat still at level 0. It advances achievement 7, while a later
  // level advances 8.
  model.LevelUp("Cat_4");
  CatInfo& cat = Cat("Cat_4");
  const int now = model.GetCurSec();
  EXPECT_EQ(cat.level, 1);
  EXPECT_EQ(before - gold(), 100);
  EXPECT_EQ(cat.hunger(), 0.0f);
  EXPECT_EQ(cat.memory.memoNextSec, now);
  EXPECT_EQ(cat.state.eventStateNextSec, now);
  EXPECT_GE(cat.state.sickStateNextSec, now + tables.common.sickPeriodSec.min);
  EXPECT_EQ(Progress(7), 1);
  EXPECT_EQ(Progress(8), 0);
  // Set after the action but before RunMessages(): what matters is the screen shown when the
  // messages run.
  view.shown = ProbeView::Shown::Lobby;
  EXPECT_EQ(RunMessages(), std::vector<std::string>{"lobby.Refresh"});
  // The list is not indexed by the number in the id: Cat_4 is at position 2.
  EXPECT_EQ(Saved().house.catz[2].level, 1);
}

TEST_F(CatCareTest, LevelUpPaysEveryCostAndResetsTheCounters) {
  LevelUpData& step = tables.levelUps[1];  // Cat_1 to level 2: 200 gold, 5 gems, 10 hearts, 2 meals
  // Adds an item cost to the step, so that currencies, counters and items are all paid in a single
  // call: the toys go from 10 to 7.
  step.needCurrency.itemz = {ItemAmountData{"Toy_1", 3}};
  cat1().exp = CatExpInfo{20, 1, 1, 2};
  cat1().memory.state = CatMemoryState::Ready;
  cat1().memory.memoId = 1;
  const int g = gold(), e = gem(), h = heart();
  model.LevelUp("Cat_1");
  EXPECT_EQ(cat1().level, 2);
  EXPECT_EQ(g - gold(), 200);
  EXPECT_EQ(e - gem(), 5);
  EXPECT_EQ(h - heart(), 10);
  // Mileage grows by the gems spent, here 5.
  EXPECT_EQ(account().lobby.elapsedMileage, 5);
  EXPECT_EQ(Slot("Toy_1").amount, 7);
  EXPECT_EQ(cat1().exp.gainHeart + cat1().exp.feedCount + cat1().exp.talkCount + cat1().exp.walkCount, 0);
  EXPECT_EQ(cat1().memory.state, CatMemoryState::Wait);
  EXPECT_EQ(cat1().memory.memoId, 0);
  EXPECT_EQ(cat1().memory.memoNextSec, model.GetCurSec());
  EXPECT_EQ(Progress(8), 1);
  EXPECT_EQ(Progress(7), 0);
  EXPECT_EQ(RunMessages(), std::vector<std::string>{"room.RefreshAll"});
  // Level 3 costs no gems: neither gems nor mileage move.
  model.LevelUp("Cat_1");
  EXPECT_EQ(cat1().level, 3);
  EXPECT_EQ(account().lobby.elapsedMileage, 5);
  EXPECT_EQ(e - gem(), 5);
}

TEST_F(CatCareTest, LevelUpWithoutTheMeansOnlyDropsAReadyMemo) {
  cat1().memory.state = CatMemoryState::Ready;
  cat1().memory.memoId = 1;
  const std::string saved = Saved().ToJson();
  // The ready memo is dropped before the means are checked, and a refusal neither saves nor posts,
  // so that change exists in memory only.
  model.LevelUp("Cat_1");  // lacks the meals
  EXPECT_EQ(cat1().level, 1);
  EXPECT_EQ(cat1().memory.state, CatMemoryState::Wait);
  EXPECT_EQ(Saved().ToJson(), saved);
  EXPECT_TRUE(RunMessages().empty());
  // The last level has no next step.
  cat1().level = 3;
  model.LevelUp("Cat_1");
  EXPECT_EQ(cat1().level, 3);
}

TEST_F(CatCareTest, NamesAreStoredAsGiven) {
  model.ChangePlayerName("Robin");
  EXPECT_EQ(Saved().hall.playerName, "Robin");
  model.ChangeCatName("Cat_2", "");
  // An empty name is stored like any other; no default takes its place.
  EXPECT_EQ(Saved().house.catz[1].name, "");
  view.shown = ProbeView::Shown::Lobby;
  EXPECT_EQ(RunMessages(), std::vector<std::string>{"lobby.Refresh"});
}

TEST_F(CatCareTest, GainItemAddsToTheSlotOnly) {
  const std::string before = Saved().ToJson();
  model.GainItem("Food_B", 3);
  model.GainItem("Food_B", 0);
  // An empty id matches no slot and is ignored, just as a gain of 0 changes nothing.
  model.GainItem("", 4);
  EXPECT_EQ(Slot("Food_B").amount, 13);
  // GainItem() changes the account in memory and does not save it, so storing the gain is left to
  // the caller.
  EXPECT_EQ(Saved().ToJson(), before);
}

TEST_F(CatCareTest, BestAndWorstCompareStrictly) {
  tables.SetScore("Food_A", 0, 50);
  struct Case {
    const char* pre;
    int score;
    bool best;
    bool worst;
  } cases[] = {{"", 0, true, true},       {"Food_A", 50, false, false}, {"Food_A", 51, true, false},
               {"Food_A", 49, false, true}, {"Nope", 0, true, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(model.IsBest(cat1(), c.pre, c.score), c.best) << c.pre << " " << c.score;
    EXPECT_EQ(model.IsWorst(cat1(), c.pre, c.score), c.worst) << c.pre << " " << c.score;
  }
}

}  // namespace
}  // namespace lm::test
