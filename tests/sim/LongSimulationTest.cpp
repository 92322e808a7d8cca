// Thirty virtual days on the shipped tables: random player actions through every rule a screen
// can call (with the ids of the tables, and slot indexes outside the slots where the rules log and
// ignore them) and clock jumps, with the account's invariants checked after every step.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/Global.h"
#include "data/ConstValue.h"
#include "data/LoadableDataExtension.h"
#include "engine/platform/PrefsStore.h"
#include "sim/AttentivePlayer.h"
#include "rules/RulesSession.h"
#include "state/AccountInfo.h"
#include "state/PrefsKey.h"
#include "support/LogProbe.h"
#include "support/ShippedAssets.h"

namespace lm::test {
namespace {

// Owns one rules session and drives it by chance: Play repeats Step and Check until the virtual
// clock reaches its end. The account is reached through Global, so Check sees whatever the rules
// last left there.
class LongSimulation {
 public:
  // One seed starts both the session and this class's own draws, so a failing seed can be played
  // again.
  explicit LongSimulation(std::uint32_t seed)
      : m_session(ShippedAssets(), seed, LocalDateTime{2026, 3, 1, 8, 0, 0}), m_player(m_session.model()), m_rng(seed) {}

  // Plays until the clock has moved `days` days on; returns the number of steps.
  int Play(int days) {
    const std::int64_t end = m_session.clock().NowTicks() + days * LocalDateTime::kTicksPerDay;
    int steps = 0;
    // A failed ASSERT in Check only returns from Check, so the loop has to ask for a fatal failure
    // itself. The question covers the whole test: after a fatal failure under the first seed, the
    // second run takes no steps.
    while (m_session.clock().NowTicks() < end && !::testing::Test::HasFatalFailure()) {
      const std::string what = Step();
      Check(what);
      ++steps;
    }
    return steps;
  }

  int LivingCats() { return static_cast<int>(account().house.GetLiveCatz().size()); }

 private:
  const ILoader& data() const { return m_session.data(); }
  AccountInfo& account() { return Global::account(); }
  ModelMgr& model() { return m_session.model(); }

  // The distribution includes both its ends, so max - 1 leaves max out: Draw(0, 2) gives 0 or 1.
  // min must be below max.
  int Draw(int min, int max) { return std::uniform_int_distribution<int>(min, max - 1)(m_rng); }
  template <class List>
  const auto& Pick(const List& list) {
    // The list must not be empty, since Draw(0, 0) has no value to give.
    return list[static_cast<std::size_t>(Draw(0, static_cast<int>(list.size())))];
  }
  const std::string& AnyCat() { return Pick(data().cat()).id; }
  const std::string& AnyItem() { return Pick(data().item()).id; }
  // An item the player holds (any item when none is held).
  std::string HeldItem() {
    // The items come as pointers. The id is copied on return, so it doesn't depend on the local
    // list.
    const auto held = account().inven.GetHavedItemz();
    return held.empty() ? AnyItem() : Pick(held)->id;
  }

  // The clock moves before each frame, so a frame runs at the time its own step has reached. A
  // negative step moves time back.
  void Frames(int count, double secondsEach) {
    for (int i = 0; i < count; ++i) {
      m_session.clock().AdvanceSeconds(secondsEach);
      m_session.Frame();
    }
  }

  // One random step; returns what it did, for the failure message.
  std::string Step() {
    // The roll is in thousandths: 15% attentive rounds, 65% single actions, 14% short frames, 4.5%
    // jumps of hours, 1% an hour back and 0.5% jumps of days.
    const int roll = Draw(0, 1000);
    std::string what;
    try {
      if (roll < 150) {
        // A careful player's round takes the account where random taps rarely go: unlocks,
        // level-ups, furnished rooms, mileage steps.
        what = "attentive round";
        m_player.BeginVisit();
        m_player.PlayRound();
        m_session.messages().Update();
      } else if (roll < 800) {
        what = PlayerAction();
        m_session.messages().Update();
      } else if (roll < 940) {
        what = "frames";
        // Draw leaves out its upper end, so this is at most 29 frames of 19 seconds, or 551
        // seconds.
        Frames(Draw(1, 30), Draw(1, 20));
      } else if (roll < 985) {
        const int hours = Draw(1, 7);
        what = "clock +" + std::to_string(hours) + " h";
        // The whole jump of one to six hours falls in a single frame, so the rules must catch up
        // at once.
        Frames(1, hours * 3600.0);
      } else if (roll < 995) {
        what = "clock -1 h";
        // Play's end is a fixed tick, so an hour taken back is an hour more to play.
        Frames(1, -3600.0);
      } else {
        const int days = Draw(1, 3);
        what = "clock +" + std::to_string(days) + " d";
        Frames(1, days * 86400.0);
      }
    } catch (const std::exception& e) {
      // This failure is not fatal: Check still runs on the account the exception left behind, and
      // the run goes on.
      ADD_FAILURE() << what << " threw: " << e.what();
    }
    return what;
  }

  // Each entry draws its own arguments, calls one rule and returns a text with what it called. All
  // entries are equally likely, so UseItem, listed once with a held item and once with any item,
  // comes up twice as often as the others.
  std::string PlayerAction() {
    using Action = std::function<std::string()>;
    const std::vector<Action> actions = {
        [&] { const std::string c = AnyCat(), i = HeldItem(); model().UseItem(c, i); return "UseItem " + c + " " + i; },
        [&] { const std::string c = AnyCat(), i = AnyItem(); model().UseItem(c, i); return "UseItem " + c + " " + i; },
        [&] { const std::string c = AnyCat(), i = HeldItem(); model().EquipItem(c, i); return "EquipItem " + c + " " + i; },
        [&] { const std::string i = AnyItem(); model().TakeoffItem(i); return "TakeoffItem " + i; },
        [&] {
          const std::string i = HeldItem();
          // The pointer is used without a null test because the inventory has a row for each item
          // of the table, held or not, which Check asserts after every step.
          const ItemSlotInfo& slot = *LoadableDataExtension::First(account().inven.itemz, i);
          // HeldItem falls back to any item when nothing is held, so the amount is tested here as
          // well as whether the item can be resold.
          if (slot.amount > 0 && slot.data->resellable == 1) model().ResellItem(i);
          return "ResellItem " + i;
        },
        [&] { const std::string c = AnyCat(); model().LevelUp(c); return "LevelUp " + c; },
        [&] {
          const std::string c = AnyCat();
          // Half of the names are short and half are 300 characters long, to give the rule an
          // overlong one.
          model().ChangeCatName(c, Draw(0, 2) ? "Tama" : std::string(300, 'x'));
          return "ChangeCatName " + c;
        },
        [&] { model().ChangePlayerName(Draw(0, 2) ? "" : "Robin"); return std::string("ChangePlayerName"); },
        [&] { const std::string c = AnyCat(); const int s = Draw(-1, 4); model().PlayEvent(c, s); return "PlayEvent " + c + " " + std::to_string(s); },
        [&] { const std::string c = AnyCat(); model().ReadMemo(c); return "ReadMemo " + c; },
        [&] { const int id = Pick(data().achievez()).id; model().FinishAchieve(id); return "FinishAchieve " + std::to_string(id); },
        [&] { model().FinishMileage(); return std::string("FinishMileage"); },
        [&] { model().ClearTutorial(); return std::string("ClearTutorial"); },
        [&] { model().FinishTutorial("tutorial_" + std::to_string(Draw(0, 5))); return std::string("FinishTutorial"); },
        [&] { const int g = Draw(0, 30); model().AddGem(g); return "AddGem " + std::to_string(g); },
        [&] {
          // The refresh is called only when the balance covers its price. It compares
          // goldBalance(), since gold() is the stored number with MONEY_JAMMER still in it.
          if (account().money.goldBalance() >= data().commonTable().shopRefreshGold) model().Manual_RefreshShop();
          return std::string("Manual_RefreshShop");
        },
        [&] { const int i = Draw(-2, 11); model().BuyAtShop(i); return "BuyAtShop " + std::to_string(i); },
        [&] { const int i = Draw(-2, 11); model().KeepAtShop(i); return "KeepAtShop " + std::to_string(i); },
        [&] { const int i = Draw(-2, 11); model().BuyAtPeddler(i); return "BuyAtPeddler " + std::to_string(i); },
        [&] { const int i = Draw(0, ConstValue::OFFICE_JOB_COUNT); model().StartJob(i); return "StartJob " + std::to_string(i); },
        [&] { const int i = Draw(0, ConstValue::OFFICE_JOB_COUNT); model().FinishJob(i); return "FinishJob " + std::to_string(i); },
    };
    // Pick chooses the entry and the last pair of parentheses runs it, while the captured object
    // is still in scope.
    return Pick(actions)();
  }

  void Check(const std::string& after) {
    SCOPED_TRACE("after " + after);
    const AccountInfo& a = account();
    const CommonTable& common = data().commonTable();
    EXPECT_GE(a.money.gold(), 0);
    // These limits apply to the stored amounts, not to the balances.
    EXPECT_LE(a.money.gold(), common.maxMoney.gold);
    EXPECT_GE(a.money.gem(), 0);
    EXPECT_LE(a.money.gem(), common.maxMoney.gem);
    EXPECT_GE(a.money.heart(), 0);
    EXPECT_LE(a.money.heart(), common.maxMoney.heart);

    // The sizes are asserted before the loop because it uses one index for both lists. The account
    // keeps its cats in table order, and items and achievements follow the same rule below.
    ASSERT_EQ(a.house.catz.size(), data().cat().size());
    for (std::size_t i = 0; i < a.house.catz.size(); ++i) {
      const CatInfo& cat = a.house.catz[i];
      ASSERT_EQ(cat.id, data().cat()[i].id);
      EXPECT_GE(cat.hunger(), 0.0f);
      EXPECT_LE(cat.hunger(), ConstValue::HUNGER_MAX);
      // A state without a row in the state table would leave the cat in a state the data doesn't
      // describe.
      EXPECT_NE(LoadableDataExtension::First(data().catState(), cat.state.type()), nullptr)
          << cat.id << " is in state " << static_cast<int>(cat.state.type());
    }
    ASSERT_EQ(a.inven.itemz.size(), data().item().size());
    for (std::size_t i = 0; i < a.inven.itemz.size(); ++i) ASSERT_EQ(a.inven.itemz[i].id, data().item()[i].id);
    ASSERT_EQ(a.hall.achievez.size(), data().achievez().size());
    for (std::size_t i = 0; i < a.hall.achievez.size(); ++i) {
      const AchieveInfo& entry = a.hall.achievez[i];
      ASSERT_EQ(entry.id, data().achievez()[i].id);
      EXPECT_GE(entry.ammount(), 0);
      EXPECT_LE(entry.ammount(), data().achievez()[i].targetCount);
    }

    // Reads back the text saved in the prefs and writes it again. Any field that is lost,
    // reordered or rounded on the way makes the two texts differ.
    const std::string saved = PrefsStore::Current().GetString(PrefsKey::ACCOUNT);
    EXPECT_EQ(AccountInfo::FromJson(saved).ToJson(), saved);
  }

  // Members are built in the order of declaration, and m_player takes the session's model, so
  // m_session must stay above it.
  RulesSession m_session;
  AttentivePlayer m_player;
  std::mt19937 m_rng;
};

TEST(LongSimulationTest, ThirtyDaysOfRandomPlayKeepTheAccountSound) {
  LogProbe log;  // the out-of-range slot indexes are logged on purpose
  for (std::uint32_t seed : {1u, 2u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    LongSimulation simulation(seed);
    const int steps = simulation.Play(30);
    // 1500 steps are 50 a day, a floor that shows the run was not cut short.
    EXPECT_GT(steps, 1500);
    EXPECT_GT(simulation.LivingCats(), 3);  // the run went past the first unlocks
  }
}

}  // namespace
}  // namespace lm::test
