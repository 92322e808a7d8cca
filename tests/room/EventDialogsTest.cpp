// The cats' talk and walk dialogs on the shipped Room layout: page by page, the answers, the
// reply, the rule applied with the chosen answer and the hearts shown in the reward dialog.

#include <string>
#include <vector>

#include "RoomPanelFixture.h"
#include "data/CatStateData.h"
#include "messages/RewardInfo.h"
#include "room/events/RoomConfirmTalk.h"
#include "room/events/RoomConfirmWalk.h"
#include "state/AccountInfo.h"
#include "state/CatInfo.h"

namespace lm {
namespace {

class EventDialogsTest : public test::RoomPanelFixture {
 protected:
  EventDialogsTest() {
    cat = &AddCat("c1", "cat1", 2);
    cat->name = "Mochi";
    tables.common.eventPeriodSec = {3600, 7200};  // no new event right after one ends
    CatStateData& idle = tables.catStates.emplace_back();  // what the cat does after its event
    idle.id = CatStateType::Idle;
    idle.prob = 1;
    idle.durationMin = 60;
    idle.durationMax = 120;
    for (RoomConfirmEvent* d : {static_cast<RoomConfirmEvent*>(&talk), static_cast<RoomConfirmEvent*>(&walk)}) {
      d->curCat = [this] { return cat; };
      d->openReward = [this](const RewardInfo& r) { rewards.push_back(r); };
      d->openRefusal = [this](LocalePreserveKey k) { refusals.push_back(k); };
    }
  }
  // An event of `type` with `pages` pages ("page 0", …, page 0 without a portrait) and one answer
  // per reward ("answer i", replying "reply i"); the cat is waiting in it.
  EventData& AddEvent(int id, EventType type, int pages, std::vector<int> answerRewards) {
    EventData& e = tables.events.emplace_back();
    e.id = id;
    e.catId = cat->id;
    e.type = type;
    for (int p = 0; p < pages; ++p) {
      e.scriptz.push_back({p == 0 ? "" : "face_" + std::to_string(p), Key("page", id, p)});
      AddLocale(e.scriptz.back().page, "page " + std::to_string(p));
    }
    for (std::size_t i = 0; i < answerRewards.size(); ++i) {
      const int n = static_cast<int>(i);
      e.choisez.push_back({Key("title", id, n), Key("reply", id, n), answerRewards[i]});
      AddLocale(e.choisez.back().title, "answer " + std::to_string(n));
      AddLocale(e.choisez.back().page, "reply " + std::to_string(n));
    }
    cat->state.setType(type == EventType::Talk ? CatStateType::Talk : CatStateType::Walk);
    cat->state.eventId = id;
    return e;
  }
  static std::string Key(const char* what, int id, int n) {
    return "EVENT/" + std::to_string(id) + "/" + what + "_" + std::to_string(n);
  }
  bool AnswersShown() const { return talk.selectionObj->activeSelf(); }
  void Tap(RoomConfirmEvent& d) { d.confirmBtn->Press(); }
  // The rule ran once: the talk or walk was counted and the cat left its event.
  void ExpectPlayed(EventType type) const {
    EXPECT_EQ(cat->exp.talkCount, type == EventType::Talk ? 1 : 0);
    EXPECT_EQ(cat->exp.walkCount, type == EventType::Walk ? 1 : 0);
    EXPECT_EQ(cat->state.eventId, 0);
  }
  void ExpectNotPlayed() const {
    EXPECT_EQ(cat->exp.talkCount + cat->exp.walkCount, 0);
    EXPECT_NE(cat->state.eventId, 0);
  }
  static RewardInfo Hearts(int n) { return RewardInfo(0, 0, n, {}, LocalePreserveKey::NONE); }

  CatInfo* cat = nullptr;
  RoomConfirmTalk talk;
  RoomConfirmWalk walk;
  std::vector<RewardInfo> rewards;
  std::vector<LocalePreserveKey> refusals;
};

TEST_F(EventDialogsTest, ATalkWithAnswersWaitsForOneThenRepliesAndPaysItsHearts) {
  AddEvent(1, EventType::Talk, 3, {4, 7});
  Start(talk, "Root/CenPnl/popup_talk");
  talk.DoConfirm(1);
  EXPECT_TRUE(Shown(talk));
  EXPECT_EQ(TextOf(*talk.catScriptText), "page 0");
  EXPECT_EQ(TextOf(*talk.catNameText), "Mochi");
  EXPECT_FALSE(talk.catPotraitImage->sceneObject()->activeSelf());  // page 0 has no portrait
  EXPECT_FALSE(AnswersShown());
  EXPECT_EQ(TextOf(*talk.selectionSlotz[1].selectionText), "answer 1");  // a cloned answer button
  Tap(talk);
  EXPECT_EQ(TextOf(*talk.catScriptText), "page 1");
  EXPECT_TRUE(talk.catPotraitImage->sceneObject()->activeSelf());
  EXPECT_FALSE(AnswersShown());
  Tap(talk);
  EXPECT_EQ(TextOf(*talk.catScriptText), "page 2");
  EXPECT_TRUE(AnswersShown());
  EXPECT_FALSE(talk.nextHint->activeSelf()) << "no page to turn while an answer is wanted";
  Tap(talk);  // waiting for an answer: nothing happens
  Tap(talk);
  EXPECT_EQ(TextOf(*talk.catScriptText), "page 2");
  EXPECT_TRUE(AnswersShown());
  ExpectNotPlayed();
  talk.selectionSlotz[1].selectBtn->Press();
  EXPECT_EQ(TextOf(*talk.catScriptText), "reply 1");
  EXPECT_FALSE(AnswersShown());
  EXPECT_TRUE(talk.nextHint->activeSelf());
  talk.OnSelection(0);  // one answer only
  EXPECT_EQ(TextOf(*talk.catScriptText), "reply 1");
  EXPECT_TRUE(rewards.empty());
  Tap(talk);
  ExpectPlayed(EventType::Talk);
  EXPECT_EQ(cat->exp.gainHeart, 7);
  EXPECT_EQ(rewards, std::vector<RewardInfo>{Hearts(7)});
  EXPECT_FALSE(Shown(talk));
}

TEST_F(EventDialogsTest, ATalkWithFewerThanTwoAnswersEndsOnTheTapAfterItsLastPage) {
  struct Case {
    std::vector<int> answers;
    std::vector<RewardInfo> rewards;
  };
  const Case cases[] = {{{}, {}}, {{5}, {Hearts(5)}}};
  int id = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers.size());
    rewards.clear();
    cat->exp = {};
    AddEvent(++id, EventType::Talk, 2, c.answers);
    if (!talk.started()) Start(talk, "Root/CenPnl/popup_talk");
    talk.DoConfirm(id);
    Tap(talk);
    EXPECT_EQ(TextOf(*talk.catScriptText), "page 1");
    EXPECT_FALSE(AnswersShown());
    ExpectNotPlayed();
    Tap(talk);
    ExpectPlayed(EventType::Talk);
    EXPECT_EQ(rewards, c.rewards);
    EXPECT_FALSE(Shown(talk));
  }
}

TEST_F(EventDialogsTest, AOnePageWalkShowsItsPlaceAndEndsOnTheFirstTap) {
  EventData& e = AddEvent(3, EventType::Walk, 1, {6});
  e.eventBg = "walk_park";
  e.eventBgName = "PLACE/park";
  e.scriptz[0].portrait = "walk_obj_ball";
  AddLocale("PLACE/park", "The park");
  Start(walk, "Root/CenPnl/popup_walk");
  walk.DoConfirm(3);
  EXPECT_TRUE(Shown(walk));
  EXPECT_EQ(TextOf(*walk.bgText), "The park");
  EXPECT_EQ(TextOf(*walk.commentText), "page 0");
  EXPECT_TRUE(walk.bgImage->sceneObject()->activeSelf());
  EXPECT_TRUE(walk.objImage->sceneObject()->activeSelf());
  for (const char* sprite : {"walk_park", "walk_obj_ball"})
    EXPECT_NE(std::find(spriteRequests.begin(), spriteRequests.end(), sprite), spriteRequests.end()) << sprite;
  ExpectNotPlayed();
  Tap(walk);
  ExpectPlayed(EventType::Walk);
  EXPECT_EQ(rewards, std::vector<RewardInfo>{Hearts(6)});
  EXPECT_FALSE(Shown(walk));
}

TEST_F(EventDialogsTest, AWalkWithoutPlaceNameOrAnswerShowsTheEmptyTextAndPaysNothing) {
  AddEvent(4, EventType::Walk, 2, {});
  AddLocale(LocalePreserveKeyExtension::ToKey(LocalePreserveKey::EMPTY_STRING), "-");
  Start(walk, "Root/CenPnl/popup_walk");
  walk.DoConfirm(4);
  EXPECT_EQ(TextOf(*walk.bgText), "-");
  EXPECT_FALSE(walk.bgImage->sceneObject()->activeSelf());
  EXPECT_FALSE(walk.objImage->sceneObject()->activeSelf());  // page 0 has no picture
  Tap(walk);
  EXPECT_EQ(TextOf(*walk.commentText), "page 1");
  Tap(walk);
  ExpectPlayed(EventType::Walk);
  EXPECT_TRUE(rewards.empty());
  EXPECT_FALSE(Shown(walk));
}

TEST_F(EventDialogsTest, ADialogClosedBeforeTheEndAppliesNothingAndStartsOverWhenReopened) {
  AddEvent(5, EventType::Talk, 3, {1, 2});
  Start(talk, "Root/CenPnl/popup_talk");
  talk.DoConfirm(5);
  Tap(talk);
  Tap(talk);
  talk.OnSelection(0);
  talk.Close();  // the close control or the back input
  ExpectNotPlayed();
  talk.DoConfirm(5);
  EXPECT_EQ(TextOf(*talk.catScriptText), "page 0");
  EXPECT_EQ(talk.pageIndex(), 1);
  EXPECT_EQ(talk.selectionIndex(), 0);
  EXPECT_FALSE(AnswersShown());
}

// The clock moves on while a dialog is open: the cat may fall sick or hungry, and the rule then
// applies nothing. No hearts show; the dialog closes with the reason.
TEST_F(EventDialogsTest, AnEventTheRuleRefusesShowsNoHeartsAndClosesWithTheReason) {
  struct Case {
    EventType type;
    CatStateType meanwhile;
    LocalePreserveKey reason;
  };
  Start(talk, "Root/CenPnl/popup_talk");
  Start(walk, "Root/CenPnl/popup_walk");
  for (const Case& c : {Case{EventType::Talk, CatStateType::Sick, LocalePreserveKey::CAT_SICK},
                        Case{EventType::Walk, CatStateType::Sick, LocalePreserveKey::CAT_SICK},
                        Case{EventType::Talk, CatStateType::Hungry, LocalePreserveKey::CAT_HUNGRY}}) {
    SCOPED_TRACE(std::string(NameOf(c.type)) + " " + std::string(NameOf(c.meanwhile)));
    rewards.clear();
    refusals.clear();
    AddEvent(8, c.type, 1, {5});
    const int heartsBefore = account().money.heart();
    RoomConfirmEvent& dialog = c.type == EventType::Talk ? static_cast<RoomConfirmEvent&>(talk) : walk;
    dialog.DoConfirm(8);
    cat->state.setType(c.meanwhile);
    Tap(dialog);
    EXPECT_EQ(cat->exp.talkCount + cat->exp.walkCount, 0);
    EXPECT_EQ(account().money.heart(), heartsBefore);
    EXPECT_TRUE(rewards.empty());
    EXPECT_EQ(refusals, std::vector<LocalePreserveKey>{c.reason});
    EXPECT_FALSE(Shown(dialog));
    tables.events.clear();
  }
}

// Every table event has a page; one without would otherwise end while its dialog opens (and the
// dialog would then show over a finished event) or never show its answers.
TEST_F(EventDialogsTest, AnEventWithoutPagesPlaysOneEmptyPageAndIsLogged) {
  AddEvent(6, EventType::Walk, 0, {3});
  Start(walk, "Root/CenPnl/popup_walk");
  walk.DoConfirm(6);
  EXPECT_TRUE(Shown(walk));
  ExpectNotPlayed();
  EXPECT_TRUE(log.Contains("Event [6] has no page"));
  Tap(walk);
  ExpectPlayed(EventType::Walk);
  EXPECT_FALSE(Shown(walk));

  cat->exp = {};
  AddEvent(7, EventType::Talk, 0, {1, 2});
  Start(talk, "Root/CenPnl/popup_talk");
  talk.DoConfirm(7);
  EXPECT_TRUE(AnswersShown());
  talk.OnSelection(0);
  Tap(talk);
  ExpectPlayed(EventType::Talk);
  EXPECT_EQ(rewards.back(), Hearts(1));
}

TEST_F(EventDialogsTest, AnEventTheTableLacksIsAClearErrorAndTheDialogStaysClosed) {
  Start(talk, "Root/CenPnl/popup_talk");
  try {
    talk.DoConfirm(42);
    FAIL() << "opened an event the table lacks";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Event [42] is not exist");
  }
  EXPECT_FALSE(Shown(talk));
}

}  // namespace
}  // namespace lm
