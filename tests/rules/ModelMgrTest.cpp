// The model loop: new-account set-up, reconciliation with the tables, the timed refreshes of the
// frame, the game clock and the weighted pick.

#include <set>

#include "RulesTest.h"
#include "data/ConstValue.h"
#include "engine/platform/PrefsStore.h"
#include "engine/platform/Random.h"
#include "state/PrefsKey.h"

namespace lm::test {
namespace {

using ModelMgrTest = RulesTest;

// Checks how the model builds, reloads and advances an account against tables held in memory.
// InitAccount sets up or loads the account; Unload drops the loaded one, so the next InitAccount
// has to read the stored copy and fit it to the tables as they then are. Time moves only when a
// test moves the clock, and Update compares the current second with the stamp of each timed
// refresh. Random picks are checked by seeding the generator, drawing once by hand, then seeding
// it the same way again for the real call.
TEST_F(ModelMgrTest, NewAccountIsSetUpAndMatchesEveryTableRow) {
  InitAccount();
  const AccountInfo& a = account();
  EXPECT_TRUE(a.inCreated);
  EXPECT_EQ(a.createTick, clock.NowTicks());
  EXPECT_EQ(a.money.gem(), tables.common.startMoney.gem);
  EXPECT_EQ(a.money.gold(), tables.common.startMoney.gold);
  EXPECT_EQ(a.money.heart(), tables.common.startMoney.heart);
  ASSERT_EQ(a.office.jobz.size(), 5u);
  for (const JobInfo& job : a.office.jobz) {
    EXPECT_NE(job.data, nullptr);
    EXPECT_EQ(job.startSec, 0);
  }
  ASSERT_EQ(a.shop.productz.size(), 9u);
  EXPECT_EQ(a.shop.keepIndex, -1);
  EXPECT_EQ(a.shop.lastRefreshSec, 0);
  EXPECT_FALSE(log.Contains("GameClock")) << "the clock is read from the new account's start";
  EXPECT_EQ(a.lobby.peddlerProductz.size(), ConstValue::PEDDLER_SLOTZ.size());

  ASSERT_EQ(a.house.catz.size(), tables.cats.size());
  for (size_t i = 0; i < tables.cats.size(); ++i) {
    const CatInfo& cat = a.house.catz[i];
    EXPECT_EQ(cat.id, tables.cats[i].id);
    EXPECT_EQ(cat.index(), static_cast<int>(i));
    EXPECT_EQ(cat.data(), &tables.cats[i]);
    EXPECT_EQ(cat.levelUpDataz().size(), 3u);
    const bool start = cat.id == "Cat_1" || cat.id == "Cat_2";
    EXPECT_EQ(cat.level, start ? 1 : 0) << cat.id;
    if (!start) continue;
    EXPECT_EQ(cat.hunger(), 0.0f);
    EXPECT_EQ(cat.state.eventStateNextSec, 0);
    EXPECT_EQ(cat.memory.memoNextSec, 0);
    EXPECT_GE(cat.state.sickStateNextSec, tables.common.sickPeriodSec.min);
    EXPECT_LT(cat.state.sickStateNextSec, tables.common.sickPeriodSec.max);
  }
  ASSERT_EQ(a.inven.itemz.size(), tables.items.size());
  for (size_t i = 0; i < tables.items.size(); ++i) EXPECT_EQ(a.inven.itemz[i].data, &tables.items[i]);
  EXPECT_EQ(Slot("Food_A").amount, 5);
  EXPECT_EQ(Slot("Toy_1").amount, 2);
  EXPECT_EQ(Slot("Food_B").amount, 0);
  ASSERT_EQ(a.hall.achievez.size(), tables.achieves.size());
  for (size_t i = 0; i < tables.achieves.size(); ++i) EXPECT_EQ(a.hall.achievez[i].data, &tables.achieves[i]);

  EXPECT_TRUE(messages.lobbyActions().empty());
  EXPECT_TRUE(messages.roomActions().empty());
  EXPECT_EQ(Saved().ToJson(), a.ToJson());
}

TEST_F(ModelMgrTest, ShopRestocksOnlyAfterItsPeriod) {
  InitAccount();
  // Pushed far ahead so that neither cat falls sick during the long jumps below and the shop's
  // timer is left on its own.
  Cat("Cat_1").state.sickStateNextSec = 1'000'000;
  Cat("Cat_2").state.sickStateNextSec = 1'000'000;
  const std::vector<ProductInfo> first = account().shop.productz;
  clock.AdvanceSeconds(1);
  model.Update();
  EXPECT_EQ(account().shop.lastRefreshSec, 0);
  // One second plus period - 1 is exactly one period, and that is already enough for a restock.
  clock.AdvanceSeconds(tables.common.shopRefreshSec - 1);
  model.Update();
  EXPECT_EQ(account().shop.lastRefreshSec, tables.common.shopRefreshSec);
  // After a long closed app the shop restocks once, at the current second.
  clock.AdvanceSeconds(10.0 * tables.common.shopRefreshSec);
  model.Update();
  EXPECT_EQ(account().shop.lastRefreshSec, 11 * tables.common.shopRefreshSec);
}

// A clock set to a far date (the year 1, 2094 and later, 9999) and then right again: the far
// readings are refused, and once the clock is right the shop and the house run on their periods
// from the true time, not decades away.
TEST_F(ModelMgrTest, AFarClockDateIsRefusedAndTheTimersWorkOnceTheClockIsRight) {
  InitAccount();
  const std::int64_t created = account().createTick;
  clock.AdvanceSeconds(60);
  model.Update();
  // Stamps taken after a normal minute, to be compared once the bad dates have come and gone.
  const int shopBefore = account().shop.lastRefreshSec, houseBefore = account().house.lastRefreshSec;
  for (const LocalDateTime far : {LocalDateTime{1, 1, 1, 0, 0, 0}, LocalDateTime{2094, 6, 1, 0, 0, 0},
                                  LocalDateTime{9999, 12, 31, 23, 59, 59}}) {
    clock.Set(far);
    model.Update();
    // A refused reading leaves the last good second in place: still 60, neither negative for the
    // year 1 nor billions for 9999.
    EXPECT_EQ(model.GetCurSec(), 60) << far.ToString();
  }
  EXPECT_EQ(account().shop.lastRefreshSec, shopBefore);
  EXPECT_EQ(account().house.lastRefreshSec, houseBefore);
  // Set from the creation tick, so the expected second is exactly 86,400 whatever the far dates
  // did in between.
  clock.SetTicks(created + 86'400 * LocalDateTime::kTicksPerSecond);  // the next day
  model.Update();
  EXPECT_EQ(account().shop.lastRefreshSec, 86'400);
  EXPECT_EQ(account().house.lastRefreshSec, 86'400);
  clock.AdvanceSeconds(tables.common.shopRefreshSec);
  model.Update();
  // A full period after the recovery the shop restocks again. Had a far second been stored, the
  // next restock would lie decades ahead.
  EXPECT_EQ(account().shop.lastRefreshSec, 86'400 + tables.common.shopRefreshSec);
}

TEST_F(ModelMgrTest, HouseRefreshRunsOncePerPeriod) {
  InitAccount();
  // One second short of the period nothing may run; the next second makes it exactly one period
  // and the refresh is due.
  clock.AdvanceSeconds(tables.common.houseRefreshSec - 1);
  model.Update();
  EXPECT_EQ(account().house.lastRefreshSec, 0);
  clock.AdvanceSeconds(1);
  model.Update();
  EXPECT_EQ(account().house.lastRefreshSec, tables.common.houseRefreshSec);
  // A new cat is starving: its first house refresh makes it hungry.
  EXPECT_EQ(Cat("Cat_1").state.type(), CatStateType::Hungry);
}

// A saved account whose lists no longer fit the tables: how each list is reconciled.
struct ReconcileCase {
  const char* name;
  void (*damage)(AccountInfo&);
  // One bad entry redraws the whole list, so progress on the jobs that were still fine is given up
  // too.
  bool jobsRedrawn;
  bool shopRedrawn;
};

// A job list needs five entries and a shop nine, each with a row in the tables. Each damaged case
// breaks one list by its length or by an unknown id, and the other list must come through
// unchanged.
const ReconcileCase kReconcileCases[] = {
    {"valid", [](AccountInfo&) {}, false, false},
    {"four jobs", [](AccountInfo& a) { a.office.jobz.pop_back(); }, true, false},
    {"unknown job", [](AccountInfo& a) { a.office.jobz[2].id = 99; }, true, false},
    {"eight products", [](AccountInfo& a) { a.shop.productz.pop_back(); }, false, true},
    {"unknown product", [](AccountInfo& a) { a.shop.productz[0].id = "P_Gone"; }, false, true},
};

TEST_F(ModelMgrTest, SavedListsAreReconciledWithTheTables) {
  for (const ReconcileCase& c : kReconcileCases) {
    SCOPED_TRACE(c.name);
    // A new empty store together with Unload makes InitAccount create an account, so damage from
    // one case does not reach the next.
    PrefsStore::SetCurrent(PrefsStore::InMemory());
    AccountInfo::Util::Unload();
    InitAccount();
    // Marks that survive a plain reload: a start time of 5 on job 0 and a kept product at index 4.
    // A redraw wipes them to 0 and -1, which tells the two outcomes apart.
    account().office.jobz[0].startSec = 5;
    account().shop.keepIndex = 4;
    account().shop.keepItemID = account().shop.productz[4].data->itemId;
    c.damage(account());
    account().Save();
    // Read after the damage, which is harmless because the shop cases touch index 0 and the last
    // entry, not index 4.
    const std::string keptProduct = account().shop.productz[4].id;
    AccountInfo::Util::Unload();
    InitAccount();
    EXPECT_EQ(account().office.jobz.size(), 5u);
    EXPECT_EQ(account().office.jobz[0].startSec, c.jobsRedrawn ? 0 : 5);
    for (const JobInfo& job : account().office.jobz) EXPECT_NE(job.data, nullptr);
    ASSERT_EQ(account().shop.productz.size(), 9u);
    EXPECT_EQ(account().shop.keepIndex, c.shopRedrawn ? -1 : 4);
    if (!c.shopRedrawn) {
      EXPECT_EQ(account().shop.productz[4].id, keptProduct);
    }
    for (const ProductInfo& p : account().shop.productz) EXPECT_NE(p.data, nullptr);
  }
}

TEST_F(ModelMgrTest, CatsItemsAndAchievementsFollowTheTableRows) {
  InitAccount();
  Cat("Cat_2").name = "Pepper";
  Slot("Food_B").amount = 3;
  account().Save();
  // Unloaded before the tables change. The account points straight at table rows, and adding to or
  // erasing from those vectors would leave the pointers dangling.
  AccountInfo::Util::Unload();

  CatData added = tables.cats[1];
  added.id = "Cat_9";
  tables.cats.push_back(added);
  tables.cats.erase(tables.cats.begin());  // Cat_1 leaves the table
  for (ItemData& item : tables.items) item.feedbackz.push_back(item.feedbackz.back());
  tables.items.erase(tables.items.begin());  // Food_A leaves too
  InitAccount();

  // Four cats, plus Cat_9, minus Cat_1. The order follows the table: Cat_2, Cat_4, Cat_5, Cat_9.
  ASSERT_EQ(account().house.catz.size(), 4u);
  EXPECT_EQ(account().house.catz[0].id, "Cat_2");
  // Saved cats are matched by id and not by position: Cat_2 moves from index 1 to 0 and keeps its
  // name.
  EXPECT_EQ(account().house.catz[0].name, "Pepper");
  EXPECT_EQ(account().house.catz[0].index(), 0);
  EXPECT_EQ(account().house.catz[3].id, "Cat_9");
  EXPECT_EQ(account().house.catz[3].level, 0);
  EXPECT_EQ(account().inven.itemz.front().id, "Food_B");
  EXPECT_EQ(Slot("Food_B").amount, 3);
}

TEST_F(ModelMgrTest, GameClockCountsWholeSecondsFromTheCreation) {
  InitAccount();
  const std::int64_t created = account().createTick;
  struct Case {
    double offsetSec;
    int curSec;
  } cases[] = {{0.9, 0}, {1.0, 1}, {3600.5, 3600}, {-0.5, 0}, {-1.5, -1}, {-86400.0, -86400}};
  for (const Case& c : cases) {
    // Ticks are a ten-millionth of a second, hence the factor 1e7.
    clock.SetTicks(created + static_cast<std::int64_t>(c.offsetSec * 1e7));
    EXPECT_EQ(model.GetCurSec(), c.curSec) << c.offsetSec;
  }
}

TEST_F(ModelMgrTest, LastSecDatesBackToTheStartOfTheMinute) {
  clock.Set(LocalDateTime{2026, 3, 1, 9, 0, 0, 5'000'000});  // created at 09:00:00.5
  InitAccount();
  clock.Set(LocalDateTime{2026, 3, 1, 10, 15, 42, 3'000'000});
  // 10:15:00.3 is 4499.8 s after the creation: the fraction of the reading stays in.
  EXPECT_EQ(model.GetLastSec(0), 4499);
  // The argument counts minutes: 4499 - 900 = 3599. The current second comes from 10:15:42.3 less
  // 09:00:00.5, which is 4541.8 and is cut to 4541.
  EXPECT_EQ(model.GetLastSec(15), 4499 - 15 * 60);
  EXPECT_EQ(model.GetCurSec(), 4541);
}

TEST_F(ModelMgrTest, RandomObjPicksByRunningWeight) {
  const std::vector<int> weights{0, 3, 1};
  std::set<int> picked;
  for (std::uint32_t seed = 0; seed < 64; ++seed) {
    Random::Seed(seed);
    const int r = ModelMgr::Range(0, 4);
    // The same seed again, so the pick uses the number just drawn. This holds as long as
    // GetRandomObj makes a single draw over 0 to the total.
    Random::Seed(seed);
    const int* obj = ModelMgr::GetRandomObj(weights, [](int w) { return w; });
    ASSERT_NE(obj, nullptr);
    // The result points into the vector passed in, not at a copy, so the distance from its start
    // is the index.
    const int index = static_cast<int>(obj - weights.data());
    // The running totals are 0, 3 and 4. Draws 0 to 2 land on index 1 and draw 3 on index 2; the
    // zero weight at index 0 cannot be hit.
    EXPECT_EQ(index, r < 3 ? 1 : 2) << "draw " << r;
    picked.insert(index);
  }
  EXPECT_EQ(picked, (std::set<int>{1, 2}));

  // A total of 0 leaves nothing to draw from, so callers have to expect null for a list of zero
  // weights as well as for an empty one.
  const std::vector<int> none{0, 0};
  EXPECT_EQ(ModelMgr::GetRandomObj(none, [](int w) { return w; }), nullptr);
  const std::vector<int> empty;
  EXPECT_EQ(ModelMgr::GetRandomObj(empty, [](int w) { return w; }), nullptr);
}

// Weights whose total passes INT_MAX are drawn over the whole total, not a narrowed one.
TEST_F(ModelMgrTest, RandomObjDrawsOverTotalsPastInt32) {
  const std::vector<int> weights{INT_MAX, INT_MAX, INT_MAX};
  std::set<int> picked;
  for (std::uint32_t seed = 0; seed < 32; ++seed) {
    Random::Seed(seed);
    // The total is 6,442,450,941, beyond 32 bits. Widening one factor first makes the
    // multiplication run in 64 bits.
    const std::int64_t r = ModelMgr::Range64(0, 3 * std::int64_t{INT_MAX});
    Random::Seed(seed);
    const int* obj = ModelMgr::GetRandomObj(weights, [](int w) { return w; });
    ASSERT_NE(obj, nullptr);
    const int index = static_cast<int>(obj - weights.data());
    // Equal weights split the total into three blocks of INT_MAX, so dividing the draw by INT_MAX
    // gives the index.
    EXPECT_EQ(index, static_cast<int>(r / INT_MAX)) << "draw " << r;
    picked.insert(index);
  }
  EXPECT_EQ(picked, (std::set<int>{0, 1, 2}));
}

TEST_F(ModelMgrTest, RangeIsMinInclusiveMaxExclusive) {
  // An empty range returns its lower bound, so a table range with min equal to max is a fixed
  // value and not an error.
  EXPECT_EQ(ModelMgr::Range(5, 5), 5);
  std::set<int> seen;
  // With three equally likely values, 200 draws miss one of them with next to no chance.
  for (int i = 0; i < 200; ++i) seen.insert(ModelMgr::Range(10, 13));
  EXPECT_EQ(seen, (std::set<int>{10, 11, 12}));
}

TEST_F(ModelMgrTest, DamagedSaveFailsInitAndAClearedAccountStartsAgain) {
  PrefsStore::Current().SetString(PrefsKey::ACCOUNT, "{\"inCreated\":tru");
  AccountInfo::Util::Unload();
  // The text breaks off in the middle of a value. Init reports this by throwing and does not
  // quietly start a new account, which leaves the choice to clear the save with the caller.
  EXPECT_ANY_THROW(model.Init());
  // The boot's recovery: clear, then set up again (before the message manager exists).
  Global::SetMessage(nullptr);
  AccountInfo::Util::Clear();
  model.Init();
  // Put back for the rest of the fixture once the set-up has shown that it works without a message
  // manager.
  Global::SetMessage(&messages);
  EXPECT_TRUE(account().inCreated);
  EXPECT_EQ(Slot("Food_A").amount, 5);
  EXPECT_EQ(Saved().ToJson(), account().ToJson());
}

}  // namespace
}  // namespace lm::test
