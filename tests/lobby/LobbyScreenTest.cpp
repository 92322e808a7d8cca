// The lobby on the shipped Lobby layout: the doors' three looks and where a tap on each leads,
// the currency bar, the first start's name entry, the developer's account reset, and a layout
// whose door lacks a declared path failing the start.

#include "data/ConstValue.h"
#include "data/LevelUpData.h"
#include "engine/platform/PrefsStore.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/InputField.h"
#include "engine/scene/Text.h"
#include "lobby/LobbyOverlay.h"
#include "lobby/LobbyOverlayRoot.h"
#include "messages/MessageMgr.h"
#include "rules/ModelMgr.h"
#include "state/CatInfo.h"
#include "state/PrefsKey.h"
#include "state/StateLocalization.h"
#include "support/ProbeRuleScreens.h"
#include "support/ScreenFixture.h"
#include "ui/UiServices.h"
#include "ui/ViewUtil.h"

namespace lm {
namespace {

class LobbyScreenTest : public test::ScreenFixture {
 protected:
  LobbyScreenTest() {
    UseRootKinds<LobbyOverlay>();
    Global::SetMessage(&messages);
    Global::SetModel(&model);
    messages.SetRuleScreens(&ruleScreens);
    tables.common.maxMoney = {.gem = 1 << 30, .gold = 1 << 30, .heart = 1 << 30};
  }
  ~LobbyScreenTest() override {
    Global::SetModel(nullptr);
    Global::SetMessage(nullptr);
  }
  // Started with the view manager's hook recording the rooms opened.
  LobbyOverlayRoot& Start() {
    return StartRoot<LobbyOverlay>("Lobby", "LobbyOverlay", [this](LobbyOverlayRoot& lobby) {
      lobby.onOpenRoom = [this](const CatInfo& cat) { openedRooms.push_back(cat.id); };
    });
  }
  static bool Shown(const Component& c) { return c.sceneObject()->activeSelf(); }
  static bool Shown(const PanelBase& p) { return p.sceneObject()->activeSelf(); }

  test::Calls calls;
  std::vector<std::string> openedRooms;
  test::ProbeRuleScreens ruleScreens{calls};
  MessageMgr messages;
  ModelMgr model;
};

// Eight cats: doors 0 to 7 show them, the other four are closed; a cat that wants to talk shows
// the event marker in place of its name until its event ends.
TEST_F(LobbyScreenTest, DoorsShowHomeLockedClosedAndTheEventMarker) {
  LobbyOverlayRoot& lobby = Start();
  ASSERT_EQ(lobby.doorCount(), 12u);
  tables.cats.reserve(8);
  for (int i = 0; i < 8; ++i) AddCat("c" + std::to_string(i), "cat" + std::to_string(i + 1), i < 3 ? 1 : 0);
  account().house.catz[0].name = "Marshmallow";
  account().house.catz[1].state.setType(CatStateType::Talk);
  lobby.Refresh();

  struct Look {
    std::size_t door;
    bool live, hideGo, hideImage, empty, closed, event, name;
  };
  for (const Look& l : {Look{0, true, false, true, false, false, false, true},
                        Look{1, true, false, true, false, false, true, false},
                        Look{3, false, true, true, true, false, false, false},
                        Look{7, false, true, true, true, false, false, false},
                        Look{8, false, true, false, false, true, false, false},
                        Look{11, false, true, false, false, true, false, false}}) {
    const LobbyDoorButton& d = *lobby.door(l.door);
    SCOPED_TRACE("door " + std::to_string(l.door));
    EXPECT_EQ(Shown(*d.liveImage), l.live);
    EXPECT_EQ(d.hideGo->activeSelf(), l.hideGo);
    EXPECT_EQ(Shown(*d.hideImage), l.hideImage);
    EXPECT_EQ(d.emptyGo->activeSelf(), l.empty);
    EXPECT_EQ(d.closedGo->activeSelf(), l.closed);
    EXPECT_EQ(d.eventGo->activeSelf(), l.event);
    EXPECT_EQ(Shown(*d.catNameText), l.name);
  }
  EXPECT_EQ(lobby.door(0)->catNameText->text(), "Marshmallow");
  EXPECT_EQ(lobby.door(12), nullptr);
  for (const char* sprite : {"cat1_face", "cat4_hide"})
    EXPECT_NE(std::find(spriteRequests.begin(), spriteRequests.end(), sprite), spriteRequests.end()) << sprite;

  account().house.catz[1].state.setType(CatStateType::Idle);
  lobby.Refresh();
  EXPECT_FALSE(lobby.door(1)->eventGo->activeSelf());
  EXPECT_TRUE(Shown(*lobby.door(1)->catNameText));
}

// A living cat's door wears the badge of its most pressing state: sickness over hunger over a
// waiting talk or walk over a letter over a level-up it can pay for; a cat with nothing waiting,
// a locked cat and a closed door wear none.
TEST_F(LobbyScreenTest, EachDoorBadgeShowsItsCatsMostPressingState) {
  LobbyOverlayRoot& lobby = Start();
  LevelUpData step;
  step.groupId = "c";
  step.lv = 2;
  struct Case {
    CatStateType state;
    bool letter, levelUp;
    const char* badge;
  };
  const Case cases[] = {{CatStateType::Sick, true, true, "icon_sick"},   {CatStateType::Hungry, true, true, "icon_hunger"},
                        {CatStateType::Talk, true, true, "icon_talk"},   {CatStateType::Walk, false, true, "icon_walk"},
                        {CatStateType::Idle, true, true, "icon_letter"}, {CatStateType::Sleep, false, true, "icon_levelup"},
                        {CatStateType::Idle, false, false, ""}};
  account().money.setGold(ConstValue::MONEY_JAMMER + 1000);
  account().money.setGem(ConstValue::MONEY_JAMMER);
  AddCat("c", "cat1", 1);
  AddCat("locked", "cat2", 0).memory.state = CatMemoryState::Ready;
  for (const Case& c : cases) {
    CatInfo& cat = account().house.catz[0];
    cat.state.setType(c.state);
    cat.memory.state = c.letter ? CatMemoryState::Ready : CatMemoryState::Wait;
    cat.RefreshData(0, &tables.cats.at(0), c.levelUp ? std::vector<const LevelUpData*>{&step} : std::vector<const LevelUpData*>{});
    EXPECT_EQ(LobbyDoorButton::BadgeSprite(cat), c.badge);
    lobby.Refresh();
    EXPECT_EQ(lobby.door(0)->badgeGo->activeSelf(), *c.badge != '\0') << c.badge;
  }
  EXPECT_FALSE(lobby.door(1)->badgeGo->activeSelf()) << "a locked cat";
  EXPECT_FALSE(lobby.door(2)->badgeGo->activeSelf()) << "a closed door";
}

// A closed door opens the notice, a locked cat's door the unlock pop-up with the gem and gold of
// its first level (the button usable only when the wallet holds them), a living cat's door its
// room; ReturnPanel closes both pop-ups.
TEST_F(LobbyScreenTest, EachLookOfADoorLeadsWhereItShould) {
  LobbyOverlayRoot& lobby = Start();
  AddCat("c1", "cat1", 1);
  LevelUpData step;
  step.groupId = "c2";
  step.lv = 1;
  step.needCurrency.gem = 10;
  step.needCurrency.gold = 3000;
  AddCat("c2", "cat2", 0);
  account().house.catz[1].RefreshData(1, &tables.cats.at(1), {&step});
  account().money.setGold(ConstValue::MONEY_JAMMER + 2900);
  account().money.setGem(ConstValue::MONEY_JAMMER + 10);
  lobby.Refresh();

  lobby.door(10)->dorrButton->onClick().Invoke();
  EXPECT_TRUE(Shown(*lobby.notice));
  EXPECT_FALSE(Shown(*lobby.unlockCat));
  lobby.door(1)->dorrButton->onClick().Invoke();
  EXPECT_TRUE(Shown(*lobby.unlockCat));
  EXPECT_EQ(lobby.unlockCat->gemText->text(), "10");
  EXPECT_EQ(lobby.unlockCat->goldText->text(), "3,000");
  EXPECT_FALSE(lobby.unlockCat->unlockButton->interactable());
  EXPECT_NE(std::find(spriteRequests.begin(), spriteRequests.end(), "cat2_idle"), spriteRequests.end());
  EXPECT_EQ(lobby.unlockCat->catId(), "c2");
  lobby.ReturnPanel();
  EXPECT_FALSE(Shown(*lobby.notice) || Shown(*lobby.unlockCat));

  EXPECT_EQ(openedRooms, std::vector<std::string>{});
  lobby.door(0)->dorrButton->onClick().Invoke();
  EXPECT_EQ(openedRooms, std::vector<std::string>{"c1"});
}

// The line under an unusable Welcome names what the wallet lacks: the gold, the gems, both, or
// the wallet's general line when only hearts are short.
TEST_F(LobbyScreenTest, TheUnlockGuideSaysWhatTheWalletLacks) {
  AddLocale("UI/LOBBY/NEED_GOLD", "gold {0}");
  AddLocale("UI/LOBBY/NEED_GEM", "gems {0}");
  AddLocale("UI/LOBBY/NEED_GOLD_GEM", "gold {0} gems {1}");
  AddLocale("RESERVE/LACK_CURRENCY", "short");
  account().money.setGold(ConstValue::MONEY_JAMMER + 500);
  account().money.setGem(ConstValue::MONEY_JAMMER + 5);
  const std::pair<MoneyData, const char*> cases[] = {{{.gem = 0, .gold = 600, .heart = 0}, "gold 600"},
                                                      {{.gem = 10, .gold = 500, .heart = 0}, "gems 10"},
                                                      {{.gem = 10, .gold = 1200, .heart = 0}, "gold 1,200 gems 10"},
                                                      {{.gem = 5, .gold = 500, .heart = 99}, "short"}};
  for (const auto& [price, text] : cases) EXPECT_EQ(LobbyPanelUnlockCat::NeedText(price), text);
}

TEST_F(LobbyScreenTest, TheCurrencyBarShowsBalancesNotStoredAmounts) {
  LobbyOverlayRoot& lobby = Start();
  account().money.setGold(ConstValue::MONEY_JAMMER + 1000);
  account().money.setGem(ConstValue::MONEY_JAMMER + 7);
  account().money.setHeart(25);
  lobby.Refresh();
  EXPECT_EQ(lobby.topBar->goldText->text(), "1,000");
  EXPECT_EQ(lobby.topBar->gemText->text(), "7");
  EXPECT_EQ(lobby.topBar->heartText->text(), "25");
}

// The first start's name entry shows until a name is given; the name is saved, the marker is
// cleared, and a letter's greeting carries the name.
TEST_F(LobbyScreenTest, TheNameEntrySavesTheNameAndClearsTheFirstStart) {
  StateLocalization::Install();
  LobbyOverlayRoot& lobby = Start();
  lobby.Refresh();
  ASSERT_TRUE(lobby.tutorialName->activeSelf());
  lobby.inputName->inputField->SetText("Robin");
  lobby.inputName->returnBtn->onClick().Invoke();
  EXPECT_EQ(account().hall.playerName, "Robin");
  EXPECT_EQ(account().hall.tutorialClearz, std::vector<std::string>{"LobbyTutorial1"});
  EXPECT_NE(PrefsStore::Current().GetString(PrefsKey::ACCOUNT).find("\"Robin\""), std::string::npos);
  lobby.Refresh();
  EXPECT_FALSE(lobby.tutorialName->activeSelf());
  AddLocale("MEMO/1/TEXT", "Dear #PLAYER#,");
  EXPECT_EQ(ViewUtil::GetLocaleScript("MEMO/1/TEXT"), "Dear Robin,");
}

TEST_F(LobbyScreenTest, TheResetButtonIsHiddenInAPlayersRun) { EXPECT_FALSE(Shown(*Start().testClearBtn)); }

// In a developer run the reset keeps the old account aside, sets up a new one with the start
// currencies and redraws the lobby.
TEST_F(LobbyScreenTest, TheDeveloperResetKeepsTheOldAccountAndStartsANewOne) {
  UiServices::Get().dev = true;
  LobbyOverlayRoot& lobby = Start();
  ASSERT_TRUE(Shown(*lobby.testClearBtn));
  tables.common.startMoney.gold = ConstValue::MONEY_JAMMER + 500;
  tables.jobs.emplace_back().appearPower = 1;
  account().hall.playerName = "Old";
  account().money.setGold(ConstValue::MONEY_JAMMER + 9999);
  account().Save();
  const std::string old = PrefsStore::Current().GetString(PrefsKey::ACCOUNT);
  lobby.testClearBtn->onClick().Invoke();
  const std::vector<std::string> kept = PrefsStore::Current().Keys("Account.reset.");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(PrefsStore::Current().GetString(kept[0]), old);
  EXPECT_EQ(account().hall.playerName, "");
  EXPECT_TRUE(account().inCreated);
  EXPECT_EQ(lobby.topBar->goldText->text(), "500");
}

TEST_F(LobbyScreenTest, ARenamedDoorObjectFailsTheStartNamingThePath) {
  LobbyOverlay& component = LoadRoot<LobbyOverlay>("Lobby", "LobbyOverlay");
  component.sceneObject()->Find("Root/pnl_rooms/Scroll View/Viewport/Content/floor (2)/door (5)/btn_catslot/img_catface")
      ->SetName("img_cat_face");
  component.BindRoot();
  ASSERT_EQ(component.bindProblems().size(), 1u);
  EXPECT_NE(component.bindProblems()[0].find("door (5) / \"btn_catslot/img_catface\": not found"), std::string::npos)
      << component.bindProblems()[0];
  EXPECT_THROW(component.root->InitAll(), std::runtime_error);
}

}  // namespace
}  // namespace lm
