// Lobby visitors: line seeds, the cat god, the newsboys' and the peddler's daily windows (around
// midnight too), the peddler's goods and his sales.

#include <climits>
#include <map>
#include <set>

#include "state/GameClock.h"
#include "rules/support_wallet_World.h"

namespace lm::test {
namespace {

// Moves a fake clock to chosen local times, runs one lobby refresh per Frame() and checks who is
// visiting, since when, what was saved and which calls were posted. Visits are dated in game
// seconds counted from the account's creation, so expected values go through SecAt(). Posted()
// hands over the calls since it was last asked, which is why some tests call it just to empty the
// list. Bind() sets up a new account, so catGodNextSec has to be pushed away again after each one.
// The later tests skip the clock and call the peddler's restock and sales directly.
class LobbyTest : public WalletWorld {
 protected:
  LobbyTest() {
    // The row goes in before Bind(), because the tables must be complete when the account is set
    // up. Achieve(1) in the sales test reads this counter.
    tables.achieves.push_back(MemoryTables::MakeAchieve(1, AchieveTargetType::G_BuyEquipCount, 100));
    Bind();
    lobby().catGodNextSec = INT_MAX;  // out of the way unless a test wants him
  }
  LobbyInfo& lobby() { return account().lobby; }
  void At(int day, int hour, int minute, int second = 0) { clock.Set(Day(day, hour, minute, second)); }
  // The game clock's second at that local time.
  int SecAt(int day, int hour, int minute, int second = 0) {
    // Counted from the bound account's createTick, so a value worked out before a Bind() should
    // not be kept for the next account.
    return GameClock::CurSecAt(account().createTick, Day(day, hour, minute, second).ToTicks());
  }
  // The second comes from the model's own clock, so At() or an advance has to come first.
  void Frame(bool notify = true) { model.Internal_RefreshLobby(model.GetCurSec(), notify); }
  static Calls Arrival() { return {"lobby.Refresh", "room.RefreshAll"}; }
  static Calls Departure(const char* message) {
    // The order matters, since the lists are compared element by element: the farewell comes
    // before the two refreshes.
    return {std::string("lobby.SystemMsg RESERVE/") + message, "lobby.Refresh", "room.RefreshAll"};
  }
};

TEST_F(LobbyTest, PeddlerWindowIsJudgedOnTheLocalMinute) {
  struct Case {
    int hour, minute, second;
    bool present;
  } cases[] = {{11, 59, 59, false}, {12, 0, 0, true}, {12, 40, 30, true}, {12, 59, 59, true}, {13, 0, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute) + ":" + std::to_string(c.second));
    // A new account for each case, or the peddler who came at 12:00:00 would still be there in the
    // cases after it.
    Bind();
    lobby().catGodNextSec = INT_MAX;
    At(0, c.hour, c.minute, c.second);
    Frame();
    EXPECT_EQ(lobby().isPedderOpened, c.present);
    if (c.present) {
      // Arriving at 12:40:30 is still dated 12:00:00. The length of his stay is counted from this
      // second, so a late arrival does not make him stay past the window's hour.
      EXPECT_EQ(lobby().peddlerLastSec, SecAt(0, 12, 0)) << "dated to the start of the window";
      EXPECT_TRUE(IsSaved());
    }
    EXPECT_EQ(Posted(), c.present ? Arrival() : Calls{});
  }
}

TEST_F(LobbyTest, PeddlerLeavesAtTheEndOfTheWindowAndComesBackTheNextDay) {
  At(0, 12, 40);
  Frame();
  // Drops the arrival calls, so that the check further down sees the departure alone.
  Posted();
  // Exactly 3600 seconds after 12:00:00 he is still there; the stay ends when more than that has
  // passed, at 13:00:01. A new arrival at 13:00:00 is refused, as the window test shows.
  At(0, 13, 0, 0);
  Frame();
  EXPECT_TRUE(lobby().isPedderOpened);
  At(0, 13, 0, 1);
  Frame();
  EXPECT_FALSE(lobby().isPedderOpened);
  EXPECT_TRUE(IsSaved());
  EXPECT_EQ(Posted(), Departure("LEAVE_PEDDLER"));
  At(0, 13, 5);
  Frame();
  EXPECT_FALSE(lobby().isPedderOpened);

  // Marks one product as sold, so that the check after the next visit can tell new goods from the
  // old ones.
  lobby().peddlerProductz[0].isSoldOut = true;
  At(1, 12, 10);
  Frame();
  EXPECT_TRUE(lobby().isPedderOpened);
  EXPECT_EQ(lobby().peddlerLastSec, SecAt(1, 12, 0));
  for (const ProductInfo& p : lobby().peddlerProductz) EXPECT_FALSE(p.isSoldOut) << "new goods for every visit";
}

TEST_F(LobbyTest, NewsboyWindowsAroundMidnight) {
  // Windows are minutes of the day: 1080 is 18:00 and 1410 is 23:30. At 0:10 the minute is 10,
  // which no longer falls in the hour after 1410, so nobody arrives. 19:00 is minute 1140, a full
  // 60 after 1080, and is outside too.
  struct Case {
    const char* name;
    std::vector<int> windows;
    int openDay, openHour, openMinute;
    bool present;
    int sinceHour, sinceMinute;  // the window start he is dated to (on the opening day)
  } cases[] = {
      {"late window", {1410}, 0, 23, 45, true, 23, 30},
      {"past midnight never matches", {1080, 1410}, 1, 0, 10, false, 0, 0},
      {"midnight window", {0, 1410}, 1, 0, 10, true, 0, 0},
      {"between windows", {0, 1080}, 0, 19, 0, false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The windows are replaced before Bind(), so the new account starts with them.
    tables.common.newsboy.appearMinz = c.windows;
    Bind();
    lobby().catGodNextSec = INT_MAX;
    At(c.openDay, c.openHour, c.openMinute);
    Frame();
    EXPECT_EQ(lobby().newsboyLastType != NpcType::None, c.present);
    if (c.present) {
      EXPECT_EQ(lobby().newsboyLastSec, SecAt(c.openDay, c.sinceHour, c.sinceMinute));
    }
  }

  // Dated 23:30, he stays past midnight until the hour is over.
  tables.common.newsboy.appearMinz = {1410};
  Bind();
  lobby().catGodNextSec = INT_MAX;
  At(0, 23, 50);
  Frame();
  // The kind is drawn at random, so it is kept here to pick the matching farewell below.
  const NpcType type = lobby().newsboyLastType;
  ASSERT_NE(type, NpcType::None);
  Posted();
  // 0:30:00 is exactly 3600 seconds after 23:30, so he stays; one second later he goes. Staying
  // depends on the seconds since his date and not on the minute of the day, which is what carries
  // him over midnight.
  At(1, 0, 30, 0);
  Frame();
  EXPECT_EQ(lobby().newsboyLastType, type);
  At(1, 0, 30, 1);
  Frame();
  EXPECT_EQ(lobby().newsboyLastType, NpcType::None);
  const char* message = type == NpcType::GemBoy    ? "LEAVE_GEM_NEWSBOY"
                        : type == NpcType::GoldBoy ? "LEAVE_GOLD_NEWSBOY"
                                                   : "LEAVE_HEART_NEWSBOY";
  EXPECT_EQ(Posted(), Departure(message));
}

TEST_F(LobbyTest, NewsboySentAwayDoesNotReturnInTheSameWindow) {
  At(0, 18, 5);
  Frame();
  ASSERT_NE(lobby().newsboyLastType, NpcType::None);
  At(0, 18, 10);
  // Just the kind is cleared. newsboyLastSec keeps the start of this window, so the visit remains
  // on record.
  lobby().newsboyLastType = NpcType::None;  // his video reward was paid
  // Covers the rest of the window, its closing edge at 19:00:00 and a time between windows.
  for (auto [h, m, s] : {std::tuple{18, 30, 0}, {18, 59, 59}, {19, 0, 0}, {19, 30, 0}}) {
    At(0, h, m, s);
    Frame();
    EXPECT_EQ(lobby().newsboyLastType, NpcType::None) << h << ":" << m << ":" << s;
  }
  At(0, 23, 31);
  Frame();
  EXPECT_NE(lobby().newsboyLastType, NpcType::None);
  EXPECT_EQ(lobby().newsboyLastSec, SecAt(0, 23, 30));
}

TEST_F(LobbyTest, NewsboyKindIsDrawnAmongTheThree) {
  std::set<NpcType> kinds;
  for (std::uint32_t seed = 0; seed < 30; ++seed) {
    // Seeding comes before Bind(), so any draw made during set-up repeats with the seed as well.
    Random::Seed(seed);
    Bind();
    lobby().catGodNextSec = INT_MAX;
    At(0, 18, 0);
    Frame();
    kinds.insert(lobby().newsboyLastType);
  }
  // Comparing whole sets catches a kind that is not drawn in 30 seeds as well as a frame that left
  // None.
  EXPECT_EQ(kinds, (std::set<NpcType>{NpcType::GemBoy, NpcType::GoldBoy, NpcType::HeartBoy}));
}

TEST_F(LobbyTest, CatGodComesRightAfterCreationAndReturnsADrawnDelayAfterArriving) {
  lobby().catGodNextSec = 0;
  Frame();  // second 0: not yet past
  EXPECT_FALSE(lobby().isCatGodOpened);
  clock.AdvanceSeconds(1);
  Frame();
  EXPECT_TRUE(lobby().isCatGodOpened);
  EXPECT_EQ(lobby().catGodLastSec, 1);
  // The delay is at least 60 and less than 120 minutes, counted from the arrival at second 1: 3601
  // up to 7200.
  EXPECT_GE(lobby().catGodNextSec, 1 + 60 * 60);
  EXPECT_LT(lobby().catGodNextSec, 1 + 120 * 60);
  EXPECT_TRUE(IsSaved());
  EXPECT_EQ(Posted(), Arrival());

  // Second 1801 is exactly 30 minutes after his arrival and he is still there; at 1802 he leaves.
  clock.AdvanceSeconds(30 * 60);
  Frame();
  EXPECT_TRUE(lobby().isCatGodOpened);
  clock.AdvanceSeconds(1);
  Frame();
  EXPECT_FALSE(lobby().isCatGodOpened);
  EXPECT_EQ(Posted(), Departure("LEAVE_CAT_GOD"));

  // The time of his return was drawn when he arrived, so it is already known here. Reaching it
  // exactly is not enough: he comes at next + 1, just as he came at second 1 and not at 0.
  const int next = lobby().catGodNextSec;
  clock.AdvanceSeconds(next - model.GetCurSec());
  Frame();
  EXPECT_FALSE(lobby().isCatGodOpened);
  clock.AdvanceSeconds(1);
  Frame();
  EXPECT_TRUE(lobby().isCatGodOpened);
  EXPECT_EQ(lobby().catGodLastSec, next + 1);

  // Closed for two days: his stay is over at once, and he comes again on the next frame.
  clock.AdvanceSeconds(2 * 86400);
  // His next visit is less than two hours after the last one, so both the stay and the wait are
  // over by now. One frame handles the departure alone, and the arrival needs a second one.
  Frame();
  EXPECT_FALSE(lobby().isCatGodOpened);
  Frame();
  EXPECT_TRUE(lobby().isCatGodOpened);
}

TEST_F(LobbyTest, WithoutUpdatingTheSameChangesAreMadeSilently) {
  lobby().catGodNextSec = 0;
  // Brings both visitors in one frame: 12:30 lies inside the peddler's window, and the cat god's
  // second 0 has passed.
  At(0, 12, 30);
  Frame(false);
  EXPECT_TRUE(lobby().isCatGodOpened);
  EXPECT_TRUE(lobby().isPedderOpened);
  EXPECT_TRUE(IsSaved());
  EXPECT_EQ(Posted(), Calls{});
}

TEST_F(LobbyTest, EachLineSeedRenewsAfterItsOwnMinutes) {
  // Refresh minutes: butler 5, cat god 7, peddler 9, newsboy 11; all renewed last at second 0.
  struct Case {
    // A seed is renewed when more than its minutes have passed. The butler's 5 minutes are 300
    // seconds, so 300 changes nothing and 301 renews. At 541 his seed is 240 seconds old and
    // stays, and at 661 it is 360 old and is renewed again.
    int sec;
    int butler, catGod, peddler, newsboy;  // lastSec after the frame
  } cases[] = {{300, 0, 0, 0, 0}, {301, 301, 0, 0, 0}, {421, 301, 421, 0, 0}, {541, 301, 421, 541, 0},
               {661, 661, 421, 541, 661}};
  for (const auto& c : cases) {
    // All cases run on one account and the clock moves by the difference, so their seconds must
    // rise from row to row.
    clock.AdvanceSeconds(c.sec - model.GetCurSec());
    const std::string saved = PrefsStore::Current().GetString(PrefsKey::ACCOUNT);
    Frame();
    EXPECT_EQ(lobby().butlerSpeak.lastSec, c.butler) << c.sec;
    EXPECT_EQ(lobby().catGodSpeak.lastSec, c.catGod) << c.sec;
    EXPECT_EQ(lobby().peddlerSpeak.lastSec, c.peddler) << c.sec;
    EXPECT_EQ(lobby().newsboySpeak.lastSec, c.newsboy) << c.sec;
    EXPECT_EQ(PrefsStore::Current().GetString(PrefsKey::ACCOUNT), saved) << "renewals are not saved on their own";
  }
  for (const NpcSpeakInfo* s : {&lobby().butlerSpeak, &lobby().catGodSpeak, &lobby().peddlerSpeak, &lobby().newsboySpeak}) {
    EXPECT_GE(s->seed, 0);
    EXPECT_LT(s->seed, 10000);
  }
}

TEST_F(LobbyTest, PeddlerGoodsAreDistinctPerKindAtLevelOne) {
  // A level 5 cat would open higher products in a draw that looked at the cats; the peddler's
  // goods must ignore it.
  Cat("Cat_A").level = 5;
  Slot("Fur_2").amount = 1;
  for (std::uint32_t seed = 0; seed < 40; ++seed) {
    Random::Seed(seed);
    model.Internel_RefreshPeddlerProduct();
    const std::vector<ProductInfo>& goods = lobby().peddlerProductz;
    ASSERT_EQ(goods.size(), 9u);
    std::map<ProductSlotType, std::set<std::string>> items;
    for (std::size_t i = 0; i < goods.size(); ++i) {
      ASSERT_NE(goods[i].data, nullptr);
      EXPECT_EQ(goods[i].data->slotType, ConstValue::PEDDLER_SLOTZ[i]) << i;
      EXPECT_FALSE(goods[i].isSoldOut);
      EXPECT_NE(goods[i].id, "P_Con_4") << "level 1 whatever the cats' levels";
      EXPECT_NE(goods[i].data->itemId, "Fur_2") << "owned furniture";
      // Items are gathered per slot type, so a repeat counts as an error just within one kind.
      // insert() returns false in second when the item was already there.
      EXPECT_TRUE(items[goods[i].data->slotType].insert(goods[i].data->itemId).second) << goods[i].id;
    }
  }
}

// Owning every piece of furniture the peddler sells must not stop his visit (nor, in the model
// loop, the house refresh that follows): the furniture slots stay sold out, one line is logged.
TEST_F(LobbyTest, PeddlerVisitCompletesWhenHisFurnitureIsAllOwned) {
  for (int i = 1; i <= 6; ++i) Slot("Fur_" + std::to_string(i)).amount = 1;
  At(0, 12, 5);
  LogProbe log;
  ASSERT_NO_THROW(Frame());
  EXPECT_TRUE(lobby().isPedderOpened);
  const std::vector<ProductInfo>& goods = lobby().peddlerProductz;
  for (std::size_t i = 0; i < goods.size(); ++i) {
    ASSERT_NE(goods[i].data, nullptr) << i;
    EXPECT_EQ(goods[i].data->slotType, ConstValue::PEDDLER_SLOTZ[i]);
    // Slots 0 to 3 are the furniture slots. They cannot be filled, yet they still name a product
    // of the right type, so code that reads data finds a row.
    EXPECT_EQ(goods[i].isSoldOut, i < 4) << i;
  }
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_TRUE(log.Contains("Peddler goods: 4 of 9 slots"));
  EXPECT_EQ(Posted(), Arrival());

  // One second later the peddler is still visiting. The log must stay at one line, which shows
  // that his goods are not drawn again on the next frame.
  clock.AdvanceSeconds(1);
  ASSERT_NO_THROW(model.Update());
  EXPECT_EQ(account().house.lastRefreshSec, model.GetCurSec()) << "the house refresh ran in the same frame";
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(LobbyTest, PeddlerSalesAreOnceEach) {
  account().money.setGold(J + 1000);
  model.BuyAtPeddler(2);  // furniture
  EXPECT_TRUE(lobby().peddlerProductz[2].isSoldOut);
  EXPECT_EQ(Slot(lobby().peddlerProductz[2].data->itemId).amount, 1);
  // GoldBalance() leaves out J: 1000 less the price of 100 reads 900.
  EXPECT_EQ(GoldBalance(), 900);
  EXPECT_EQ(Achieve(1).ammount(), 1);
  EXPECT_TRUE(IsSaved());
  EXPECT_EQ(Posted(), Calls{"lobby.Refresh"});
  model.BuyAtPeddler(2);
  EXPECT_EQ(GoldBalance(), 900);
  EXPECT_EQ(Posted(), Calls{});

  model.BuyAtPeddler(5);  // the heal: not furniture
  EXPECT_EQ(Achieve(1).ammount(), 1);

  LogProbe log;
  // There are nine slots, 0 to 8, so 9 is the first index past the end. Both calls are logged and
  // change nothing.
  model.BuyAtPeddler(9);
  model.BuyAtPeddler(-3);
  EXPECT_EQ(log.lines.size(), 2u);
  EXPECT_TRUE(log.Contains("BuyAtPeddler: slot index -3"));
  // 900 less 100 for the heal; the two calls with a bad index took nothing.
  EXPECT_EQ(GoldBalance(), 800);
}

}  // namespace
}  // namespace lm::test
