// The player-state queries: the edge cases that decide what a screen enables and what a rule
// accepts, and the failures on ids the account does not have.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Global.h"
#include "data/AchieveData.h"
#include "data/CatData.h"
#include "data/ConstValue.h"
#include "data/ItemData.h"
#include "data/JobData.h"
#include "data/LevelUpData.h"
#include "data/Localization.h"
#include "data/MileageData.h"
#include "data/ProductData.h"
#include "engine/platform/VirtualWallClock.h"
#include "state/AccountInfo.h"
#include "state/ConfigInfo.h"
#include "state/StateLocalization.h"
#include "state/StateLookup.h"
#include "state/StateTest.h"
#include "support/LogProbe.h"

namespace lm::test {
namespace {


// Gives the tests one account that owns a single piece of each item and has its cats bound to the
// table rows. Tests then change amounts, levels or rows in place and ask the queries again.
class QueryTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // The order matters: tests address rows by position, such as items[1] for Toy_1 and items[6]
    // for Bowl_1. The rows have to be complete before the slots below take their addresses.
    tables.AddItem("Food_1", ItemType::Food, ItemUseType::Food);
    tables.AddItem("Toy_1", ItemType::Consumable, ItemUseType::Toy);
    tables.AddItem("Drug_1", ItemType::Consumable, ItemUseType::Heal);
    tables.AddItem("Ticket_1", ItemType::Consumable, ItemUseType::Rename);
    tables.AddItem("Wall_1", ItemType::Furniture, ItemUseType::None, ItemEquipType::Wallpaper);
    tables.AddItem("Wall_2", ItemType::Furniture, ItemUseType::None, ItemEquipType::Wallpaper);
    tables.AddItem("Bowl_1", ItemType::Furniture, ItemUseType::None, ItemEquipType::Feedbowl);
    tables.AddItem("Misc_1", ItemType::Miscellaneous, ItemUseType::None);
    // The position in feedbackz is the cat's index, so index 0 has an entry and index 1 has none.
    tables.items[0].feedbackz = {{70, "FOOD/GOOD"}};  // an entry for the first cat only

    AccountInfo a;
    for (const ItemData& item : tables.items) a.inven.itemz.push_back({item.id, 1, "", &item});
    for (const CatData& cat : tables.cats) a.house.catz.emplace_back().id = cat.id;
    a.money.setGold(J);  // balances 0
    a.money.setGem(J);
    AccountInfo::Util::SaveAccount(a);
    // SaveAccount installs a copy, so the pointer has to come from Global::account() and not from
    // the local object.
    account = &Global::account();
    // Binds the process-wide cats to their index and table row. The empty list means that no level
    // rows are bound; tests that need them call RefreshData again.
    for (std::size_t i = 0; i < account->house.catz.size(); ++i)
      account->house.catz[i].RefreshData(static_cast<int>(i), &tables.cats[i], {});
  }

  CatInfo& Cat(int index) { return account->house.catz[static_cast<std::size_t>(index)]; }
  // Returns a reference into the inventory, so a test can change the slot that the queries will
  // read.
  ItemSlotInfo& Slot(const std::string& id) { return StateLookup::Find(account->inven.itemz, id, "slot"); }

  AccountInfo* account = nullptr;
};

TEST_F(QueryTest, MoneyComparesBalancesAndStoredHearts) {
  // Gold and gems are set with J added to the balance, hearts without it. With these values 1000
  // gold can be paid and 1001 cannot, and 5 hearts can be paid and 6 cannot.
  account->money.setGold(1000 + J);
  account->money.setGem(5 + J);
  account->money.setHeart(5);
  // Prices are listed as gem, gold, heart. An amount equal to the balance is enough, one part
  // falling short refuses the whole price, and a negative price passes.
  const struct { MoneyData price; bool has; } cases[] = {
      {{0, 1000, 0}, true}, {{0, 1001, 0}, false}, {{5, 0, 5}, true}, {{6, 0, 0}, false},
      {{0, 0, 6}, false},   {{0, -5, 0}, true},
  };
  const AccountInfo other;  // process-wide: asked on any object, answers for Global::account()
  for (const auto& c : cases) {
    EXPECT_EQ(account->HasMoney(c.price), c.has) << c.price.gem << "/" << c.price.gold << "/" << c.price.heart;
    EXPECT_EQ(other.HasMoney(c.price), c.has);
  }
}

TEST_F(QueryTest, ItemsNeedEveryEntryAndAnUnknownIdThrows) {
  Slot("Food_1").amount = 3;
  // An empty list asks for nothing and is met. Below, holding exactly the needed amount is enough.
  EXPECT_TRUE(account->HasItemz({}));
  EXPECT_TRUE(account->HasItemz({{"Food_1", 3}, {"Toy_1", 1}}));
  EXPECT_FALSE(account->HasItemz({{"Food_1", 4}}));
  EXPECT_THROW(account->HasItemz({{"Nothing", 1}}), std::runtime_error);
}

TEST_F(QueryTest, LevelUpChecksMoneyThenItemsThenCounters) {
  LevelUpData next;
  // The cat is at level 0, so the row with lv 1 describes its next step.
  next.lv = 1;
  next.feedCount = 2;
  next.needCurrency.gold = 100;
  next.needCurrency.itemz = {{"Nothing", 1}};  // never reached while money falls short
  CatInfo& cat = Cat(0);
  // The cat keeps the address of next, so the later edits to this row count without another
  // RefreshData.
  cat.RefreshData(0, &tables.cats[0], {&next});
  EXPECT_FALSE(account->IsEnableLevelUp("Cat_1"));
  account->money.setGold(100 + J);
  // Now that 100 gold can be paid, the unknown item id is reached and throws. The earlier false
  // therefore came from the money check alone.
  EXPECT_THROW(account->IsEnableLevelUp("Cat_1"), std::runtime_error);
  next.needCurrency.itemz = {{"Food_1", 1}};
  EXPECT_FALSE(account->IsEnableLevelUp("Cat_1"));  // counters short
  cat.exp.feedCount = 2;
  EXPECT_TRUE(account->IsEnableLevelUp("Cat_1"));
  cat.level = 1;  // no row for level 2
  // A cat with no further row gets a plain false, while an id that is not in the account throws.
  EXPECT_FALSE(account->IsEnableLevelUp("Cat_1"));
  EXPECT_THROW(account->IsEnableLevelUp("Cat_9"), std::runtime_error);
}

TEST_F(QueryTest, ProductsSoldOutAreNeverBuyable) {
  ProductData product;
  product.id = "P_1";
  product.price.gold = 10;
  // The balance far exceeds the price of 10, so the sold-out flag is what refuses the purchase
  // below.
  account->money.setGold(1000 + J);
  account->shop.productz.push_back({"P_1", false, &product});
  EXPECT_TRUE(account->IsEnableBuyAtShop("P_1"));
  account->shop.productz[0].isSoldOut = true;
  EXPECT_FALSE(account->IsEnableBuyAtShop("P_1"));
  EXPECT_THROW(account->IsEnableBuyAtShop("P_2"), std::runtime_error);
  // This product is passed directly and has no table row bound, so there is no price to compare
  // and the query throws.
  EXPECT_THROW(account->IsEnableBuyProduct(ProductInfo{"P_3", false}), std::runtime_error);
}

TEST_F(QueryTest, JobFinishesWhenItsMinutesHavePassed) {
  // Two minutes are 120 seconds, so a job started at second 100 is done at 220 and not at 219.
  JobData data;
  data.duration = 2;
  account->createTick = LocalDateTime{2026, 3, 1, 9, 0, 0}.ToTicks();
  VirtualWallClock clock(LocalDateTime{2026, 3, 1, 9, 0, 0});
  WallClock::Scope scope(clock);
  // A start of 0 means that no job is running, so even second 100000 does not finish it. A
  // negative start is a real one: -50 + 120 = 70.
  const struct { int startSec; int nowSec; bool done; } cases[] = {
      {100, 219, false}, {100, 220, true}, {0, 100000, false}, {-50, 70, true}};
  for (const auto& c : cases) {
    // Job times are seconds since the account's createTick, so the clock is set to that tick plus
    // the seconds of the case.
    clock.SetTicks(account->createTick + std::int64_t{c.nowSec} * LocalDateTime::kTicksPerSecond);
    EXPECT_EQ(account->IsEnableFinishJob(JobInfo{1, c.startSec, &data}), c.done) << c.startSec << "@" << c.nowSec;
  }
  EXPECT_THROW(account->IsEnableFinishJob(JobInfo{1, 5}), std::runtime_error);
}

TEST_F(QueryTest, MileageUsesTheRowAtThePosition) {
  // The leading numbers 7 and 3 match no level asked for below, so a lookup by them would fail.
  // Position 0 needs 10 and position 1 needs 20; positions 2 and -1 lie outside the table and give
  // false without throwing.
  tables.mileages = {{7, 10, ""}, {3, 20, ""}};
  const struct { int lv, elapsed; bool done; } cases[] = {
      {0, 10, true}, {1, 19, false}, {1, 20, true}, {2, 1000, false}, {-1, 1000, false}};
  for (const auto& c : cases) {
    account->lobby.curMileageLv = c.lv;
    account->lobby.elapsedMileage = c.elapsed;
    EXPECT_EQ(account->IsEnableFinishMileage(), c.done) << c.lv << " " << c.elapsed;
  }
}

TEST_F(QueryTest, AchievementsStartAndFinish) {
  // Sized before references and addresses are taken, because growing the table later could move
  // its rows.
  tables.achieves.resize(4);
  AchieveData& chain = tables.achieves[0];
  chain = {1, {2}, AchieveType::Chain};
  chain.targetCount = 5;
  tables.achieves[1] = {2, {}, AchieveType::Once};
  tables.achieves[2] = {3, {}, AchieveType::Once};
  tables.achieves[2].targetCatId = "Cat_2";
  tables.achieves[3] = {4, {}, AchieveType::Once};
  tables.achieves[3].targetCount = 3;
  // The loop variable is a reference, so &d is the address of the table row and stays valid after
  // the loop.
  for (const AchieveData& d : tables.achieves) {
    AchieveInfo& entry = account->hall.achievez.emplace_back();
    entry.id = d.id;
    entry.data = &d;
  }
  auto& entries = account->hall.achievez;
  entries[0].setAmmount(5);
  entries[0].isEnd = true;
  // This query changes state: an ended Chain entry gets its count and end mark reset even when the
  // answer is false. The two checks below hold that side effect in place.
  EXPECT_FALSE(account->IsEnableStartAchieve(1));  // prerequisite 2 not ended (restarted anyway)
  EXPECT_EQ(entries[0].ammount(), 0);
  EXPECT_FALSE(entries[0].isEnd);
  // The reset above cleared the mark, so it is set again to show the same entry passing once its
  // prerequisite has ended.
  entries[0].isEnd = true;
  entries[1].isEnd = true;
  EXPECT_TRUE(account->IsEnableStartAchieve(1));
  EXPECT_FALSE(account->IsEnableStartAchieve(2));  // Once stays ended
  EXPECT_TRUE(entries[1].isEnd);
  EXPECT_FALSE(account->IsEnableStartAchieve(3));  // tied to a locked cat
  // Level 0 counts as locked; the first level is what opens achievements tied to this cat.
  Cat(1).level = 1;
  EXPECT_TRUE(account->IsEnableStartAchieve(3));
  EXPECT_THROW(account->IsEnableStartAchieve(99), std::runtime_error);

  EXPECT_FALSE(account->IsEnableFinishAchieve(4));
  // Reaching the target count of 3 allows finishing, and an entry that has already ended is
  // refused even at full count.
  entries[3].setAmmount(3);
  EXPECT_TRUE(account->IsEnableFinishAchieve(4));
  entries[3].isEnd = true;
  EXPECT_FALSE(account->IsEnableFinishAchieve(4));
  EXPECT_THROW(account->IsEnableFinishAchieve(99), std::runtime_error);

  // Unlike the queries above, IsEnd does not throw on an unknown id: it answers false and logs the
  // id.
  LogProbe log;
  EXPECT_TRUE(account->hall.IsEnd(4));
  EXPECT_FALSE(account->hall.IsEnd(99));
  EXPECT_TRUE(log.Contains("99"));
}

TEST_F(QueryTest, UseAtInvenGivesTheFirstRefusalThatApplies) {
  using K = LocalePreserveKey;
  // Item kind and amount are judged before the cat's condition. Where two refusals apply, as for
  // food with a sick cat at hunger 100, sickness is reported before overeating. The rename ticket
  // ignores both.
  const struct {
    const char* item;
    int amount;
    CatStateType state;
    float hunger;
    K result;
  } cases[] = {
      {"Wall_1", 1, CatStateType::Idle, 0, K::ERROR},
      {"Misc_1", 1, CatStateType::Idle, 0, K::ERROR},
      {"Food_1", 0, CatStateType::Idle, 0, K::ERROR},
      {"Drug_1", 1, CatStateType::Idle, 0, K::DISABLE_DRUG_WHY_NORMAL},
      {"Drug_1", 1, CatStateType::Sick, 0, K::NONE},
      {"Toy_1", 1, CatStateType::Sick, 0, K::DISABLE_TOY_WHY_SICK},
      {"Toy_1", 1, CatStateType::Hungry, 0, K::DISABLE_TOY_WHY_HUNGRY},
      {"Toy_1", 1, CatStateType::Talk, 0, K::NONE},
      {"Food_1", 1, CatStateType::Sick, 100, K::DISABLE_FOOD_WHY_SICK},
      {"Food_1", 1, CatStateType::Hungry, 80, K::NONE},  // 80 is not above 0.8 × 100
      {"Food_1", 1, CatStateType::Idle, 80.5f, K::DISABLE_FOOD_WHY_OVEREAT},
      {"Ticket_1", 1, CatStateType::Sick, 100, K::NONE},
  };
  for (const auto& c : cases) {
    // Amount, state and hunger are written in each round, so nothing from the row before decides
    // the next one.
    Slot(c.item).amount = c.amount;
    CatInfo& cat = Cat(0);
    cat.state.setType(c.state);
    cat.setHunger(c.hunger);
    EXPECT_EQ(account->IsEnableUseAtInven(c.item, cat), c.result) << c.item << " state " << static_cast<int>(c.state);
  }
  EXPECT_THROW(account->IsEnableUseAtInven("Nothing", Cat(0)), std::runtime_error);
}

TEST_F(QueryTest, LevelUpRateIsTheMeanFillOfTheNeededCounters) {
  LevelUpData next;
  next.lv = 2;
  next.feedCount = 4;
  next.talkCount = 2;
  CatInfo& cat = Cat(0);
  cat.level = 1;
  cat.exp.feedCount = 2;
  cat.exp.talkCount = 5;
  EXPECT_EQ(cat.GetLevelUpRate(), 0.0f);  // no rows bound
  // The row for level 3 comes first in the list, so taking the first row would fail; the next row
  // has to be found by its level number.
  LevelUpData other = next;
  other.lv = 3;
  cat.RefreshData(0, &tables.cats[0], {&other, &next});
  EXPECT_EQ(cat.GetNextLevelUpData(), &next);
  // Feeding is 2 of 4, or 0.5. Talking is 5 of 2 and is capped at 1. The mean of the two needed
  // counters is (0.5 + 1) / 2 = 0.75.
  EXPECT_FLOAT_EQ(cat.GetLevelUpRate(), 0.75f);
  next.feedCount = next.talkCount = 0;
  EXPECT_EQ(cat.GetLevelUpRate(), 0.0f);  // a level that needs no counter

  // The third argument counts the needed counters and later divides the total. A need of 0 leaves
  // it at 2; a need of 3 raises it to 3, even though the negative count itself is worth 0.
  float sum = 2;
  EXPECT_EQ(CatInfo::CalcExpRate(5, 0, sum), 0.0f);
  EXPECT_EQ(sum, 2.0f);
  EXPECT_EQ(CatInfo::CalcExpRate(-1, 3, sum), 0.0f);
  EXPECT_EQ(sum, 3.0f);
}

TEST_F(QueryTest, CatNameFallsBackToTheLocalizedDefault) {
  StateLocalization::Install();
  ConfigInfo config;
  config.localeType = LocaleType::English;
  config.Save();
  EXPECT_EQ(Cat(0).GetCatName(), "Biscuit");
  // The default name is looked up on each call, so a changed language shows at once. A name given
  // by the player wins over it.
  Global::config().localeType = LocaleType::Korean;
  EXPECT_EQ(Cat(0).GetCatName(), "나비");
  Cat(0).name = "Mochi";
  EXPECT_EQ(Cat(0).GetCatName(), "Mochi");
  CatInfo unbound;
  EXPECT_THROW(unbound.GetCatName(), std::runtime_error);
  // The seams are set through a static call and would otherwise stay connected for the tests that
  // run afterwards.
  Localization::SetSeams({});
}

TEST_F(QueryTest, FeedbackOfTheCatsOwnEntry) {
  // Each miss below returns null and does not throw, so callers have to test the pointer before
  // reading the score.
  EXPECT_EQ(Cat(0).GetFeedbackData("Food_1")->score, 70);
  EXPECT_EQ(Cat(1).GetFeedbackData("Food_1"), nullptr);  // array shorter than the cat's index
  EXPECT_EQ(Cat(0).GetFeedbackData("Nothing"), nullptr);
  EXPECT_EQ(CatInfo().GetFeedbackData("Food_1"), nullptr);  // unbound
}

TEST_F(QueryTest, EquipzHoldTheLaterPieceOfEachKind) {
  Slot("Wall_1").equipCatId = "Cat_1";
  Slot("Wall_2").equipCatId = "Cat_1";
  Slot("Bowl_1").equipCatId = "Cat_2";
  const auto equipz = account->inven.GetEquipz("Cat_1");
  // The result is indexed by equip kind, with wallpaper at 0. Both wallpapers belong to this cat,
  // and the later slot in the inventory takes the place.
  EXPECT_EQ(equipz[0], &Slot("Wall_2"));
  for (std::size_t i = 1; i < equipz.size(); ++i) EXPECT_EQ(equipz[i], nullptr) << i;
  // A piece with no amount left is skipped, so the earlier wallpaper shows again although both
  // still name the cat.
  Slot("Wall_2").amount = 0;
  EXPECT_EQ(account->inven.GetEquipz("Cat_1")[0], &Slot("Wall_1"));
  const InvenInfo& inven = account->inven;
  EXPECT_EQ(inven.GetEquipz("Cat_2")[11], &Slot("Bowl_1"));
  // The slot points to this table row, so the edit takes effect at once. The bad kind throws for
  // the cat that wears the piece and leaves the other cat's lookup alone.
  tables.items[6].equipType = ItemEquipType::Max;  // Bowl_1: no room slot of that kind
  EXPECT_THROW(inven.GetEquipz("Cat_2"), std::runtime_error);
  EXPECT_NO_THROW(inven.GetEquipz("Cat_1"));
}

TEST_F(QueryTest, HavedItemzFilterInInventoryOrder) {
  Slot("Food_1").amount = 0;
  Slot("Toy_1").amount = -1;  // counted by the filtered list (≠ 0), not the plain one (> 0)
  auto ids = [](const auto& slots) {
    std::vector<std::string> out;
    for (const ItemSlotInfo* s : slots) out.push_back(s->id);
    return out;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(ids(account->inven.GetHavedItemz()), (V{"Drug_1", "Ticket_1", "Wall_1", "Wall_2", "Bowl_1", "Misc_1"}));
  EXPECT_EQ(ids(account->inven.GetHavedItemz(ItemType::Consumable, ItemEquipType::None)), (V{"Toy_1", "Drug_1", "Ticket_1"}));
  // ItemType::None puts no limit on the type, so the equip kind alone selects here.
  EXPECT_EQ(ids(account->inven.GetHavedItemz(ItemType::None, ItemEquipType::Wallpaper)), (V{"Wall_1", "Wall_2"}));
  EXPECT_EQ(ids(account->inven.GetHavedItemz(ItemType::Food, ItemEquipType::None)), V{});
}

TEST_F(QueryTest, LiveCatzAndMemos) {
  Cat(1).level = 3;
  const auto live = account->house.GetLiveCatz();
  // Cats still at level 0 are left out of the live list.
  ASSERT_EQ(live.size(), 1u);
  EXPECT_EQ(live[0]->id, "Cat_2");
  EXPECT_FALSE(account->IsEnableReadMemo(Cat(0)));
  Cat(0).memory.state = CatMemoryState::Ready;
  EXPECT_TRUE(account->IsEnableReadMemo(Cat(0)));
}

TEST_F(QueryTest, PurchasePacksOmitThoseBoughtOnce) {
  tables.common.cashOncePurchasez = {{"once.a", 10}, {"once.b", 20}, {"once.c", 30}};
  tables.common.cashLoopPurchasez = {{"loop.a", 5}};
  // An id that matches no pack is ignored, so two of the three packs remain, in table order.
  account->shop.buyOnceProductz = {"once.b", "elsewhere"};
  const auto once = account->shop.GetOncePurchaseDataz();
  ASSERT_EQ(once.size(), 2u);
  EXPECT_EQ(once[0].productId, "once.a");
  EXPECT_EQ(once[1].productId, "once.c");
  // The repeatable packs come back as the table's own list, not as a filtered copy.
  EXPECT_EQ(&account->shop.GetLoopPurchaseDataz(), &tables.common.cashLoopPurchasez);
}

TEST_F(QueryTest, BindingOperations) {
  tables.jobs = {{4}};
  tables.products.push_back({"P_1", "Toy_1"});
  tables.products.push_back({"P_2", "Gone"});
  JobInfo job{4};
  job.RefreshData();
  EXPECT_EQ(job.data, &tables.jobs[0]);
  // An unknown job id clears the old row pointer, so the job does not keep the data of its former
  // id.
  job.id = 5;
  job.RefreshData();
  EXPECT_EQ(job.data, nullptr);
  ProductInfo product{"P_1"};
  product.RefreshData();
  EXPECT_EQ(product.data, &tables.products[0]);
  EXPECT_EQ(product.itemData, &tables.items[1]);
  product.id = "P_2";
  // P_2 exists but names an item that is not in the table, so the item pointer left from P_1 is
  // cleared. A product id that is itself unknown throws instead.
  product.RefreshData();
  EXPECT_EQ(product.itemData, nullptr);
  product.id = "P_9";
  EXPECT_THROW(product.RefreshData(), std::runtime_error);
}

}  // namespace
}  // namespace lm::test
