// Cat life: the house refresh, the free state, events and memos.

#include "RulesTest.h"

namespace lm::test {
namespace {

// Drives a cat's life on a fixture account whose second counter starts at 0. Tests put a deadline
// such as sickStateNextSec or memoNextSec into the past or at the current second, then run a house
// refresh or SetFreeState and look at the state, the next deadline, the queued screen calls and
// the saved copy. Tables are edited in place, since the cats hold pointers to their rows.
// RunMessages hands over the queued calls and empties the queue, so each check sees what came
// after the previous one.
class CatLifeTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    InitAccount();
    // New start cats have fullness 0 and event and memo deadlines of 0, so a first refresh would
    // change them before a test could set its own scene. Fullness 50 keeps Cat_1 and Cat_2 from
    // turning hungry by accident.
    for (CatInfo& cat : account().house.catz) Calm(cat);
    cat1().setHunger(50);
    cat2().setHunger(50);
  }
  CatInfo& cat1() { return Cat("Cat_1"); }
  CatInfo& cat2() { return Cat("Cat_2"); }
  // One house refresh `elapsed` seconds after the last one.
  void RefreshAfter(int elapsed) {
    // The new second is worked out from the last refresh and passed in, while the clock moves by
    // the same amount. Code that reads GetCurSec therefore agrees with the refresh, as long as
    // nothing else has moved the clock.
    const int last = account().house.lastRefreshSec;
    clock.AdvanceSeconds(elapsed);
    model.Internel_RefreshHouse(last + elapsed, false);
  }
  // With min equal to max a draw can give one value alone, so a test can expect an exact deadline
  // such as now + 900 instead of a range.
  void MakeDegenerate(MinMaxData& range, int value) { range = MinMaxData{value, value}; }
};

TEST_F(CatLifeTest, HungerFallsWithTheWholeTimeSinceTheLastRefresh) {
  struct Case {
    int elapsed;
    int digestive;
    float start;
    float expected;
  } cases[] = {
      {60, 600, 50.0f, 49.9f},         // 60 / 60 / 100 / 60 x 600 = 0.1
      {36000, 600, 80.0f, 20.0f},      // ten hours closed: 60 in one step
      {60, 6000, 0.5f, 0.0f},          // clamped at 0, not below
  };
  // The cases run on one account, so time adds up: the refreshes happen at seconds 60, 36060 and
  // 36120. The last case would lose 60 / 60 / 100 / 60 x 6000 = 1.0 from 0.5, which is why it ends
  // at the clamp.
  for (const Case& c : cases) {
    tables.Cat("Cat_1").digestive = c.digestive;
    cat1().setHunger(c.start);
    RefreshAfter(c.elapsed);
    EXPECT_NEAR(cat1().hunger(), c.expected, 1e-4) << c.elapsed << " s, digestive " << c.digestive;
  }
  EXPECT_EQ(account().house.lastRefreshSec, 60 + 36000 + 60);
  // Reads the stored copy, not the live account: the refresh has to save by itself, with no call
  // to Save here.
  EXPECT_EQ(Saved().house.lastRefreshSec, account().house.lastRefreshSec);
}

TEST_F(CatLifeTest, StarvingCatTurnsHungryUnlessItFallsSick) {
  tables.Cat("Cat_1").digestive = 6000;
  tables.Cat("Cat_2").digestive = 6000;
  // At digestive 6000 one minute costs 1.0, so 0.05 is used up in a single refresh for both cats.
  cat1().setHunger(0.05f);
  cat2().setHunger(0.05f);
  // Both cats starve, but this one's sickness is due too. Sickness has to win over hunger, so the
  // same refresh gives two different states.
  cat2().state.sickStateNextSec = 0;
  RefreshAfter(60);
  EXPECT_EQ(cat1().hunger(), 0.0f);
  EXPECT_EQ(cat1().state.type(), CatStateType::Hungry);
  EXPECT_EQ(cat2().state.type(), CatStateType::Sick);
  // Two cats changed state, and two full room refreshes are expected.
  EXPECT_EQ(RunMessages(), (std::vector<std::string>{"room.RefreshAll", "room.RefreshAll"}));
  // Locked cats are untouched.
  EXPECT_EQ(Cat("Cat_4").state.type(), CatStateType::Idle);
}

TEST_F(CatLifeTest, HungryCatStaysHungryWhateverItsFullness) {
  cat1().state.setType(CatStateType::Hungry);
  // Plenty of fullness and a rotation deadline already past are the two things that might move the
  // cat on. Neither may: a plain refresh does not end the hungry state.
  cat1().setHunger(90);
  cat1().state.normalStateNextSec = 0;
  RefreshAfter(60);
  EXPECT_EQ(cat1().state.type(), CatStateType::Hungry);
}

TEST_F(CatLifeTest, FallingSickDrawsTheNextSickness) {
  MakeDegenerate(tables.common.sickPeriodSec, 5000);
  // The refresh runs at second 60 exactly, so a deadline equal to the current second already
  // counts as due.
  cat1().state.sickStateNextSec = 60;
  RefreshAfter(60);
  EXPECT_EQ(cat1().state.type(), CatStateType::Sick);
  // The next sickness is counted from the refresh that made the cat ill: 60 + 5000 = 5060.
  EXPECT_EQ(cat1().state.sickStateNextSec, 60 + 5000);
  // A sick cat keeps losing fullness and can still receive a memo.
  cat1().memory.memoNextSec = 0;
  RefreshAfter(60);
  // At digestive 600 the first minute alone would leave 49.9. A value below that shows the second
  // refresh, made while the cat was sick, took its share as well.
  EXPECT_LT(cat1().hunger(), 49.9f);
  EXPECT_EQ(cat1().state.type(), CatStateType::Sick);
  EXPECT_EQ(cat1().memory.state, CatMemoryState::Ready);
}

TEST_F(CatLifeTest, NormalStateRotatesOnlyWhenItsTimeHasCome) {
  const int now = model.GetCurSec();
  cat1().state.normalStateNextSec = now + 10;
  const int seed = cat1().state.posRandomSeed;
  // Without force, a deadline ten seconds ahead blocks the rotation completely: same deadline,
  // same position seed and no screen call.
  model.SetFreeState(cat1(), false);
  EXPECT_EQ(cat1().state.normalStateNextSec, now + 10);
  EXPECT_EQ(cat1().state.posRandomSeed, seed);
  EXPECT_TRUE(RunMessages().empty());

  // Passing true skips the deadline check, though not the check for a pending event, as
  // DueEventIsRaisedFromTheCatsUnlockedEvents shows.
  model.SetFreeState(cat1(), true);
  // State rows are stored in enum order starting from value 1, hence the - 1 to reach the row of a
  // state.
  EXPECT_TRUE(tables.catStates[static_cast<int>(cat1().state.type()) - 1].isNormalState());
  // The new deadline lies 60 to 119 seconds ahead, with the upper bound left out as in
  // ModelMgr::Range.
  EXPECT_GE(cat1().state.normalStateNextSec, now + 60);
  EXPECT_LT(cat1().state.normalStateNextSec, now + 120);
  EXPECT_EQ(RunMessages(), std::vector<std::string>{"room.RefreshFieldOnly"});
}

TEST_F(CatLifeTest, NormalRotationFollowsTheStateWeights) {
  // A weight of 0 takes a row out of the draw, so with Grooming alone at 1 each of the twenty
  // draws has one possible outcome. A pick that ignored the weights would very likely miss it at
  // least once.
  for (CatStateData& row : tables.catStates) row.prob = row.id == CatStateType::Grooming ? 1 : 0;
  for (int i = 0; i < 20; ++i) {
    model.SetFreeState(cat1(), true);
    EXPECT_EQ(cat1().state.type(), CatStateType::Grooming);
  }
}

TEST_F(CatLifeTest, DueEventIsRaisedFromTheCatsUnlockedEvents) {
  // Cat_1's talk event (100) needs a level it does not have: only its walk event (101) remains.
  tables.events[0].unlockCatLv = 2;
  cat1().state.eventStateNextSec = model.GetCurSec();
  // Force is off, yet the event comes up because its own deadline is due. Cat_1 is at level 1,
  // below the 2 now asked by event 100, which leaves one candidate and makes the result exact.
  model.SetFreeState(cat1(), false);
  EXPECT_EQ(cat1().state.type(), CatStateType::Walk);
  EXPECT_EQ(cat1().state.eventId, 101);
  EXPECT_EQ(RunMessages(), (std::vector<std::string>{"room.RefreshFieldOnly"}));  // room shown: lobby refresh dropped
  // A pending event stays as it is.
  model.SetFreeState(cat1(), true);
  EXPECT_EQ(cat1().state.eventId, 101);
  EXPECT_EQ(cat1().state.type(), CatStateType::Walk);
}

TEST_F(CatLifeTest, EventLockedBehindAnAchievementWaitsForIt) {
  // Both of Cat_1's events are locked; with one left open the first call would raise it.
  tables.events[0].unlockAchieveId = 1;
  tables.events[1].unlockAchieveId = 1;
  cat1().state.eventStateNextSec = model.GetCurSec();
  model.SetFreeState(cat1(), true);
  EXPECT_EQ(cat1().state.eventId, 0);
  account().hall.achievez[0].isEnd = true;
  // The failed attempt has pushed the event deadline a period ahead, so it must be made due again
  // before the second try.
  cat1().state.eventStateNextSec = model.GetCurSec();
  model.SetFreeState(cat1(), true);
  // Both events are open now and either may be drawn, so just the presence of an event is checked.
  EXPECT_NE(cat1().state.eventId, 0);
}

TEST_F(CatLifeTest, DueEventWithoutCandidateWaitsAnEventPeriod) {
  MakeDegenerate(tables.common.eventPeriodSec, 900);
  // Level 5 is above Cat_1's level 1, so its list of candidates is empty although the event is
  // due.
  for (EventData& e : tables.events) e.unlockCatLv = 5;
  const int now = model.GetCurSec();
  cat1().state.eventStateNextSec = now;
  // Makes the normal rotation due in the same call, to show that a cat left without an event falls
  // through to a normal state.
  cat1().state.normalStateNextSec = 0;
  log.lines.clear();
  model.SetFreeState(cat1(), false);
  EXPECT_EQ(cat1().state.eventId, 0);
  // The deadline moves although nothing was raised. If it stayed at now, each later refresh would
  // search again and write another log line.
  EXPECT_EQ(cat1().state.eventStateNextSec, now + 900);
  EXPECT_TRUE(tables.catStates[static_cast<int>(cat1().state.type()) - 1].isNormalState());
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_TRUE(log.Contains("Cat_1"));
  // The next refreshes do not try again before the period is over.
  model.SetFreeState(cat1(), false);
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(CatLifeTest, TalkingCatThatFallsSickTalksAgainOnceHealed) {
  cat1().state.eventStateNextSec = model.GetCurSec();
  model.SetFreeState(cat1(), false);
  // Either of Cat_1's events may have been drawn, so the state and id are read back below and not
  // assumed.
  ASSERT_TRUE(cat1().state.isEvent());
  const int eventId = cat1().state.eventId;
  const CatStateType eventState = cat1().state.type();
  cat1().state.sickStateNextSec = 0;
  // Sickness replaces the visible state but leaves eventId alone, and healing uses that id to
  // bring the cat back to its event.
  RefreshAfter(60);
  EXPECT_EQ(cat1().state.type(), CatStateType::Sick);
  Slot("Heal_1").amount = 1;
  model.UseItem("Cat_1", "Heal_1");
  EXPECT_EQ(cat1().state.type(), eventState);
  EXPECT_EQ(cat1().state.eventId, eventId);
}

TEST_F(CatLifeTest, PlayEventCountsPaysTheChosenAnswerAndEndsTheEvent) {
  MakeDegenerate(tables.common.eventPeriodSec, 700);
  struct Case {
    int selection;
    // The answers of event 100 are worth 5 and 10 hearts. A selection of -1 or 2 matches neither,
    // so it pays nothing, but the event still ends and the talk still counts.
    int hearts;
  } cases[] = {{-1, 0}, {0, 5}, {1, 10}, {2, 0}};
  for (const Case& c : cases) {
    // PlayEvent clears the event at the end of each case, so it is set up by hand again instead of
    // waiting for a draw.
    cat1().state.setType(CatStateType::Talk);
    cat1().state.eventId = 100;
    const int before = heart();
    const int gained = cat1().exp.gainHeart;
    const int talks = cat1().exp.talkCount;
    // Empties the queue, so that the last call checked below comes from this PlayEvent and not
    // from an earlier step.
    RunMessages();
    model.PlayEvent("Cat_1", c.selection);
    EXPECT_EQ(heart() - before, c.hearts) << c.selection;
    // gainHeart is a running total beside the wallet, so it must grow by the same amount as the
    // balance.
    EXPECT_EQ(cat1().exp.gainHeart - gained, c.hearts) << c.selection;
    EXPECT_EQ(cat1().exp.talkCount, talks + 1);
    EXPECT_EQ(cat1().state.eventId, 0);
    EXPECT_EQ(cat1().state.eventStateNextSec, model.GetCurSec() + 700);
    EXPECT_TRUE(tables.catStates[static_cast<int>(cat1().state.type()) - 1].isNormalState());
    EXPECT_EQ(Saved().house.catz[0].exp.talkCount, talks + 1);
    const std::vector<std::string> calls = RunMessages();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "room.RefreshForReward");
  }
}

TEST_F(CatLifeTest, PlayEventOnACatWithoutEventDoesNothing) {
  // Comparing the whole account as text catches a change in any serialized field, including a
  // deadline drawn again.
  const std::string before = account().ToJson();
  model.PlayEvent("Cat_1", 0);
  EXPECT_EQ(account().ToJson(), before);
  EXPECT_TRUE(RunMessages().empty());
}

TEST_F(CatLifeTest, WalkPicksFriendsAmongTheOtherLivingCats) {
  struct Case {
    const char* walker;
    std::vector<const char*> living;  // besides the walker
  } cases[] = {
      {"Cat_1", {}},
      {"Cat_1", {"Cat_2", "Cat_4", "Cat_5"}},
      {"Cat_4", {"Cat_1", "Cat_2", "Cat_5"}},
  };
  for (const Case& c : cases) {
    // A level above 0 is what makes a cat living, so zeroing the levels first lets each case
    // choose exactly who can be picked.
    for (CatInfo& cat : account().house.catz) cat.level = 0;
    Cat(c.walker).level = 1;
    for (const char* id : c.living) Cat(id).level = 1;
    // Friends and hobby are drawn at random. Thirty rounds give a wrong pick many chances to show
    // up.
    for (int round = 0; round < 30; ++round) {
      CatInfo& walker = Cat(c.walker);
      walker.state.setType(CatStateType::Walk);
      // The walker is a char pointer; wrapping the literal in std::string compares the text and
      // not the addresses. Event 101 belongs to Cat_1 and 105 serves Cat_4.
      walker.state.eventId = c.walker == std::string("Cat_1") ? 101 : 105;
      model.PlayEvent(c.walker, 0);
      const CatFavoriteInfo& fav = walker.favorite;
      if (c.living.empty()) {
        EXPECT_EQ(fav.bestFriendId, "");
        EXPECT_EQ(fav.worstFriendId, "");
      }
      EXPECT_NE(fav.bestFriendId, c.walker);
      EXPECT_NE(fav.worstFriendId, "Cat_4");  // never anyone's worst friend
      if (c.walker == std::string("Cat_4")) {
        EXPECT_EQ(fav.worstFriendId, "");
      }
      // An empty worst friend is a valid result, and it may coincide with an empty best friend
      // when the cat lives alone, so the two are compared only when a worst friend exists.
      if (!fav.worstFriendId.empty()) {
        EXPECT_NE(fav.worstFriendId, fav.bestFriendId);
      }
      EXPECT_GE(fav.hobbyIndex, 0);
      EXPECT_LT(fav.hobbyIndex, 3);
    }
    EXPECT_EQ(Cat(c.walker).exp.walkCount, 30);
    // Cat_1 is the walker in two cases; without the reset the second would count 60 walks.
    Cat(c.walker).exp.walkCount = 0;
  }
}

TEST_F(CatLifeTest, MemoGoesToTheFirstQualifyingRowOfLowestPriority) {
  // Memo 2 (priority 1) asks for room grade 2; memo 3 (priority 1) comes after it in the table.
  cat1().memory.memoNextSec = 0;
  cat1().roomGrade = 0;
  RefreshAfter(60);
  // At grade 0 memo 2 drops out and the tie at priority 1 goes to the next row in the table.
  EXPECT_EQ(cat1().memory.memoId, 3);
  EXPECT_EQ(cat1().memory.state, CatMemoryState::Ready);

  // A default record holds no memo and is due at once, so the next refresh chooses afresh. At
  // grade 2 memo 2 qualifies and wins the tie by standing earlier.
  cat1().memory = CatMemoryInfo{};
  cat1().roomGrade = 2;
  RefreshAfter(60);
  EXPECT_EQ(cat1().memory.memoId, 2);
}

TEST_F(CatLifeTest, MemoConditionsEachKeepARowOut) {
  struct Case {
    const char* name;
    void (*change)(MemoData&);
  } cases[] = {
      {"missing target cat", [](MemoData& m) { m.targetCatId = "Cat_9"; }},
      {"level too low", [](MemoData& m) { m.catLv = 2; }},
      {"achievement not ended", [](MemoData& m) { m.achieveId = 1; }},
      {"another cat's memo", [](MemoData& m) { m.catGroupId = "Cat_2"; }},
  };
  // With a single row left, a refused condition cannot be hidden by another memo that qualifies.
  tables.memos = {tables.memos[0]};  // memo 1 of Cat_1 only
  for (const Case& c : cases) {
    MemoData original = tables.memos[0];
    c.change(tables.memos[0]);
    cat1().memory = CatMemoryInfo{};
    RefreshAfter(60);
    EXPECT_EQ(cat1().memory.state, CatMemoryState::Wait) << c.name;
    // A failed search also sets a new deadline at least the minimum period ahead, so the search is
    // not repeated at each refresh.
    EXPECT_GE(cat1().memory.memoNextSec, model.GetCurSec() + tables.common.memoPeriodSec.min) << c.name;
    // Put back before the next case, so that each condition is tested alone.
    tables.memos[0] = original;
  }
  // A target cat at any level counts; a read memo never comes again.
  tables.memos[0].targetCatId = "Cat_5";
  cat1().memory = CatMemoryInfo{};
  RefreshAfter(60);
  EXPECT_EQ(cat1().memory.memoId, 1);
  cat1().memory = CatMemoryInfo{};
  cat1().memory.readMemoz = {1};
  RefreshAfter(60);
  EXPECT_EQ(cat1().memory.state, CatMemoryState::Wait);
}

TEST_F(CatLifeTest, ReadingAMemoRecordsItAndCountsIt) {
  MakeDegenerate(tables.common.memoPeriodSec, 2000);
  // A target of 10 keeps one reading well short of finishing achievement 6, so its progress can be
  // read as a plain 1.
  tables.achieves[5].targetCount = 10;
  cat1().memory.state = CatMemoryState::Ready;
  cat1().memory.memoId = 3;
  model.ReadMemo("Cat_1");
  EXPECT_EQ(cat1().memory.readMemoz, std::vector<int>{3});
  EXPECT_EQ(cat1().memory.memoId, 0);
  EXPECT_EQ(cat1().memory.state, CatMemoryState::Wait);
  EXPECT_EQ(cat1().memory.memoNextSec, model.GetCurSec() + 2000);
  EXPECT_EQ(Progress(6), 1);
  EXPECT_EQ(RunMessages(), std::vector<std::string>{"room.RefreshForMemo"});
  EXPECT_EQ(Saved().house.catz[0].memory.readMemoz, std::vector<int>{3});
  // Nothing to read: nothing happens.
  model.ReadMemo("Cat_1");
  EXPECT_EQ(cat1().memory.readMemoz.size(), 1u);
  EXPECT_TRUE(RunMessages().empty());
}

}  // namespace
}  // namespace lm::test
