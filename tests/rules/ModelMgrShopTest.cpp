// Shop restocks and purchases, the product draw, and the office jobs.

#include <algorithm>
#include <map>
#include <set>

#include "rules/ProductRestock.h"
#include "rules/support_wallet_World.h"

namespace lm::test {
namespace {

using T = AchieveTargetType;

// Checks how the shop is restocked and sold from, how products are drawn by weight, and how office
// jobs are started and paid. ShopTest adds achievement rows but leaves Bind() to each test, so a
// test can still change the tables first; JobTest binds in its constructor. Bind() also stocks the
// shop, which is why several tests seed the random draw just before it. Product rows are reached
// through pointers into the tables, so a changed price takes effect at once, while erasing rows
// makes the pointers stale.
class ShopTest : public WalletWorld {
 protected:
  ShopTest() {
    // The type's number serves as the row id, so Counted() can find a counter by its type. It
    // works for these four types.
    for (T t : {T::G_UseGold, T::G_UseGem, T::G_BuyEquipCount, T::G_FinishJob})
      tables.achieves.push_back(MemoryTables::MakeAchieve(static_cast<int>(t), t, 1'000'000));
  }
  int Counted(T t) { return Achieve(static_cast<int>(t)).ammount(); }
  std::vector<ProductInfo>& Shop() { return account().shop.productz; }
  void Put(int slot, const std::string& productId) {
    Shop()[static_cast<std::size_t>(slot)] = ProductInfo{productId};
    // A ProductInfo built from an id has no row yet; RefreshData() looks it up, and a purchase
    // needs it for the price and the item.
    Shop()[static_cast<std::size_t>(slot)].RefreshData();
  }
  static Calls Restocked() { return {"room.ReIndexShop", "room.SystemMsg RESERVE/UPDATE_SHOP", "room.RefreshAll"}; }
};

TEST_F(ShopTest, RestockOffersDistinctUnownedUnkeptProductsOfTheShopLevel) {
  tables.Product("S_Con_1").appearChange = 0;  // never drawn
  struct Case {
    int firstCatLevel;
    int shopLevel;
  } cases[] = {{0, 1}, {1, 1}, {3, 3}};
  // The shop level follows the first cat but does not fall below 1, so a cat at level 0 still gets
  // a stocked shop.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firstCatLevel);
    bool highSeen = false;
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
      Random::Seed(seed);
      Bind(c.firstCatLevel);
      Slot("Fur_1").amount = 1;
      model.KeepAtShop(2);
      // A copy, since the restock writes to the same list.
      const ProductInfo kept = Shop()[2];
      model.Internel_RefreshShop(model.GetCurSec(), false);
      EXPECT_EQ(Shop()[2].id, kept.id);
      std::set<std::string> items;
      for (std::size_t i = 0; i < Shop().size(); ++i) {
        const ProductInfo& p = Shop()[i];
        ASSERT_NE(p.data, nullptr);
        EXPECT_FALSE(p.isSoldOut);
        EXPECT_EQ(p.data->slotType, ProductSlotType::None);
        EXPECT_LE(p.data->appearLv, c.shopLevel);
        // The kept slot is left out because the shop was stocked before Fur_1 was owned, so it may
        // rightly hold that item.
        if (i != 2) {
          EXPECT_NE(p.data->itemId, "Fur_1") << "owned furniture";
        }
        EXPECT_NE(p.id, "S_Con_1") << "weight 0";
        // The kept slot is included here: its item must not be offered again in another slot.
        EXPECT_TRUE(items.insert(p.data->itemId).second) << "item offered twice: " << p.data->itemId;
        highSeen |= p.data->appearLv == 3;
      }
    }
    // Over 40 seeds a level 3 product has to appear at shop level 3 and must not appear at level
    // 1. Without this, a shop that ignores the higher level would pass.
    EXPECT_EQ(highSeen, c.shopLevel == 3);
  }
}

TEST_F(ShopTest, KeepSurvivesRestocksUntilReleasedOrBought) {
  Bind();
  model.KeepAtShop(4);
  EXPECT_EQ(account().shop.keepIndex, 4);
  EXPECT_EQ(account().shop.keepItemID, Shop()[4].data->itemId);
  EXPECT_TRUE(IsSaved());
  EXPECT_EQ(Posted(), Calls{"direct.RoomInvenAndShop"});

  const std::string keptId = Shop()[4].id;
  // Marks all but the kept product as sold out, so the check below shows that the restock really
  // replaced or reopened them.
  for (ProductInfo& p : Shop()) p.isSoldOut = p.id != keptId;
  clock.AdvanceSeconds(3600);
  model.Internel_RefreshShop(model.GetCurSec(), true);
  EXPECT_EQ(account().shop.lastRefreshSec, 3600);
  for (std::size_t i = 0; i < Shop().size(); ++i) {
    EXPECT_FALSE(Shop()[i].isSoldOut) << i;
    // The kept product stays in slot 4 and is not offered in a second slot.
    EXPECT_EQ(Shop()[i].id == keptId, i == 4) << i;
  }
  EXPECT_EQ(Posted(), Restocked());

  model.KeepAtShop(4);  // the kept one again: released
  EXPECT_EQ(account().shop.keepIndex, -1);
  EXPECT_EQ(account().shop.keepItemID, "");

  model.KeepAtShop(1);
  model.KeepAtShop(6);  // another replaces the keep
  EXPECT_EQ(account().shop.keepIndex, 6);

  account().money.setGold(J + 10'000);
  // Buying the kept product also releases the keep. Otherwise the next restock would hold on to a
  // sold-out slot.
  model.BuyAtShop(6);
  EXPECT_EQ(account().shop.keepIndex, -1);
  EXPECT_EQ(account().shop.keepItemID, "");
  model.KeepAtShop(6);  // sold out: nothing changes, but the panels still refresh
  EXPECT_EQ(account().shop.keepIndex, -1);
  Posted();
  model.Internel_RefreshShop(model.GetCurSec(), false);
  EXPECT_FALSE(Shop()[6].isSoldOut);
}

TEST_F(ShopTest, BuyFurniturePaysEveryCurrencyAndCounts) {
  Bind();
  tables.Product("S_Fur_2").price = {0, 500, 0};
  // One purchase delivers two pieces but raises the furniture counter by one: it counts purchases,
  // not pieces.
  tables.Product("S_Fur_2").itemStock = 2;
  Put(0, "S_Fur_2");
  account().money.setGold(J + 600);
  const int gem = GemBalance(), heart = account().money.heart();
  model.BuyAtShop(0);
  EXPECT_TRUE(Shop()[0].isSoldOut);
  EXPECT_EQ(Slot("Fur_2").amount, 2);
  // 600 less 500. The gold counter rises by the same 500, and the currencies with a price of 0 are
  // left alone.
  EXPECT_EQ(GoldBalance(), 100);
  EXPECT_EQ(GemBalance(), gem);
  EXPECT_EQ(account().money.heart(), heart);
  EXPECT_EQ(Counted(T::G_UseGold), 500);
  EXPECT_EQ(Counted(T::G_UseGem), 0);
  EXPECT_EQ(Counted(T::G_BuyEquipCount), 1);
  EXPECT_TRUE(IsSaved());
  EXPECT_EQ(Posted(), Calls{"room.RefreshForBuy"});

  model.BuyAtShop(0);  // sold out
  EXPECT_EQ(GoldBalance(), 100);
  EXPECT_EQ(Posted(), Calls{});
}

TEST_F(ShopTest, RefusedPurchasesChangeNothing) {
  Bind();
  Put(0, "S_Con_3");  // 100 gold, a consumable
  struct Case {
    const char* name;
    int index;
    int gold;
    bool bought;
    const char* logged;
  } cases[] = {{"too poor", 0, J + 99, false, nullptr},
               {"index below", -1, J + 500, false, "BuyAtShop: slot index -1"},
               {"index above", 9, J + 500, false, "BuyAtShop: slot index 9"},
               {"exactly the price", 0, J + 100, true, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new probe for each case, so the line count covers one call. Being too poor is refused
    // silently; a bad index is logged.
    LogProbe log;
    account().money.setGold(c.gold);
    model.BuyAtShop(c.index);
    EXPECT_EQ(Shop()[0].isSoldOut, c.bought);
    EXPECT_EQ(Slot("Con_3").amount, c.bought ? 1 : 0);
    EXPECT_EQ(Posted(), c.bought ? Calls{"room.RefreshForBuy"} : Calls{});
    EXPECT_EQ(log.lines.size(), c.logged ? 1u : 0u);
    if (c.logged) {
      EXPECT_TRUE(log.Contains(c.logged));
    }
  }
  EXPECT_EQ(Counted(T::G_BuyEquipCount), 0) << "a consumable is not furniture";

  LogProbe log;
  model.KeepAtShop(9);
  EXPECT_TRUE(log.Contains("KeepAtShop: slot index 9"));
  // A bad index does not refresh the panels, unlike keeping a sold-out slot.
  EXPECT_EQ(Posted(), Calls{});
}

TEST_F(ShopTest, PaidRestockChargesAndRestartsThePeriod) {
  Bind();
  account().money.setGold(J + 1000);
  clock.AdvanceSeconds(500);
  model.Manual_RefreshShop();
  EXPECT_EQ(GoldBalance(), 900);
  EXPECT_EQ(Counted(T::G_UseGold), 100);
  // The period starts again at the second of the payment, so the next free restock is counted from
  // 500.
  EXPECT_EQ(account().shop.lastRefreshSec, 500);
  EXPECT_TRUE(IsSaved());
  // A paid restock posts the whole set of restock calls two times, in this order.
  Calls twice = Restocked();
  for (const std::string& c : Restocked()) twice.push_back(c);
  EXPECT_EQ(Posted(), twice);
}

// A restock whose draw runs out completes: the slots it cannot fill stay sold out, each still
// naming a shop product, with one line on the developer log.
TEST_F(ShopTest, RestockThatRunsOutOfProductsCompletes) {
  // Leaves the shop with furniture and two consumables. Products with another slot type, such as
  // the peddler's, are kept.
  std::erase_if(tables.products, [](const ProductData& p) {
    return p.slotType == ProductSlotType::None && p.itemId.rfind("Fur_", 0) != 0 && p.id != "S_Con_1" && p.id != "S_Con_2";
  });
  Bind();
  for (const char* fur : {"Fur_1", "Fur_2", "Fur_3"}) Slot(fur).amount = 1;
  clock.AdvanceSeconds(4000);
  LogProbe log;
  ASSERT_NO_THROW(model.Internel_RefreshShop(model.GetCurSec(), true));
  EXPECT_EQ(account().shop.lastRefreshSec, 4000);
  int soldOut = 0;
  for (const ProductInfo& p : Shop()) {
    ASSERT_NE(p.data, nullptr);
    EXPECT_EQ(p.data->slotType, ProductSlotType::None);
    soldOut += p.isSoldOut;
  }
  // The three owned pieces cannot be offered, so the two consumables fill two of the nine slots
  // and seven stay sold out.
  EXPECT_EQ(soldOut, 7);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_TRUE(log.Contains("Shop restock: 7 of 9 slots"));
  EXPECT_TRUE(IsSaved());
  EXPECT_EQ(Posted(), Restocked());

  // Without any shop product at all the slots keep what they name.
  std::erase_if(tables.products, [](const ProductData& p) { return p.slotType == ProductSlotType::None; });
  // Erasing moves the remaining rows, so the stored pointers no longer lead to the rows they were
  // set to. They are cleared before the restock can read them.
  for (ProductInfo& p : Shop()) p.data = nullptr;
  ASSERT_NO_THROW(model.Internel_RefreshShop(model.GetCurSec(), false));
  EXPECT_TRUE(std::all_of(Shop().begin(), Shop().end(), [](const ProductInfo& p) { return p.isSoldOut; }));
}

// Table weights and stored amounts at the ends of the int32 range: the draw still spreads, and
// buying, paying and earning saturate (UBSan stays silent).
TEST_F(ShopTest, ExtremeWeightsAndStoredAmounts) {
  // Two weights of INT_MAX already add up to more than an int can hold, so the total needs a wider
  // type.
  for (ProductData& p : tables.products) p.appearChange = INT_MAX;
  std::set<std::string> drawn;
  for (std::uint32_t seed = 0; seed < 16; ++seed) {
    Random::Seed(seed);
    Bind();
    for (const ProductInfo& p : Shop()) drawn.insert(p.id);
  }
  // Each restock names nine products, so more than nine ids over 16 seeds means that the draws
  // differ.
  EXPECT_GT(drawn.size(), Shop().size()) << "every restock drew the same products";

  for (int stored : {INT_MIN, INT_MAX}) {
    SCOPED_TRACE(stored);
    // The limits are raised to the top of the range, so that a lower cap does not hide an
    // overflow.
    tables.common.maxMoney = {INT_MAX, INT_MAX, INT_MAX};
    Bind();
    Put(0, "S_Fur_2");
    tables.Product("S_Fur_2").price = {INT_MAX, INT_MAX, INT_MAX};
    Put(1, "S_Con_3");
    // A negative price would add money when it is subtracted, and INT_MIN cannot be negated within
    // an int.
    tables.Product("S_Con_3").price = {INT_MIN, INT_MIN, INT_MIN};
    const std::string n = std::to_string(stored);
    // The amounts go in through the saved JSON form, and the ASSERT below makes sure that loading
    // kept them unchanged.
    account().money = AccountInfo::FromJson(R"({"money":{"m_gold":)" + n + R"(,"m_gem":)" + n + R"(,"m_heart":)" + n + "}}").money;
    ASSERT_EQ(account().money.gold(), stored);
    model.BuyAtShop(0);
    model.BuyAtShop(1);
    model.ChangeGold(INT_MAX);
    model.ChangeGem(INT_MIN);
    model.ChangeHeart(INT_MAX, &Cat("Cat_A"));
    // Whatever was stored, and after changes at both ends of the range, no balance may end below
    // zero.
    EXPECT_GE(account().money.gold(), 0);
    EXPECT_GE(account().money.gem(), 0);
    EXPECT_GE(account().money.heart(), 0);
    EXPECT_NO_THROW(account().HasMoney(MoneyData{INT_MIN, INT_MAX, INT_MIN}));
  }
}

TEST_F(ShopTest, DrawWithoutCandidatesThrows) {
  Bind();
  for (ProductData& p : tables.products) p.appearChange = 0;
  ModelMgr::EnableProductList zeroWeight(1, ProductSlotType::PeddlerFood);
  // The rows exist but none has any weight. The list itself throws; a restock that runs short
  // completes instead, as the tests above show.
  EXPECT_THROW(zeroWeight.PopProductId(), ProductDrawError);
  ModelMgr::EnableProductList none(0, ProductSlotType::PeddlerFood);
  EXPECT_THROW(none.PopProductId(), ProductDrawError);
}

class JobTest : public ShopTest {
 protected:
  // The ShopTest constructor has run by now, so its achievement rows are in the tables when the
  // account is bound.
  JobTest() { Bind(); }
  JobInfo& Job(int slot) { return account().office.jobz[static_cast<std::size_t>(slot)]; }
  void SetJob(int slot, int id) {
    // A start second of 0 marks a job as waiting, not as started at second 0.
    Job(slot) = JobInfo{id, 0};
    Job(slot).RefreshData();
  }
};

TEST_F(JobTest, NewJobsFollowTheirWeights) {
  std::map<int, int> drawn;
  for (int i = 0; i < 400; ++i) ++drawn[model.Internal_GetNewJobId()];
  EXPECT_EQ(drawn.count(3), 0u) << "weight 0";
  // A weight of 3 is drawn about three times as often as a weight of 1, so 400 draws leave a wide
  // margin for chance.
  EXPECT_GT(drawn[2], drawn[1]) << "weights 3 and 1";
  ASSERT_EQ(account().office.jobz.size(), 5u);
  for (const JobInfo& j : account().office.jobz) {
    EXPECT_EQ(j.startSec, 0);
    EXPECT_NE(j.data, nullptr);
  }
  // Comes last, since no job can be drawn from these tables afterwards.
  for (JobData& j : tables.jobs) j.appearPower = 0;
  EXPECT_THROW(model.Internal_GetNewJobId(), std::runtime_error);
}

TEST_F(JobTest, StartNeedsTheHeartsAndFinishNeedsTheDuration) {
  SetJob(0, 2);  // 8 hearts, 30 minutes, 120 gold
  // Moves off second 0, so that a started job can be told from a waiting one.
  clock.AdvanceSeconds(100);
  account().money.setHeart(7);
  model.StartJob(0);
  EXPECT_EQ(Job(0).startSec, 0);
  EXPECT_EQ(Posted(), Calls{});

  account().money.setHeart(8);
  model.StartJob(0);
  EXPECT_EQ(account().money.heart(), 0);
  EXPECT_EQ(Job(0).startSec, 100);
  EXPECT_TRUE(IsSaved());
  EXPECT_EQ(Posted(), Calls{"room.RefreshForJob"});

  const int gold = GoldBalance();
  // The job started at second 100 and takes 1800 seconds. At 1899 it is refused without a call; at
  // 1900 it pays.
  clock.AdvanceSeconds(30 * 60 - 1);
  model.FinishJob(0);
  EXPECT_EQ(GoldBalance(), gold);
  EXPECT_EQ(Posted(), Calls{});

  clock.AdvanceSeconds(1);
  model.FinishJob(0);
  EXPECT_EQ(GoldBalance(), gold + 120);
  EXPECT_EQ(Counted(T::G_FinishJob), 1);
  EXPECT_EQ(Job(0).startSec, 0) << "a new waiting job in the same slot";
  EXPECT_NE(Job(0).data, nullptr);
  EXPECT_TRUE(IsSaved());
  EXPECT_EQ(Posted(), Calls{"room.RefreshForJob"});
}

TEST_F(JobTest, OutOfRangeSlotsAreLoggedAndIgnored) {
  LogProbe log;
  // The office has five slots, 0 to 4, so 5 is the first index past the end.
  model.StartJob(5);
  model.FinishJob(-1);
  EXPECT_EQ(log.lines.size(), 2u);
  EXPECT_TRUE(log.Contains("StartJob: slot index 5"));
  EXPECT_EQ(Posted(), Calls{});
}

}  // namespace
}  // namespace lm::test
