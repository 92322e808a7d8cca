// The room's management tab on the shipped layout: the achievement list and its collect button,
// the language buttons, the player's name, the sound switches and the tutorial reset.

#include "data/AchieveData.h"
#include "data/ConstValue.h"
#include "data/Localization.h"
#include "engine/scene/Image.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/InputField.h"
#include "engine/scene/Text.h"
#include "room/RoomFixture.h"
#include "state/AccountInfo.h"
#include "state/ConfigInfo.h"
#include "support/ProbeScreens.h"

namespace lm {
namespace {

using T = AchieveTargetType;

// Drives the management tab through its real widgets and compares what they show with the account,
// the saved settings and the recorded service calls. The constructor puts the language hook, the
// balances and the recording callbacks in place before anything starts. A test then adds its table
// rows, opens the room with StartAndRefresh and presses buttons. Room refreshes are queued in the
// message manager, so a test runs messages.Update() before it reads a list or text that a press
// should have redrawn.
class RoomManageTest : public test::RoomFixture {
 protected:
  RoomManageTest() {
    // The current hooks are copied and one is replaced, so the others keep working. The new one
    // reads the config at each call, which lets a language press take effect at the next lookup.
    Localization::Seams seams = Localization::seams();
    seams.language = [] { return Global::config().localeType; };
    Localization::SetSeams(std::move(seams));
    AddCats(1);
    view.shown = test::ProbeView::Shown::Room;  // the queued room refreshes run
    messages.SetViewState(&view);
    UiServices& ui = UiServices::Get();
    // The callbacks record and do nothing else. Restarts are counted, and music calls are kept in
    // order with their value, so a surplus call shows up as well as a wrong one.
    ui.restart = [this] { ++restarts; };
    ui.useBgm = [this](bool on) { bgmCalls.push_back(on); };
    // Stored money is the balance plus MONEY_JAMMER, so the caps have to lie well above that
    // offset. The two setters below therefore give a balance of zero.
    tables.common.maxMoney = {ConstValue::MONEY_JAMMER * 100, ConstValue::MONEY_JAMMER * 100, 100000};
    account().money.setGold(ConstValue::MONEY_JAMMER);
    account().money.setGem(ConstValue::MONEY_JAMMER);
  }

  // Achievement rows bound into the hall in table order, each at its progress.
  struct Row {
    int id;
    int progress, target;
    bool ended = false;
    AchieveType type = AchieveType::Once;
  };
  void AddAchieves(std::initializer_list<Row> rows) {
    // Account entries keep the address of their table row, so the table must not reallocate while
    // it is filled. The reservation covers the rows of this one call on an empty table.
    tables.achieves.reserve(rows.size());
    for (const Row& r : rows) {
      AchieveData& data = tables.achieves.emplace_back(test::MemoryTables::MakeAchieve(r.id, T::G_GainGold, r.target, r.type));
      data.desc = "ACHIEVE/" + std::to_string(r.id);
      AchieveInfo& entry = account().hall.achievez.emplace_back();
      entry.id = r.id;
      // The entry shares the table row, so a reward written to the table after this call is still
      // the one that gets paid.
      entry.data = &data;
      entry.setAmmount(r.progress);
      entry.isEnd = r.ended;
    }
  }
  // Rows added before this call are in the list from its first showing.
  void StartAndRefresh() {
    Start();
    mgr.OpenRoom("c1");
  }

  RoomPanelBottomManage& manage() { return *overlay().bottomManage; }
  RoomPanelAchieve& achieve() { return *manage().achieve; }
  // Gives the ids in display order. Hidden slots stay in slotz with their old data, so they have
  // to be skipped by their active flag.
  std::vector<int> ListedIds() {
    std::vector<int> ids;
    for (const auto& slot : achieve().slotz)
      if (slot->sceneObject()->activeSelf()) ids.push_back(slot->m_achieveInfo.id);
    return ids;
  }
  static bool Shown(const SceneObject* o) { return o->activeSelf(); }
  // Opens the tab and the pop-out of `popout`'s button, as taps do; returns the button.
  Toggle& OpenPopout(PanelBase& popout) {
    overlay().manageButton->SetIsOn(true);
    // The pop-out hangs directly under its button, so the toggle is looked up on the parent
    // object. A panel without such a parent cannot be passed here.
    Toggle& button = *popout.sceneObject()->parent()->GetComponent<Toggle>();
    button.SetIsOn(true);
    return button;
  }

  test::ProbeView view;
  int restarts = 0;
  std::vector<bool> bgmCalls;
};

TEST_F(RoomManageTest, TheListShowsReadyAchievementsFirstThenRunningOnesWithoutEndedOnes) {
  AddAchieves({{1, 3, 10},
               {2, 10, 10},
               {3, 4, 4, true},                       // an ended one-off: gone
               {4, 5, 5, true, AchieveType::Chain},   // an ended chain: runs again from 0
               {5, 7, 7}});
  StartAndRefresh();
  // 2 and 5 have reached their targets and lead in table order. 1 stands at 3 of 10, and 4 was put
  // back from 5 to 0, so both count as running. 3 is left out.
  EXPECT_EQ(ListedIds(), (std::vector<int>{2, 5, 1, 4}));
  EXPECT_EQ(account().hall.achievez[3].ammount(), 0);

  RoomPanelAchieveSlot& ready = achieve().slotz[0];
  EXPECT_TRUE(Shown(ready.finishBtn->sceneObject()));
  EXPECT_FALSE(Shown(ready.normalBtn->sceneObject()));
  EXPECT_EQ(ready.progressText->text(), "10 / 10");

  // Index 2 is the first running entry, id 1, whose 3 of 10 fills the bar to 0.3.
  RoomPanelAchieveSlot& running = achieve().slotz[2];
  EXPECT_FALSE(Shown(running.finishBtn->sceneObject()));
  EXPECT_TRUE(Shown(running.normalBtn->sceneObject()));
  EXPECT_EQ(running.progressText->text(), "3 / 10");
  EXPECT_FLOAT_EQ(running.progressImage->fillAmount(), 0.3f);
}

TEST_F(RoomManageTest, ARewardMarkShowsGoldBeforeGemsAndTheItemWithoutEither) {
  struct Case {
    int gold, gem;
    bool goldShown, gemShown, itemShown;
    const char* amount;
  };
  AddAchieves({{1, 0, 10}});
  StartAndRefresh();
  RoomPanelAchieveSlotReward& mark = *achieve().slotz[0].normalReward;
  // One mark goes through all the cases, so each call must also hide what the call before it
  // showed: gold is visible after the second case and must be gone in the third. With 5 gold and
  // 10 gems the mark shows 5.
  for (const Case& c : {Case{0, 0, false, false, true, ""}, Case{5, 10, true, false, false, "5"},
                        Case{0, 10, false, true, false, "10"}}) {
    SCOPED_TRACE(std::to_string(c.gold) + " gold, " + std::to_string(c.gem) + " gems");
    mark.SetReward(c.gold, c.gem);
    EXPECT_EQ(Shown(mark.goldObj.get()), c.goldShown);
    EXPECT_EQ(Shown(mark.gemObj.get()), c.gemShown);
    EXPECT_EQ(Shown(mark.itemObj.get()), c.itemShown);
    if (c.goldShown) {
      EXPECT_EQ(mark.goldAmmountText->text(), c.amount);
    }
    if (c.gemShown) {
      EXPECT_EQ(mark.gemAmmountText->text(), c.amount);
    }
  }
}

TEST_F(RoomManageTest, CollectingPaysTheRewardEndsTheAchievementAndOpensTheRewardDialog) {
  AddAchieves({{1, 0, 10}, {2, 10, 10}});
  // The rewards are set on id 2, the row at index 1, before the room opens.
  tables.achieves[1].rewardGold = 300;
  tables.achieves[1].rewardGem = 7;
  StartAndRefresh();
  OpenPopout(achieve());
  // The finished id 2 sorts ahead of the running id 1, so slot 0 is the entry at index 1 of the
  // account.
  achieve().slotz[0].finishBtn->Press();
  EXPECT_TRUE(account().hall.achievez[1].isEnd);
  EXPECT_EQ(account().money.gold(), ConstValue::MONEY_JAMMER + 300);
  EXPECT_EQ(account().money.gem(), ConstValue::MONEY_JAMMER + 7);
  EXPECT_TRUE(Shown(overlay().confirmReward->sceneObject()));
  // Payment, end mark and dialog are checked straight after the press, but the list needs the
  // queued refresh to run. Only id 1 is left then.
  messages.Update();
  EXPECT_EQ(ListedIds(), (std::vector<int>{1}));
}

// The button of the language shown wears the primary look, the others the secondary one.
TEST_F(RoomManageTest, EachLanguageButtonStoresItsLanguageAndTheScreenRedrawsInIt) {
  // The five texts all differ, the two Chinese ones by a single mark, so a mix-up of columns
  // cannot pass.
  LocaleData& row = tables.locales.emplace_back();
  row.id = "UI/MANAGE/ACHIEVE";
  row.korean = "업적";
  row.english = "Achievements";
  row.japanese = "実績";
  row.t_chinese = "成就";
  row.s_chinese = "成就!";
  StartAndRefresh();
  // The text object is fetched once and read after each press, so the redraw has to change this
  // same object.
  const Text* heading = overlay().bottomManage->achieve->sceneObject()->Find("txt_heading")->GetComponent<Text>();
  RoomPanelManageLanuage& lang = *manage().language;
  OpenPopout(lang);
  const std::pair<Widget<Button>*, LocaleType> buttonz[] = {
      {&lang.koreanButton, LocaleType::Korean},     {&lang.enlgishButton, LocaleType::English},
      {&lang.japaneseButton, LocaleType::Japanese}, {&lang.t_chineseButton, LocaleType::T_Chinese},
      {&lang.s_chineseButton, LocaleType::S_Chinese}};
  for (const auto& [button, language] : buttonz) {
    SCOPED_TRACE(NameOf(language));
    (*button)->Press();
    messages.Update();
    ConfigInfo::Util::Unload();  // read back what was saved
    EXPECT_EQ(Global::config().localeType, language);
    EXPECT_EQ(heading->text(), row.GetVal(language));
    // All five buttons are checked after each press, because the one chosen before must lose its
    // primary look: pressing English has to turn Korean back to secondary.
    for (const auto& [other, otherLanguage] : buttonz) {
      const Sprite* look = (*other)->sceneObject()->GetComponent<Image>()->sprite();
      // A missing sprite ends the test here, before its name is read through a null pointer.
      ASSERT_TRUE(look) << NameOf(otherLanguage);
      EXPECT_EQ(look->name(), otherLanguage == language ? "btn_primary" : "btn_secondary") << NameOf(otherLanguage);
    }
  }
}

TEST_F(RoomManageTest, AValidNameIsStoredAndClosesThePopOutAnInvalidOneCannotBeConfirmed) {
  StartAndRefresh();
  account().hall.playerName = "Robin";
  Toggle& namingButton = OpenPopout(*manage().naming);
  PanelInputName& input = *manage().naming->inputName;
  // The field cuts what it takes at 16 bytes on a character boundary...
  ASSERT_EQ(input.inputField->byteLimit(), 16);
  // Six characters of three bytes make 18. Byte 16 falls inside the sixth, so five whole
  // characters, 15 bytes, remain.
  input.inputField->SetText("\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80");
  EXPECT_EQ(input.inputField->text().size(), 15u);
  // ...and the return button checks again whatever the field lets in.
  input.inputField->SetByteLimit(0);
  for (const char* bad : {"", "\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80", "tab\there"}) {
    SCOPED_TRACE(bad);  // empty, six three-byte characters (18 bytes), a control character
    input.inputField->SetText(bad);
    input.returnBtn->Press();
    EXPECT_EQ(account().hall.playerName, "Robin");
  }
  // This name is exactly 16 bytes long, which shows that the limit itself is still allowed.
  input.inputField->SetText("sixteen bytes ok");
  input.returnBtn->Press();
  EXPECT_EQ(account().hall.playerName, "sixteen bytes ok");
  // Confirming has to switch the button off as well as hide the panel, or the two would disagree.
  EXPECT_FALSE(namingButton.isOn());
  EXPECT_FALSE(Shown(manage().naming->sceneObject()));
}

TEST_F(RoomManageTest, TheSoundSwitchesShowAndStoreTheSettingsAndMusicStopsAtOnce) {
  Global::config().useSfx = false;
  StartAndRefresh();
  RoomPanelManageSound& sound = *manage().sound;
  EXPECT_FALSE(sound.sfxToggle->isOn());
  EXPECT_TRUE(sound.bgmToggle->isOn());
  EXPECT_EQ(bgmCalls, std::vector<bool>{});  // showing the settings plays or stops nothing

  sound.bgmToggle->SetIsOn(false);
  EXPECT_EQ(bgmCalls, std::vector<bool>{false});
  sound.sfxToggle->SetIsOn(true);
  // Dropping the loaded config makes the next two reads come from storage, so they prove that both
  // switches were saved.
  ConfigInfo::Util::Unload();
  EXPECT_FALSE(Global::config().useBgm);
  EXPECT_TRUE(Global::config().useSfx);
  // the switches show what was saved, as after a restart
  sound.sfxToggle->SetIsOnWithoutNotify(false);
  sound.bgmToggle->SetIsOnWithoutNotify(true);
  // Both switches were just set against the saved values without notifying, so Refresh alone can
  // put them right.
  manage().Refresh();
  EXPECT_TRUE(sound.sfxToggle->isOn());
  EXPECT_FALSE(sound.bgmToggle->isOn());
  sound.bgmToggle->SetIsOn(true);
  // Two entries mean that Refresh moved the music switch without calling the music service. Only
  // the two real switches did.
  EXPECT_EQ(bgmCalls, (std::vector<bool>{false, true}));
}

// The tutorial switch asks first: No (or closing the question) leaves the switch, the marks and
// the game as they were; Yes restarts the game, clearing the marks only when switched on.
TEST_F(RoomManageTest, TheTutorialSwitchAsksThenRestartsTheGameAndClearsTheMarksOnlyWhenSwitchedOn) {
  StartAndRefresh();
  Toggle& reset = *manage().tutorialClearButton;
  RoomPanelReplayAsk& ask = *manage().replayAsk;
  // One mark is set beforehand, so a wrong clearing would be noticed.
  account().hall.tutorialClearz = {"ROOM"};
  reset.SetIsOn(true);
  EXPECT_TRUE(ask.sceneObject()->activeSelf());
  EXPECT_FALSE(reset.isOn()) << "back where it was until Yes";
  ask.Close();
  EXPECT_EQ(restarts, 0);
  EXPECT_EQ(account().hall.tutorialClearz, std::vector<std::string>{"ROOM"});

  // The switch is put on silently, so that switching it off below is a real change and raises the
  // question.
  reset.SetIsOnWithoutNotify(true);
  reset.SetIsOn(false);
  ask.yesBtn->onClick().Invoke();
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(account().hall.tutorialClearz, std::vector<std::string>{"ROOM"});
  // Now the answer is for switching on: the restart count goes from 1 to 2 and the mark is
  // removed.
  reset.SetIsOn(true);
  ask.yesBtn->onClick().Invoke();
  EXPECT_EQ(restarts, 2);
  EXPECT_TRUE(account().hall.tutorialClearz.empty());
  EXPECT_FALSE(ask.sceneObject()->activeSelf());
}

}  // namespace
}  // namespace lm
