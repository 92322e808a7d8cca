// The office tab on the shipped layout: each slot's state, time left and progress against the game
// clock, its pay and heart cost, the start refused for want of hearts, the finish with its reward,
// and slots whose job is missing.

#include <limits>

#include "data/ConstValue.h"
#include "data/JobData.h"
#include "data/LocalePreserveKey.h"
#include "engine/platform/VirtualWallClock.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "room/RoomFixture.h"
#include "room/RoomPanelBottomJob.h"
#include "state/AccountInfo.h"
#include "state/GameClock.h"
#include "support/ProbeScreens.h"

namespace lm {
namespace {

using State = RoomPanelBottomJobSlot::State;

// Runs five office slots against a virtual wall clock, so elapsed time is exact and moves only
// when a test advances it. Jobs are written into the account with SetJob, and a slot picks them up
// either through the tab's Refresh() or through its own per-frame OnUpdate(). Button presses can
// leave work in the message queue, so tests call messages.Update() before checking the redrawn
// slot. A startSec of 0 means not started; any other value, even a negative one, is a start time.
class RoomJobTabTest : public test::RoomFixture {
 protected:
  RoomJobTabTest() {
    AddCats(1);
    // Puts the game clock's second counter far above zero, so that even a start 400000 seconds ago
    // gives a positive startSec.
    account().createTick = wall.NowTicks() - 30 * LocalDateTime::kTicksPerDay;  // a month old
    // 90 minutes is 5400 seconds, the length behind most of the times below.
    AddJob(1, 90, 5, 300);
    AddJob(2, 25 * 60, 0, 1200);  // longer than a day
    AddLocale("JOB/1/NAME", "Shelf stacking");
    AddLocale("JOB/2/NAME", "Night watch");
    tables.common.maxMoney = {ConstValue::MONEY_JAMMER * 100, ConstValue::MONEY_JAMMER * 100, 100000};
    // The offset plus a balance of 1000, which a reward of 300 takes to 1300.
    account().money.setGold(ConstValue::MONEY_JAMMER + 1000);
    // Exactly the cost of job 1, so one heart fewer is already too few.
    account().money.setHeart(5);
    account().office.jobz.clear();
    // The slot index is the list's current size, so each call appends one job: slot 1 holds job 2,
    // the others job 1.
    for (int id : {1, 2, 1, 1, 1}) SetJob(static_cast<int>(account().office.jobz.size()), id, 0);
    // With the room as the screen shown, the room refreshes queued by a press are carried out.
    view.shown = test::ProbeView::Shown::Room;
    messages.SetViewState(&view);
    Start();
    mgr.OpenRoom("c1");
    overlay().SelectJob();
    tab().Refresh();
  }
  void AddJob(int id, int minutes, int hearts, int gold) {
    JobData& j = tables.jobs.emplace_back();
    j.id = id;
    j.appearPower = 1;
    j.icon = "job_" + std::to_string(id);
    j.jobName = "JOB/" + std::to_string(id) + "/NAME";
    j.duration = minutes;
    j.needHeart = hearts;
    j.goldReward = gold;
  }
  // Grows the list when `slot` lies past its end, then binds the job to its table row through
  // RefreshData(). Widgets are not redrawn; the caller refreshes or updates them.
  void SetJob(int slot, int id, int startSec) {
    auto& jobz = account().office.jobz;
    if (static_cast<std::size_t>(slot) >= jobz.size()) jobz.resize(static_cast<std::size_t>(slot) + 1);
    JobInfo& job = jobz[static_cast<std::size_t>(slot)];
    job.id = id;
    job.startSec = startSec;
    job.RefreshData();
  }
  RoomPanelBottomJob& tab() { return *overlay().bottomJob; }
  RoomPanelBottomJobSlot& Slot(int i) { return tab().slotz[static_cast<std::size_t>(i)]; }
  static bool Shown(const SceneObject& o) { return o.activeSelf(); }
  int Now() const { return GameClock::GetCurSec(); }

  test::ProbeView view;
  // Must stay declared before `wallScope`, which refers to it: members are built in this order and
  // destroyed in reverse, so the scope ends while the clock still exists.
  VirtualWallClock wall{LocalDateTime{2026, 3, 1, 9, 0, 0}};
  WallClock::Scope wallScope{wall};
};

TEST_F(RoomJobTabTest, FiveSlotsShowTheOfficesJobsWithTheirPayAndHeartCost) {
  // Asserted first because Slot() indexes without a check.
  ASSERT_EQ(tab().slotz.size(), static_cast<std::size_t>(ConstValue::OFFICE_JOB_COUNT));
  RoomPanelBottomJobSlot& first = Slot(0);
  EXPECT_EQ(first.index(), 0);
  EXPECT_EQ(first.jobNameText->text(), "Shelf stacking");
  EXPECT_EQ(first.rewardGoldText->text(), "300");
  EXPECT_TRUE(Shown(*first.reqHeartObj));
  // The cost is written as a negative number.
  EXPECT_EQ(first.reqHeartText->text(), "-5");
  RoomPanelBottomJobSlot& free = Slot(1);
  EXPECT_EQ(free.index(), 1);
  EXPECT_EQ(free.jobNameText->text(), "Night watch");
  EXPECT_FALSE(Shown(*free.reqHeartObj)) << "a job that costs no hearts shows no cost";
  EXPECT_EQ(Slot(4).index(), 4);
}

// Lies outside the usable range because negative values are real cases: -3600 means a start one
// hour ahead of the clock.
constexpr int kWaiting = std::numeric_limits<int>::min();

// One moment in a job's life and what the slot must show then; `fill` is elapsed time over
// duration.
struct TimeCase {
  int slot;
  int startedSecAgo;  // kWaiting: not started
  State state;
  const char* remain;
  float fill;
};

class JobTime : public RoomJobTabTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(JobTime, TheStateTimeLeftAndProgressFollowTheClock) {
  const TimeCase& c = GetParam();
  // Slot 1 gets the 25-hour job, the rest the 90-minute one. kWaiting is handled before the
  // subtraction, which would overflow with it.
  SetJob(c.slot, c.slot == 1 ? 2 : 1, c.startedSecAgo == kWaiting ? 0 : Now() - c.startedSecAgo);
  RoomPanelBottomJobSlot& slot = Slot(c.slot);
  slot.OnUpdate();  // the per-frame path alone
  EXPECT_EQ(slot.state(), c.state);
  EXPECT_EQ(slot.remainTimeText->text(), c.remain);
  // The tolerance is tight enough to tell the edges apart: 5399/5400 is about 0.00019 short of
  // full, and 60/90000 is about 0.00067 above empty.
  EXPECT_NEAR(slot.progressImage->fillAmount(), c.fill, 1e-4);
  // Exactly one of the three state objects may be visible.
  EXPECT_EQ(Shown(*slot.normalStateObj), c.state == State::Ready);
  EXPECT_EQ(Shown(*slot.progressStateObj), c.state == State::Running);
  EXPECT_EQ(Shown(*slot.finishStateObj), c.state == State::Finished);
}

// A job finishes only once its duration is exceeded: at 5400 seconds it still runs with "00:00:00"
// left, at 5401 it is finished. Started 1800 seconds ago, it has 3600 left and is a third full.
// The 25-hour job has 24:59:00 left after a minute, shown as "00:59:00". A start in the future
// counts as no time elapsed.
INSTANTIATE_TEST_SUITE_P(Cases, JobTime,
                         ::testing::Values(TimeCase{0, kWaiting, State::Ready, "01:30:00", 0.0F},
                                           TimeCase{0, 30 * 60, State::Running, "01:00:00", 1.0F / 3},
                                           TimeCase{0, 90 * 60 - 1, State::Running, "00:00:01", 5399.0F / 5400},
                                           TimeCase{0, 90 * 60, State::Running, "00:00:00", 1.0F},
                                           TimeCase{0, 90 * 60 + 1, State::Finished, "00:00:00", 1.0F},
                                           TimeCase{0, 400000, State::Finished, "00:00:00", 1.0F},
                                           // the hours shown are those within a day
                                           TimeCase{1, kWaiting, State::Ready, "01:00:00", 0.0F},
                                           TimeCase{1, 60, State::Running, "00:59:00", 60.0F / 90000},
                                           // a clock set back before the start shows the full time
                                           TimeCase{0, -3600, State::Running, "01:30:00", 0.0F}));

// The clock set back to before the account was made: the second counter is negative, and a job
// started then runs like any other (its hearts are paid).
TEST_F(RoomJobTabTest, AJobStartedAtANegativeSecondRuns) {
  // Leaves the counter at -7200. Ten minutes later 5400 - 600 = 4800 seconds remain, which is
  // 01:20:00.
  wall.AdvanceSeconds(-(Now() + 7200.0));
  ASSERT_LT(Now(), 0);
  SetJob(0, 1, Now());
  wall.AdvanceSeconds(600);
  Slot(0).OnUpdate();
  EXPECT_EQ(Slot(0).state(), State::Running);
  EXPECT_EQ(Slot(0).remainTimeText->text(), "01:20:00");
}

TEST_F(RoomJobTabTest, TheTimeLeftCountsDownFrameByFrameWhileTheTabIsShown) {
  SetJob(0, 1, Now());
  tab().Refresh();
  // 5400 - 61 = 5339 seconds, or 01:28:59. The further 5400 seconds below make 5461 elapsed, past
  // the end.
  wall.AdvanceSeconds(61);
  // Updates the whole overlay as a frame does, with no Refresh() in between, so the tab has to
  // pass the update on to its slots.
  PanelBase::Util::UpdateRoot(overlay());
  EXPECT_EQ(Slot(0).remainTimeText->text(), "01:28:59");
  wall.AdvanceSeconds(90 * 60);
  PanelBase::Util::UpdateRoot(overlay());
  EXPECT_EQ(Slot(0).state(), State::Finished);
}

TEST_F(RoomJobTabTest, StartingWithoutTheHeartsShowsTheRefusalAndChangesNothing) {
  account().money.setHeart(4);
  Slot(0).startBtn->Press();
  // Runs whatever the press queued, so a late change to the job or the hearts would be caught by
  // the checks below.
  messages.Update();
  EXPECT_EQ(account().office.jobz[0].startSec, 0);
  EXPECT_EQ(account().money.heart(), 4);
  EXPECT_TRUE(overlay().confirmSystemMsg->sceneObject()->activeSelf());
  EXPECT_EQ(overlay().confirmSystemMsg->arg(), LocalePreserveKey::JOB_START_FAIL);
}

TEST_F(RoomJobTabTest, StartingWithExactlyTheHeartsRunsTheJob) {
  Slot(0).startBtn->Press();
  messages.Update();
  // Exact equality holds because the virtual clock stands still between the press and the check.
  EXPECT_EQ(account().office.jobz[0].startSec, Now());
  EXPECT_EQ(account().money.heart(), 0);
  EXPECT_FALSE(overlay().confirmSystemMsg->sceneObject()->activeSelf());
  EXPECT_EQ(Slot(0).state(), State::Running) << "the room's job refresh redraws the slot";
  EXPECT_TRUE(Shown(*Slot(0).progressStateObj));
}

TEST_F(RoomJobTabTest, FinishingPaysTheGoldShowsTheRewardAndOffersANewJob) {
  // One second past the duration, the earliest moment at which the job can be collected.
  SetJob(3, 1, Now() - 90 * 60 - 1);
  tab().Refresh();
  ASSERT_EQ(Slot(3).state(), State::Finished);
  Slot(3).finishBtn->Press();
  // The dialog and the payment come with the press itself; the slot is checked for its new job
  // only after the queue has run.
  EXPECT_TRUE(overlay().confirmReward->sceneObject()->activeSelf());
  EXPECT_EQ(overlay().confirmReward->goldText->text(), "300");
  EXPECT_EQ(account().money.goldBalance(), 1300);
  messages.Update();
  EXPECT_EQ(account().office.jobz[3].startSec, 0);
  // Which job is offered is left open; it only has to be bound to a table row and not started.
  EXPECT_NE(account().office.jobz[3].data, nullptr);
  EXPECT_EQ(Slot(3).state(), State::Ready);
}

TEST_F(RoomJobTabTest, ASlotWithoutAJobIsHiddenAndItsButtonsDoNothing) {
  account().office.jobz[2].data = nullptr;  // an id the table no longer holds
  // Two ways to have no job: slot 2 has an entry without data, slot 4 has no entry at all. Slot 3
  // shows that its neighbours are unaffected.
  account().office.jobz.resize(4);
  tab().Refresh();
  PanelBase::Util::UpdateRoot(overlay());
  EXPECT_FALSE(Shown(*Slot(2).sceneObject()));
  EXPECT_FALSE(Shown(*Slot(4).sceneObject()));
  EXPECT_TRUE(Shown(*Slot(3).sceneObject()));
  // The entry still carries id 1, so a start that got through would take all 5 hearts.
  Slot(2).startBtn->Press();
  messages.Update();
  EXPECT_EQ(account().money.heart(), 5);
  SetJob(2, 1, 0);
  tab().Refresh();
  EXPECT_TRUE(Shown(*Slot(2).sceneObject())) << "shown again once it holds a job";
}

}  // namespace
}  // namespace lm
