// The lobby's visitor area on the shipped Lobby layout: which visitors' toggles show, the line a
// visitor picks for the state of the house, the cat god's mileage bar and blessing, the peddler's
// goods and purchase, the newsboy's video button and the time left before each visitor leaves.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ConstValue.h"
#include "data/ItemData.h"
#include "data/LoadableDataExtension.h"
#include "data/MileageData.h"
#include "data/NpcSpeakData.h"
#include "data/ProductData.h"
#include "data/TableLoader.h"
#include "engine/platform/LocalDateTime.h"
#include "engine/platform/VirtualWallClock.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "engine/scene/Toggle.h"
#include "lobby/LobbyOverlay.h"
#include "lobby/LobbyOverlayRoot.h"
#include "messages/MessageMgr.h"
#include "rules/ModelMgr.h"
#include "state/AccountInfo.h"
#include "state/CatInfo.h"
#include "state/GameClock.h"
#include "support/ScreenFixture.h"
#include "ui/ViewUtil.h"

namespace lm {
namespace {

using Check = SpeakCheckType;

// Runs the lobby's visitor area without a player: the constructor builds the shipped layout over a
// small account with a fixed virtual clock, and tests then drive it through toggles and buttons. A
// test first writes table rows and visit flags, next calls Refresh, Click or UpdateAll so the
// panels read them, and last checks texts, active objects and the account. The account, the tables
// and the global message and model pointers are shared by the fixture and the lobby, so a change
// to the baseline here reaches every test below. The peddler tests extend it with stocked goods
// and money.
class LobbyVisitorsTest : public test::ScreenFixture {
 public:  // the cases of a table reach them
  LobbyVisitorsTest() {
    UseRootKinds<LobbyOverlay>();
    LobbyOverlay& component = LoadRoot<LobbyOverlay>("Lobby", "LobbyOverlay");
    // The shared pointer gets a deleter that does nothing: the loader is lent the component and
    // must not destroy it.
    loader.Store<LobbyOverlay>(std::shared_ptr<LobbyOverlay>(&component, [](LobbyOverlay*) {}), LobbyOverlay::kKind);
    component.BindRoot();
    // The room callback is in place before InitAll, and root is first used after BindRoot.
    component.root->onOpenRoom = [](const CatInfo&) {};
    component.root->InitAll();
    lobby = component.root.get();
    // The globals point at members of this fixture, so the destructor has to clear them before
    // those members go away.
    Global::SetMessage(&messages);
    Global::SetModel(&model);
    AddLocale("RESERVE/LACK_CURRENCY", "Not enough money");
    AddLocale("RESERVE/LACK_MILEAGE", "Offer more gems first");
    for (int i = 1; i <= 3; ++i) {
      // The third cat gets level 0 and is thus locked. It sits at Cat(2), where tests make it sick
      // or hungry to show that it is ignored.
      CatInfo& cat = AddCat("c" + std::to_string(i), "cat" + std::to_string(i), i == 3 ? 0 : 1);
      // Hunger 50 and Idle make the calm baseline: no cat gives the butler anything to report
      // until a test changes one.
      cat.setHunger(50.0f);
      cat.state.setType(CatStateType::Idle);
    }
    // These stays in minutes are repeated as stayMin in the time-left test; change both together.
    tables.common.catGod.disappearMin = 45;
    tables.common.peddler.disappearMin = 50;
    tables.common.newsboy.disappearMin = 50;
    // Money amounts are held with MONEY_JAMMER added on top, so the first two caps are multiples
    // of it to leave room above that offset.
    tables.common.maxMoney = {ConstValue::MONEY_JAMMER * 100, ConstValue::MONEY_JAMMER * 100, 100000};
    account().createTick = wall.NowTicks() - 3600 * LocalDateTime::kTicksPerSecond;
  }
  ~LobbyVisitorsTest() override {
    Global::SetModel(nullptr);
    Global::SetMessage(nullptr);
  }

  // Ids count from 1 in the order of the calls, and the id also forms the text key: the first line
  // added is "NPC/1". The English text is registered under that key, so each line resolves to its
  // own words.
  void AddLine(NpcType npc, Check check, const std::string& english, const std::string& portrait = "npc_butler") {
    NpcSpeakData& line = tables.npcSpeaks.emplace_back();
    line.id = static_cast<int>(tables.npcSpeaks.size());
    line.npcType = npc;
    line.checkType = check;
    line.portrait = portrait;
    line.page = "NPC/" + std::to_string(line.id);
    AddLocale(line.page, english);
  }
  LobbyPanelNpc& npc() { return *lobby->npc; }
  // A live reference into the account. Writing a flag here shows nothing until the lobby is
  // refreshed.
  LobbyInfo& visits() { return account().lobby; }
  // A wrong index throws instead of reading past the end; a negative one becomes a huge size_t and
  // throws as well.
  CatInfo& Cat(int i) { return account().house.catz.at(static_cast<std::size_t>(i)); }
  // The message the system-message dialog shows; nullopt while it is closed.
  std::optional<std::string> SystemMsg() {
    RoomConfirmSystemMsg& msg = *lobby->confirmSystemMsg;
    if (!msg.sceneObject()->activeSelf()) return std::nullopt;
    return msg.msgText->text();
  }
  // A null object counts as off. Only the object's own flag is read, so an object under a hidden
  // parent can still be on.
  static bool On(const SceneObject* obj) { return obj && obj->activeSelf(); }

  // The clock must stay declared before its scope: members are built in this order and destroyed
  // in reverse, so the scope never refers to a dead clock.
  VirtualWallClock wall{LocalDateTime{2026, 5, 1, 12, 0, 0}};
  WallClock::Scope wallScope{wall};
  TableLoader loader;
  MessageMgr messages;
  ModelMgr model;
  // Borrowed from the component's root, which keeps ownership.
  LobbyOverlayRoot* lobby = nullptr;
};

// ---- the row of visitors ---------------------------------------------------------------------

TEST_F(LobbyVisitorsTest, OnlyTheVisitorsInTheHouseShowTheirToggles) {
  struct Case {
    NpcType newsboy;
    bool catGod, peddler;
  };
  // The newsboy is a single type, not a set of flags, so at most one of his three toggles can
  // show. The butler is expected in each case, even in an otherwise empty house.
  for (const Case c : {Case{NpcType::None, false, false}, Case{NpcType::GemBoy, true, false},
                       Case{NpcType::GoldBoy, false, true}, Case{NpcType::HeartBoy, true, true}}) {
    SCOPED_TRACE(static_cast<int>(c.newsboy));
    visits().newsboyLastType = c.newsboy;
    visits().isCatGodOpened = c.catGod;
    visits().isPedderOpened = c.peddler;
    lobby->Refresh();
    EXPECT_TRUE(On(npc().butlerToggle->sceneObject()));
    EXPECT_EQ(On(npc().catGodToggle->sceneObject()), c.catGod);
    EXPECT_EQ(On(npc().peddlerToggle->sceneObject()), c.peddler);
    EXPECT_EQ(On(npc().newsboyGemToggle->sceneObject()), c.newsboy == NpcType::GemBoy);
    EXPECT_EQ(On(npc().newsboyGoldToggle->sceneObject()), c.newsboy == NpcType::GoldBoy);
    EXPECT_EQ(On(npc().newsboyHeartToggle->sceneObject()), c.newsboy == NpcType::HeartBoy);
  }
}

TEST_F(LobbyVisitorsTest, AVisitorWhoLeavesWhileShownIsClosedAndHidden) {
  visits().isCatGodOpened = true;
  lobby->Refresh();
  npc().catGodToggle->SetIsOn(true);
  EXPECT_TRUE(lobby->IsVisitorPanelShown(NpcType::CatGod));
  EXPECT_FALSE(lobby->IsVisitorPanelShown(NpcType::Peddler));
  // one toggle group: opening the butler closes the cat god
  npc().butlerToggle->SetIsOn(true);
  EXPECT_FALSE(lobby->IsVisitorPanelShown(NpcType::CatGod));
  npc().catGodToggle->SetIsOn(true);

  // Clearing the flag alone changes nothing on screen; the Refresh after it must both switch the
  // toggle off and hide its object, or the panel would stay open with no toggle to close it.
  visits().isCatGodOpened = false;
  lobby->Refresh();
  EXPECT_FALSE(npc().catGodToggle->isOn());
  EXPECT_FALSE(On(npc().catGodToggle->sceneObject()));
  EXPECT_FALSE(lobby->IsVisitorPanelShown(NpcType::CatGod));
  // With no panel open, None must not count as a visitor who is shown.
  EXPECT_FALSE(lobby->IsVisitorPanelShown(NpcType::None));
}

// ---- the spoken line -------------------------------------------------------------------------

TEST_F(LobbyVisitorsTest, TheButlerSpeaksOfTheMostPressingMatterHeHasLinesFor) {
  // The two calm lines stand apart in the table, so the seed must count among matching lines only:
  // 7 mod 2 is 1, the second calm line, not the second row of the table.
  AddLine(NpcType::Butler, Check::None, "calm 0");
  AddLine(NpcType::Butler, Check::Sick, "sick");
  AddLine(NpcType::Butler, Check::None, "calm 1");
  AddLine(NpcType::Butler, Check::Hungry, "hungry");
  AddLine(NpcType::Butler, Check::Event, "event");
  AddLine(NpcType::Butler, Check::Mileage, "mileage");
  AddLine(NpcType::CatGod, Check::Job, "not the butler's");
  // One step costing 20, so 20 elapsed is paid up and 19 is one short.
  tables.mileages.push_back(MileageData{1, 20, "ribbon"});

  struct Case {
    const char* name;
    // The lambdas capture nothing and so convert to a plain function pointer, with the fixture
    // passed in. They reach it through a LobbyVisitorsTest reference, which the language would
    // refuse for protected members inside a derived test class.
    void (*set)(LobbyVisitorsTest&);
    const char* line;
  };
  const Case cases[] = {
      {"a calm house", [](LobbyVisitorsTest&) {}, "calm 1"},
      {"a sick cat", [](LobbyVisitorsTest& t) { t.Cat(1).state.setType(CatStateType::Sick); }, "sick"},
      {"sick comes before hungry",
       [](LobbyVisitorsTest& t) {
         t.Cat(0).setHunger(0.0f);
         t.Cat(1).state.setType(CatStateType::Sick);
       },
       "sick"},
      {"hunger 0.5 is not hungry", [](LobbyVisitorsTest& t) { t.Cat(0).setHunger(0.5f); }, "calm 1"},
      {"hunger 0 is hungry", [](LobbyVisitorsTest& t) { t.Cat(0).setHunger(0.0f); }, "hungry"},
      {"a locked cat never counts",
       [](LobbyVisitorsTest& t) {
         t.Cat(2).state.setType(CatStateType::Sick);
         t.Cat(2).setHunger(0.0f);
       },
       "calm 1"},
      {"a cat waiting to walk", [](LobbyVisitorsTest& t) { t.Cat(0).state.setType(CatStateType::Walk); }, "event"},
      {"hungry comes before a talk",
       [](LobbyVisitorsTest& t) {
         t.Cat(0).state.setType(CatStateType::Talk);
         t.Cat(1).setHunger(0.0f);
       },
       "hungry"},
      {"a paid-up mileage step", [](LobbyVisitorsTest& t) { t.visits().elapsedMileage = 20; }, "mileage"},
      {"a mileage step not yet paid", [](LobbyVisitorsTest& t) { t.visits().elapsedMileage = 19; }, "calm 1"},
  };
  visits().butlerSpeak.seed = 7;  // odd: the second of two lines
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from the calm house again, locked cat included; otherwise the sick cat of
    // one case would decide the line of the next.
    for (CatInfo& cat : account().house.catz) {
      cat.setHunger(50.0f);
      cat.state.setType(CatStateType::Idle);
    }
    visits().elapsedMileage = 0;
    c.set(*this);
    npc().butler->Click();
    EXPECT_EQ(npc().butler->scriptText->text(), c.line);
  }
  EXPECT_TRUE(On(npc().butler->portraitImage->sceneObject()));
  EXPECT_NE(std::find(spriteRequests.begin(), spriteRequests.end(), "npc_butler"), spriteRequests.end());
}

// A line's #CAT# names the living cats it speaks of, in house order: one name, two names, or a
// count from three on; a Korean particle pair after it follows the whole phrase; a line about
// something else leaves it empty.
TEST_F(LobbyVisitorsTest, ALineNamesTheCatsItSpeaksOfAndCountsThem) {
  // The pair becomes 이 after a final consonant and 가 after a vowel: 콩 gives 콩이, 보리 gives 보리가. For
  // two cats it follows the end of the whole phrase, so "두 아이" takes 가 although Tom alone takes 이.
  AddLine(NpcType::Butler, Check::Sick, "#CAT#{이/가} 아파요");
  AddLine(NpcType::Butler, Check::Job, "job #CAT#");
  AddLocale("UI/NPC/CATS_TWO", "{0}, {1} 두 아이");
  AddLocale("UI/NPC/CATS_MANY", "고양이 {0}마리");
  // The new cat lands at index 3, behind the locked one at index 2, so naming it also shows that
  // the locked cat is skipped over.
  AddCat("c4", "cat4", 1);
  const char* names[] = {"보리", "콩", "별", "Tom"};
  for (int i = 0; i < 4; ++i) Cat(i).name = names[i];
  const std::pair<std::vector<int>, const char*> cases[] = {{{1}, "콩이 아파요"},
                                                            {{3}, "Tom이 아파요"},
                                                            {{0}, "보리가 아파요"},
                                                            {{0, 3}, "보리, Tom 두 아이가 아파요"},
                                                            {{0, 1, 3}, "고양이 3마리가 아파요"}};
  for (const auto& [sick, text] : cases) {
    for (int i = 0; i < 4; ++i) Cat(i).state.setType(CatStateType::Idle);
    // Sick in every case, so counting it would turn the single names into pairs and the expected 3
    // into 4.
    Cat(2).state.setType(CatStateType::Sick);  // locked: never spoken of
    for (int i : sick) Cat(i).state.setType(CatStateType::Sick);
    npc().butler->Click();
    EXPECT_EQ(npc().butler->scriptText->text(), text);
  }
  EXPECT_EQ(LobbyPanelNpcBase::CatPhrase({}), "");
}

TEST_F(LobbyVisitorsTest, TheSeedPicksTheLineAndAVisitorWithoutAMatchingLineKeepsHisLast) {
  for (int i = 0; i < 4; ++i) AddLine(NpcType::GemBoy, Check::None, "line " + std::to_string(i), "npc_gemboy");
  AddLine(NpcType::Peddler, Check::Job, "a job is done", "npc_peddler");
  AddLine(NpcType::HeartBoy, Check::None, "", "");
  // Four lines, so the seed wraps by 4: 9999 leaves 3 and 0 leaves 0. For -3 the result is 1 (-3 +
  // 4), while C++'s own remainder would be -3, which is no valid index.
  for (const auto& [seed, line] : {std::pair{9999, "line 3"}, std::pair{0, "line 0"}, std::pair{-3, "line 1"}}) {
    visits().newsboySpeak.seed = seed;
    npc().newsboyGem->Click();
    EXPECT_EQ(npc().newsboyGem->scriptText->text(), line) << seed;
  }
  // only Job lines and no finishable job: nothing new
  LobbyPanelNpcPeddler& peddler = *npc().peddler;
  // A known text is planted first, so that keeping the old line can be told apart from clearing
  // it.
  peddler.scriptText->SetText("as before");
  peddler.Click();
  EXPECT_EQ(peddler.scriptText->text(), "as before");
  // a line without a portrait hides the portrait
  npc().newsboyHeart->Click();
  EXPECT_FALSE(On(npc().newsboyHeart->portraitImage->sceneObject()));
}

// ---- the cat god -------------------------------------------------------------------------------

TEST_F(LobbyVisitorsTest, TheMileageBarShowsTheStepToPayAndHidesWhenAllArePaid) {
  // curMileageLv counts the steps already paid and so indexes the next one: level 0 faces the step
  // of 100, level 1 the step of 40, and level 3 is past the last row. The bar's fill stops at 1
  // while its text keeps the true sum, as in 150 / 100. The free step must come out full without
  // dividing by zero.
  tables.mileages = {MileageData{1, 100, "ribbon"}, MileageData{2, 40, "bell"}, MileageData{3, 0, "bow"}};
  struct Case {
    int level, elapsed;
    bool shown;
    float fill;
    const char* text;
  };
  for (const Case c : {Case{0, 150, true, 1.0f, "150 / 100"}, Case{0, 25, true, 0.25f, "25 / 100"},
                       Case{1, 0, true, 0.0f, "0 / 40"}, Case{2, 0, true, 1.0f, "0 / 0"},  // a free step is full
                       Case{3, 5, false, 0.0f, ""}}) {
    SCOPED_TRACE(c.text);
    visits().curMileageLv = c.level;
    visits().elapsedMileage = c.elapsed;
    npc().catGod->Refresh();
    LobbyPanelNpcCatGod& god = *npc().catGod;
    EXPECT_EQ(god.mileageObj->activeSelf(), c.shown);
    // A hidden bar's fill and text are not checked.
    if (!c.shown) continue;
    EXPECT_FLOAT_EQ(god.progressImage->fillAmount(), c.fill);
    EXPECT_EQ(god.progressText->text(), c.text);
  }
}

TEST_F(LobbyVisitorsTest, TheBlessingPaysAPaidUpStepAndIsRefusedBefore) {
  ItemSlotInfo& held = account().inven.itemz.emplace_back();
  held.id = "ribbon";
  held.data = &tables.AddItem("ribbon", ItemType::Miscellaneous);
  tables.mileages = {MileageData{1, 100, "ribbon"}};
  // One short of the 100 needed: the press brings up the message and leaves the level alone.
  visits().elapsedMileage = 99;
  Button& reward = *npc().catGod->rewardBtn;
  reward.onClick().Invoke();
  EXPECT_EQ(SystemMsg(), "Offer more gems first");
  EXPECT_EQ(visits().curMileageLv, 0);
  // Closed here so that the later check for no message is not met by this one.
  lobby->confirmSystemMsg->Close();

  visits().elapsedMileage = 150;
  reward.onClick().Invoke();
  EXPECT_EQ(SystemMsg(), std::nullopt);
  EXPECT_EQ(visits().curMileageLv, 1);
  // Only the price is taken: 150 - 100 leaves 50 towards the next step.
  EXPECT_EQ(visits().elapsedMileage, 50);
  EXPECT_EQ(held.amount, 1);
}

// ---- the peddler ------------------------------------------------------------------------------

class LobbyPeddlerTest : public LobbyVisitorsTest {
 protected:
  LobbyPeddlerTest() {
    // Room is reserved so that rows do not move while more are added, which would leave earlier
    // pointers to them dangling. Nine goods fit in 16; raise the number if goods are added beyond
    // that.
    tables.items.reserve(16);
    tables.products.reserve(16);
    for (int i = 0; i < 9; ++i) {
      const std::string id = "good" + std::to_string(i);
      ItemData& item = tables.AddItem(id, ItemType::Food);
      item.itemName = "ITEM/" + id;
      AddLocale(item.itemName, "Good " + std::to_string(i));
      // Prices rise by 100 per good: good 1 costs 200, good 4 costs 500.
      ProductData& p = tables.products.emplace_back(tables.MakeProduct("p_" + id, id, ProductSlotType::PeddlerFood, 100 * (i + 1)));
      p.itemStock = 2;
      ProductInfo& info = visits().peddlerProductz.emplace_back();
      info.id = p.id;
      info.RefreshData();
    }
    for (ItemData& item : tables.items) {  // the inventory holds a slot of every item, as the rules expect
      ItemSlotInfo& held = account().inven.itemz.emplace_back();
      held.id = item.id;
      held.data = &item;
    }
    // 250 gold to spend, between the prices of goods 1 and 4: the first purchase succeeds and the
    // second is refused.
    account().money.setGold(ConstValue::MONEY_JAMMER + 250);
    account().money.setGem(ConstValue::MONEY_JAMMER);
    visits().isPedderOpened = true;
    lobby->Refresh();
    // Comes after the flag and the Refresh that make the peddler's toggle show, so each test here
    // starts with his panel open.
    npc().peddlerToggle->SetIsOn(true);
  }
  LobbyPanelNpcPeddler& peddler() { return *npc().peddler; }
  // The index is not checked; it must lie within slotz.
  PanelProductSlot& slot(int i) { return peddler().slotz[static_cast<std::size_t>(i)]; }
  void Select(int i) { slot(i).toggle->SetIsOn(true); }
  // Invokes the button's handler directly, even while the detail panel is hidden, which is how a
  // purchase with no good chosen can be tried.
  void Buy() { peddler().selection->buyButton->onClick().Invoke(); }
  bool AnyGoodOn() {
    for (std::size_t i = 0; i < peddler().slotz.size(); ++i)
      if (peddler().slotz[i].toggle->isOn()) return true;
    return false;
  }
  // Takes the MONEY_JAMMER offset off again, so tests compare plain sums.
  int gold() { return account().money.gold() - ConstValue::MONEY_JAMMER; }
};

TEST_F(LobbyPeddlerTest, ChoosingAGoodShowsItAndBuyingItPaysAndSellsItOut) {
  EXPECT_EQ(slot(1).nameText->text(), "Good 1");
  EXPECT_EQ(slot(1).priceText->text(), "200");
  EXPECT_FALSE(peddler().selection->sceneObject()->activeSelf());
  Select(1);
  EXPECT_EQ(peddler().selectedIndex(), 1);
  EXPECT_TRUE(peddler().selection->sceneObject()->activeSelf());
  EXPECT_EQ(peddler().selection->itemNameText->text(), "Good 1");

  Buy();
  EXPECT_EQ(gold(), 50);
  // One purchase sells the good out, although its itemStock is 2.
  EXPECT_TRUE(visits().peddlerProductz[1].isSoldOut);
  EXPECT_FALSE(peddler().selection->sceneObject()->activeSelf());
  // -1 stands for no good chosen.
  EXPECT_EQ(peddler().selectedIndex(), -1);
  EXPECT_FALSE(AnyGoodOn());
  EXPECT_EQ(messages.lobbyActions().size(), 1u);  // the lobby refresh
  // The sold-out slot is checked only after a refresh, which the test runs itself.
  lobby->Refresh();
  EXPECT_FALSE(slot(1).toggle->interactable());

  // with no good chosen the button does nothing
  Buy();
  // Gold stays at 50 and no message appears. The 50 left could not pay 200 again, so a repeated
  // attempt on good 1 would have shown the refusal.
  EXPECT_EQ(gold(), 50);
  EXPECT_EQ(SystemMsg(), std::nullopt);
}

TEST_F(LobbyPeddlerTest, TooLittleMoneyIsRefusedAndKeepsTheDetailOpenWithNoGoodChosen) {
  Select(4);  // 500 gold
  Buy();
  EXPECT_EQ(SystemMsg(), "Not enough money");
  EXPECT_EQ(gold(), 250);
  EXPECT_FALSE(visits().peddlerProductz[4].isSoldOut);
  // Unlike a successful purchase, a refusal leaves the detail on screen, yet the choice itself is
  // dropped.
  EXPECT_TRUE(peddler().selection->sceneObject()->activeSelf());
  EXPECT_FALSE(AnyGoodOn());
  EXPECT_EQ(peddler().selectedIndex(), -1);
  // The name's colour follows the purse: 500 is beyond 250 gold, 100 is not.
  EXPECT_EQ(slot(4).nameText->color(), ViewUtil::GetUsableColor(false));
  EXPECT_EQ(slot(0).nameText->color(), ViewUtil::GetUsableColor(true));
}

TEST_F(LobbyPeddlerTest, MeetingThePeddlerAgainStartsWithNoGoodChosen) {
  Select(0);
  // Opening the butler closes the peddler through their shared toggle group; turning the peddler
  // on again must start afresh.
  npc().butlerToggle->SetIsOn(true);
  npc().peddlerToggle->SetIsOn(true);
  EXPECT_EQ(peddler().selectedIndex(), -1);
  EXPECT_FALSE(AnyGoodOn());
  EXPECT_FALSE(peddler().selection->sceneObject()->activeSelf());
}

// ---- newsboys and the time left ---------------------------------------------------------------

TEST_F(LobbyVisitorsTest, TheNewsboysVideoButtonPlaysTheVideoAndClosesTheVisitors) {
  visits().newsboyLastType = NpcType::HeartBoy;
  lobby->Refresh();
  npc().newsboyHeartToggle->SetIsOn(true);
  int plays = 0;
  // Replaces the video hook with a counter before the press. It holds a reference to a local, so
  // it must not run after this test ends.
  npc().newsboyHeart->showAds = [&] { ++plays; };
  npc().newsboyHeart->okBtn->onClick().Invoke();
  EXPECT_EQ(plays, 1);
  EXPECT_FALSE(npc().newsboyHeartToggle->isOn());
  EXPECT_FALSE(lobby->IsVisitorPanelShown(NpcType::HeartBoy));
}

TEST_F(LobbyVisitorsTest, EachTimedVisitorShowsTheMinutesAndSecondsBeforeHeLeaves) {
  visits().isCatGodOpened = visits().isPedderOpened = true;
  visits().newsboyLastType = NpcType::GoldBoy;
  lobby->Refresh();
  // Read once for all cases, so the exact texts need the clock to stand still until each
  // UpdateAll.
  const int now = GameClock::GetCurSec();
  // The reference members make each case write straight into the account's own arrival time, even
  // through a const Case.
  struct Case {
    Toggle& toggle;
    int& lastSec;
    int stayMin;
    Text& text;
  };
  const Case cases[] = {
      {*npc().catGodToggle, visits().catGodLastSec, 45, *npc().catGod->refreshSecText},
      {*npc().peddlerToggle, visits().peddlerLastSec, 50, *npc().peddler->refreshSecText},
      {*npc().newsboyGoldToggle, visits().newsboyLastSec, 50, *npc().newsboyGold->refreshSecText},
  };
  for (const Case& c : cases) {
    c.toggle.SetIsOn(true);
    // left: 75 minutes (hours are not shown), 59:59, and a stay already over
    for (const auto& [left, shown] : {std::pair{75 * 60, "15:00"}, std::pair{3599, "59:59"}, std::pair{-5, "00:00"}}) {
      // Works back from the time left to the arrival. For the cat god with 75 minutes left: now +
      // 4500 - 2700 is now + 1800, and adding his 45 minutes ends the stay 4500 seconds from now,
      // shown as 15:00. A stay that ended 5 seconds ago stops at 00:00 and does not go negative.
      c.lastSec = now + left - c.stayMin * 60;
      lobby->UpdateAll();
      EXPECT_EQ(c.text.text(), shown) << c.text.sceneObject()->Path();
    }
  }
}

}  // namespace
}  // namespace lm
