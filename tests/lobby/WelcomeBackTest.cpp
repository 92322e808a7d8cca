// The butler's welcome-back card: the news it finds in an account, most pressing first; how it
// fits its rows; how long an absence reads; and when the lobby's card opens (after the start's
// catch-up of a long absence, once, changing nothing).

#include "data/AchieveData.h"
#include "data/JobData.h"
#include "engine/platform/VirtualWallClock.h"
#include "lobby/LobbyOverlay.h"
#include "lobby/LobbyOverlayRoot.h"
#include "lobby/WelcomeBackReport.h"
#include "messages/MessageMgr.h"
#include "rules/ModelMgr.h"
#include "state/CatInfo.h"
#include "state/GameClock.h"
#include "support/ProbeRuleScreens.h"
#include "support/ScreenFixture.h"

namespace lm {
namespace {

using Kind = WelcomeBackReport::Kind;
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;

class WelcomeBackTest : public test::ScreenFixture {
 protected:
  WelcomeBackTest() {
    UseRootKinds<LobbyOverlay>();
    Global::SetMessage(&messages);
    Global::SetModel(&model);
    messages.SetRuleScreens(&ruleScreens);
    for (const char* key : {"SICK", "HUNGRY", "TALK", "WALK", "LETTER", "VISITORS"})
      AddLocale(std::string("UI/WELCOME/") + key, std::string(key) + " {0}");
    AddLocale("UI/WELCOME/JOBS", "JOBS {0} {1}");
    AddLocale("UI/WELCOME/GOALS", "GOALS {0}");
    AddLocale("UI/WELCOME/SHOP", "SHOP");
    AddLocale("UI/WELCOME/QUIET", "QUIET");
    AddLocale("UI/WELCOME/MORE", "MORE {0}");
    AddLocale("UI/WELCOME/NAME_SEPARATOR", ", ");
    AddLocale("UI/WELCOME/NAME_LAST", " and ");
    AddLocale("UI/WELCOME/NAMES_MORE", "{0} +{1}");
    AddLocale("UI/WELCOME/AWAY", "away {0}");
    AddLocale("UI/WELCOME/AWAY_HOUR_ONE", "an hour");
    AddLocale("UI/WELCOME/AWAY_HOURS", "{0} hours");
    AddLocale("UI/WELCOME/AWAY_DAY_ONE", "a day");
    AddLocale("UI/WELCOME/AWAY_DAYS", "{0} days");
    AddLocale("UI/WELCOME/AWAY_YEAR", "over a year");
    AddLocale("UI/NPC/PEDDLER", "Peddler");
    AddLocale("UI/NPC/GOLDBOY", "Gold boy");
    account().createTick = wall.NowTicks();
  }
  ~WelcomeBackTest() override {
    Global::SetModel(nullptr);
    Global::SetMessage(nullptr);
  }

  CatInfo& Cat(const std::string& name, CatStateType state, int level = 1) {
    CatInfo& cat = AddCat(name, "cat1", level);
    cat.name = name;
    cat.state.setType(state);
    return cat;
  }
  // A job of `minutes` paying `gold`, started at `startSec` (0: not started).
  void Job(int minutes, int gold, int startSec) {
    JobData& row = tables.jobs.emplace_back();
    row.id = static_cast<int>(tables.jobs.size());
    row.duration = minutes;
    row.goldReward = gold;
    JobInfo& job = account().office.jobz.emplace_back();
    job.id = row.id;
    job.startSec = startSec;
    job.data = &row;
  }
  void Goal(int progress, bool ended) {
    AchieveData& row = tables.achieves.emplace_back();
    row.id = static_cast<int>(tables.achieves.size());
    row.targetCount = 1;
    AchieveInfo& goal = account().hall.achievez.emplace_back();
    goal.id = row.id;
    goal.data = &row;
    goal.setAmmount(progress);
    goal.isEnd = ended;
  }
  LobbyOverlayRoot& Start() {
    return StartRoot<LobbyOverlay>("Lobby", "LobbyOverlay", [](LobbyOverlayRoot& lobby) { lobby.onOpenRoom = [](const CatInfo&) {}; });
  }
  static std::vector<std::string> Texts(const std::vector<WelcomeBackReport::Line>& lines) {
    std::vector<std::string> texts;
    for (const auto& line : lines) texts.push_back(line.text);
    return texts;
  }

  VirtualWallClock wall{LocalDateTime{2026, 3, 1, 9, 0, 0}};
  WallClock::Scope wallScope{wall};
  test::Calls calls;
  test::ProbeRuleScreens ruleScreens{calls};
  MessageMgr messages;
  ModelMgr model;
};

// Every kind of news, in the order a returning player needs it: sick and hungry cats by name
// before talks, walks and letters, then finished jobs with their pay, visitors, goals and the
// restock. A locked cat, a running job and a collected goal are not news.
TEST_F(WelcomeBackTest, NewsComesMostPressingFirstAndLeavesOutWhatIsNotNews) {
  tables.cats.reserve(8);
  Cat("Mochi", CatStateType::Sick);
  Cat("Pepper", CatStateType::Hungry);
  Cat("Domino", CatStateType::Talk);
  Cat("Clover", CatStateType::Walk).memory.state = CatMemoryState::Ready;
  Cat("Biscuit", CatStateType::Sick, 0);
  Cat("Luna", CatStateType::Sick);
  tables.jobs.reserve(4);
  Job(60, 300, 0);
  Job(60, 300, -2 * 3600);
  Job(30, 150, -3600);
  Job(600, 900, -3600);
  tables.achieves.reserve(4);
  Goal(1, false);
  Goal(1, true);
  Goal(0, false);
  account().lobby.isPedderOpened = true;
  account().lobby.newsboyLastType = NpcType::GoldBoy;

  const auto news = WelcomeBackReport::Collect(account(), true);
  std::vector<Kind> kinds;
  for (const auto& n : news) kinds.push_back(n.kind);
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Sick, Kind::Hungry, Kind::Talk, Kind::Walk, Kind::Letter, Kind::Jobs,
                                      Kind::Visitors, Kind::Goals, Kind::Shop}));
  EXPECT_EQ(news[0].names, (std::vector<std::string>{"Mochi", "Luna"}));
  EXPECT_EQ(news[4].names, std::vector<std::string>{"Clover"});
  EXPECT_EQ(news[5].count, 2);
  EXPECT_EQ(news[5].gold, 450);
  EXPECT_EQ(news[6].names, (std::vector<std::string>{"Peddler", "Gold boy"}));
  EXPECT_EQ(news[7].count, 1);

  EXPECT_TRUE(WelcomeBackReport::Collect(account(), false).back().kind == Kind::Goals);
}

// Five rows at most: more news keeps the first four and sums up the rest (always two or more) in
// the fifth; long name lists keep two names and count the others; no news is one warm line.
TEST_F(WelcomeBackTest, TheRowsFitTheCardWhateverHappened) {
  using News = WelcomeBackReport::News;
  EXPECT_EQ(Texts(WelcomeBackReport::Lines({})), std::vector<std::string>{"QUIET"});

  std::vector<News> five;
  for (Kind k : {Kind::Sick, Kind::Hungry, Kind::Talk, Kind::Walk, Kind::Shop}) five.push_back({k, {"A"}, 1, 0});
  EXPECT_EQ(Texts(WelcomeBackReport::Lines(five)),
            (std::vector<std::string>{"SICK A", "HUNGRY A", "TALK A", "WALK A", "SHOP"}));

  std::vector<News> all = five;
  all.insert(all.end() - 1, {{Kind::Letter, {"A"}, 1, 0}, {Kind::Jobs, {}, 5, 1500}, {Kind::Goals, {}, 3, 0}});
  const auto lines = WelcomeBackReport::Lines(all);
  ASSERT_EQ(lines.size(), WelcomeBackReport::kMaxLines);
  EXPECT_EQ(lines.back().text, "MORE 4");
  EXPECT_EQ(lines.front().icon, "icon_sick");

  EXPECT_EQ(WelcomeBackReport::JoinNames({"A", "B", "C"}), "A, B and C");
  EXPECT_EQ(WelcomeBackReport::JoinNames({"A"}), "A");
  EXPECT_EQ(WelcomeBackReport::JoinNames({"A", "B", "C", "D", "E", "F", "G", "H"}), "A, B +6");
}

TEST_F(WelcomeBackTest, AnAbsenceReadsInHoursDaysOrMoreThanAYear) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {kHour, "away an hour"}, {2 * kHour + 59 * 60, "away 2 hours"}, {kDay, "away a day"},
      {5 * kDay + kHour, "away 5 days"}, {364 * kDay, "away 364 days"}, {400 * kDay, "away over a year"}};
  for (const auto& [sec, text] : cases) EXPECT_EQ(WelcomeBackReport::AwayLine(sec), text) << sec;
}

// The lobby arms the card at start; it opens only once the house has refreshed (the first
// frame's catch-up), once, and leaves the account as it was. A short absence, a clock set back
// or a player still at the first start's name entry get no card.
TEST_F(WelcomeBackTest, TheCardOpensOnceAfterTheCatchUpOfALongAbsence) {
  Cat("Mochi", CatStateType::Sick);
  account().hall.playerName = "Robin";
  account().house.lastRefreshSec = static_cast<int>(-5 * kDay);
  LobbyOverlayRoot& lobby = Start();
  LobbyPanelWelcome& card = *lobby.welcome;
  ASSERT_EQ(card.linez.size(), WelcomeBackReport::kMaxLines);
  PanelBase::Util::UpdateRoot(lobby);
  EXPECT_FALSE(card.sceneObject()->activeSelf()) << "no news before the catch-up";

  account().house.lastRefreshSec = GameClock::GetCurSec();
  const std::string before = account().ToJson();
  PanelBase::Util::UpdateRoot(lobby);
  ASSERT_TRUE(card.sceneObject()->activeSelf());
  EXPECT_EQ(card.awayText->text(), "away 5 days");
  EXPECT_EQ(card.linez[0].text->text(), "SICK Mochi");
  EXPECT_TRUE(card.linez[0].sceneObject()->activeSelf());
  EXPECT_FALSE(card.linez[1].sceneObject()->activeSelf());
  EXPECT_EQ(account().ToJson(), before);

  card.Close();
  account().house.lastRefreshSec += 10;
  PanelBase::Util::UpdateRoot(lobby);
  EXPECT_FALSE(card.sceneObject()->activeSelf()) << "once per start";

  for (const auto& [sec, armed] : {std::pair{59 * 60, false}, std::pair{-30 * 24 * 3600, false}, std::pair{3600, true}}) {
    card.Arm(GameClock::GetCurSec(), GameClock::GetCurSec() - sec, 0);
    EXPECT_EQ(card.armed(), armed) << sec;
  }
}

TEST_F(WelcomeBackTest, APlayerAtTheFirstStartsNameEntryGetsNoCard) {
  account().house.lastRefreshSec = static_cast<int>(-kDay);
  EXPECT_FALSE(Start().welcome->armed());
}

}  // namespace
}  // namespace lm
