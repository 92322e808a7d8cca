// The room dialogs on the shipped room layout: what each shows, the
// reward's priority and its openers, the food grade, the level-up and rename forms, the toy
// figures and the furniture preview.

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "data/AchieveData.h"
#include "data/CatData.h"
#include "data/ConstValue.h"
#include "data/FieldList.h"
#include "data/EventData.h"
#include "data/JobData.h"
#include "data/LevelUpData.h"
#include "data/LoadableDataExtension.h"
#include "data/MemoData.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/InputField.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Text.h"
#include "engine/scene/Time.h"
#include "messages/MessageMgr.h"
#include "room/dialogs/RoomConfirmFood.h"
#include "room/dialogs/RoomConfirmGemPk.h"
#include "room/dialogs/RoomConfirmGoldPk.h"
#include "room/dialogs/RoomConfirmHeal.h"
#include "room/dialogs/RoomConfirmLetter.h"
#include "room/dialogs/RoomConfirmLevelUp.h"
#include "room/dialogs/RoomConfirmLevelUpDone.h"
#include "room/dialogs/RoomConfirmPreview.h"
#include "room/dialogs/RoomConfirmPurchase.h"
#include "room/dialogs/RoomConfirmRename.h"
#include "room/dialogs/RoomConfirmReward.h"
#include "room/dialogs/RoomConfirmSpeak.h"
#include "room/dialogs/RoomConfirmSystemMsg.h"
#include "room/dialogs/RoomConfirmToy.h"
#include "room/RoomField.h"
#include "room/RoomOverlay.h"
#include "rules/ModelMgr.h"
#include "support/ProbeRuleScreens.h"
#include "support/ScreenFixture.h"
#include "ui/ViewUtil.h"

namespace lm {
namespace {

// The shipped room layout's dialogs, copied under the root object "Dialogs", and a reward dialog
// made from the shipped one without its optional panels.
class DialogHost : public RootPanelBase {
 public:
  // Each name is looked up under the root "Dialogs", so it must match an object that
  // CopyShippedDialogs puts there.
  Widget<RoomConfirmSystemMsg> systemMsg{this, "popup_system_msg"};
  Widget<RoomConfirmReward> reward{this, "popup_reward"};
  // The same dialog class bound to a second object, which exists only because CopyShippedDialogs
  // makes and names it.
  Widget<RoomConfirmReward> bareReward{this, "popup_bare_reward"};
  Widget<RoomConfirmPurchase> purchase{this, "popup_gem_purchase"};
  Widget<RoomConfirmSpeak> speak{this, "popup_furniture_feedback"};
  Widget<RoomConfirmLetter> letter{this, "popup_letter"};
  Widget<RoomConfirmLevelUp> levelUp{this, "popup_levelup"};
  Widget<RoomConfirmLevelUpDone> levelUpDone{this, "popup_levelup_done"};
  Widget<RoomConfirmFood> food{this, "popup_food"};
  Widget<RoomConfirmHeal> heal{this, "popup_drug"};
  Widget<RoomConfirmGoldPk> gold{this, "popup_goldpk"};
  Widget<RoomConfirmGemPk> gem{this, "popup_gempk"};
  Widget<RoomConfirmToy> toy{this, "popup_toy"};
  Widget<RoomConfirmRename> rename{this, "popup_cat_naming"};
  Widget<RoomConfirmPreview> preview{this, "popup_preview"};

  // The room's cat, as an overlay would give it to the dialogs that show it.
  const CatInfo* shownCat = nullptr;
  // The dialogs get a function that reads shownCat on every call, not the cat itself. A test can
  // therefore change shownCat after setup, even to null, and the next opening sees it.
  void OnStart() override {
    const auto cat = [this] { return shownCat; };
    food->curCat = cat;
    toy->curCat = cat;
    rename->curCat = cat;
    preview->curCat = cat;
    // Does nothing by default; the level-up test replaces it to open the fanfare.
    levelUp->onLevelledUp = [](const CatInfo&) {};
  }
};

// Every test gets two cats, c0 and the shown c1, and a host whose dialogs are bound to copies of
// the shipped ones. A test fills tables and locales, opens a dialog with DoConfirm, then reads the
// dialog's texts, panels and sprite requests. Messages and rules run on the fixture's own
// MessageMgr and ModelMgr through Global.
class RoomDialogsTest : public test::ScreenFixture {
 protected:
  RoomDialogsTest() {
    UseRootKinds<RoomField, RoomOverlay>();
    Global::SetMessage(&messages);
    Global::SetModel(&model);
    messages.SetRuleScreens(&ruleScreens);
    ruleScreens.roomCatId = "c1";
    // Makes room up front, so that adding the second row does not move the first one while a cat
    // may still refer to it.
    tables.cats.reserve(4);
    // Added first so that it takes index 0 and the shown cat index 1. The food test depends on
    // this, since a food's feedback entries follow the cats' order.
    AddCat("c0", "cat1", 1);
    // The cat starts at level 3, so its next step is level 4. "cat7" is the name that its face
    // sprite and its toy figure are found by.
    cat = &AddCat("c1", "cat7", 3);
    tables.Cat("c1").eatSpriteName = "cat7_eat";
    host.shownCat = cat;
    CopyShippedDialogs();
    // The copies must exist before this, because it binds the widgets to the objects under
    // "Dialogs". An empty result means that it had nothing to report.
    EXPECT_EQ(host.ResetAll("Dialogs"), std::vector<std::string>{});
    host.InitAll();
  }
  // The globals point at members of this fixture. This body runs before the members are destroyed,
  // so the pointers are cleared while their targets still exist.
  ~RoomDialogsTest() override {
    Global::SetModel(nullptr);
    Global::SetMessage(nullptr);
  }

  // Every "popup_" dialog of the shipped room layout, and a copy of its reward dialog that keeps
  // only the gold panel.
  void CopyShippedDialogs() {
    // The whole room overlay is loaded only as a source; the tests work on clones of its dialogs.
    SceneObject& shipped = *LoadRoot<RoomOverlay>("Room", "RoomOverlay").sceneObject()->Find("Root/CenPnl");
    SceneObject& dialogs = world.CreateRoot("Dialogs");
    for (const auto& dialog : shipped.children())
      if (dialog->name().starts_with("popup_")) dialog->Clone(&dialogs);
    SceneObject& bare = *shipped.Find("popup_reward")->Clone(&dialogs);
    // Without its own name the copy could not be told from the full reward dialog under the same
    // parent.
    bare.SetName("popup_bare_reward");
    // These objects hold what itemObj, heartObj, gemObj and msgObj bind to, which is why those are
    // empty in the bare dialog.
    for (const char* optional : {"pnl_reward_item", "pnl_reward_heart", "pnl_reward_gem", "Panel"})
      bare.Find(optional)->Destroy();
    // Destroy takes effect only when flushed. Without this the constructor's binding would still
    // find the removed panels.
    world.FlushDestroyed();
  }
  // Accepts null and answers false, so a panel that a layout lacks counts as not shown.
  static bool Shown(const SceneObject* obj) { return obj && obj->activeSelf(); }
  // The locale key of a built-in text.
  static std::string Key(LocalePreserveKey key) { return LocalePreserveKeyExtension::ToKey(key); }

  test::Calls calls;
  // Built with a reference to calls, so calls must stay declared before it: members are
  // constructed in the order of declaration.
  test::ProbeRuleScreens ruleScreens{calls};
  MessageMgr messages;
  ModelMgr model;
  DialogHost host;
  CatInfo* cat = nullptr;
};

// One reward kind is shown, an item before hearts before gold before gems; nothing to show keeps
// the panels as they were.
TEST_F(RoomDialogsTest, TheRewardShowsOneKindInPriorityOrder) {
  tables.AddItem("toy_ball", ItemType::Consumable).itemName = "item/ball";
  tables.Item("toy_ball").iconName = "icon_ball";
  AddLocale("item/ball", "Ball");
  AddLocale(Key(LocalePreserveKey::LACK_CURRENCY), "Not enough");
  RoomConfirmReward& d = *host.reward;
  const struct {
    // The arguments are gems, gold, hearts, item id and message, in that order.
    RewardInfo reward;
    const char* shown;  // the one panel shown, "" when the panels keep their state
    std::string text;
  } cases[] = {
      {RewardInfo(0, 0, 5, "", LocalePreserveKey::NONE), "pnl_reward_heart", "5"},
      {RewardInfo(30, 500, 0, "", LocalePreserveKey::NONE), "pnl_reward_gold", "500"},
      {RewardInfo(1200, 0, 0, "", LocalePreserveKey::NONE), "pnl_reward_gem", "1,200"},
      {RewardInfo(0, 0, 0, "toy_ball", LocalePreserveKey::NONE), "pnl_reward_item", "Ball"},
      {RewardInfo(9, 9, 9, "toy_ball", LocalePreserveKey::NONE), "pnl_reward_item", "Ball"},
      {RewardInfo(0, 0, 0, "", LocalePreserveKey::NONE), "", ""},
  };
  // The opening below brings the panels to a known state, hearts. From then on lastShown follows
  // the cases, so the last one, with nothing to show, expects the item panel of the case before
  // it.
  std::string lastShown = "pnl_reward_heart";
  d.DoConfirm(RewardInfo(0, 0, 1, "", LocalePreserveKey::NONE));
  for (const auto& c : cases) {
    d.DoConfirm(c.reward);
    const std::string shown = *c.shown ? c.shown : lastShown;
    // Each panel is compared by its object name, so this checks both that the right one is on and
    // that the other three are off.
    for (SceneObject* obj : {d.itemObj.get(), d.heartObj.get(), d.goldObj.get(), d.gemObj.get()})
      EXPECT_EQ(obj->activeSelf(), obj->name() == shown) << obj->name() << " after " << c.text;
    if (*c.shown) {
      // All the branches are Text objects, so the reference binds to the dialog's own text and
      // copies nothing.
      const Text& text = shown == "pnl_reward_item"    ? *d.itemText
                         : shown == "pnl_reward_heart" ? *d.heartText
                         : shown == "pnl_reward_gold"  ? *d.goldText
                                                       : *d.gemText;
      EXPECT_EQ(text.text(), c.text) << shown;
      lastShown = shown;
    }
    EXPECT_FALSE(Shown(d.msgObj.get()));
  }
  // Still the item's icon, although a reward with nothing to show was opened after it: that
  // opening asked for no sprite.
  EXPECT_EQ(spriteRequests.back(), "icon_ball");
  // A message does not compete with the reward kinds; it shows beside the gold.
  d.DoConfirm(RewardInfo(0, 100, 0, "", LocalePreserveKey::LACK_CURRENCY));
  EXPECT_TRUE(Shown(d.msgObj.get()));
  EXPECT_EQ(d.msgText->text(), "Not enough");
  EXPECT_TRUE(d.sceneObject()->activeSelf());
}

// The panels are optional members, so the dialog has to cope with each being empty. Hearts and a
// message without a panel show nothing, and the hearts do not turn up on the gold panel instead.
TEST_F(RoomDialogsTest, ARewardLayoutWithoutTheOptionalPanelsShowsWhatItHas) {
  RoomConfirmReward& d = *host.bareReward;
  EXPECT_FALSE(d.itemObj || d.heartObj || d.gemObj || d.msgObj);
  d.DoConfirm(RewardInfo(0, 0, 5, "", LocalePreserveKey::LACK_CURRENCY));  // hearts: no panel for them
  EXPECT_FALSE(d.goldObj->activeSelf());
  d.DoConfirm(RewardInfo(0, 70, 0, "", LocalePreserveKey::NONE));
  EXPECT_TRUE(d.goldObj->activeSelf());
  EXPECT_EQ(d.goldText->text(), "70");
}

// The openers of the bottom panels read the job, the achievement and the resell price.
TEST_F(RoomDialogsTest, TheRewardOpenersReadTheirRecords) {
  tables.jobs.emplace_back().id = 7;
  tables.jobs.back().goldReward = 300;
  AchieveData& achieve = tables.achieves.emplace_back();
  achieve.id = 4;
  achieve.rewardGem = 30;
  achieve.rewardGold = 500;
  tables.AddItem("chair_red", ItemType::Furniture, ItemUseType::None, ItemEquipType::Chair).resellPrice = 120;
  ItemSlotInfo& slot = account().inven.itemz.emplace_back();
  slot.id = "chair_red";
  slot.amount = 1;
  // Points into the item table, so no item may be added after this while the slot is in use.
  slot.data = &tables.Item("chair_red");
  RoomConfirmReward& d = *host.reward;

  d.DoConfirmJob(7);
  // arg() is the reward the opener built from the record, which lets the test check the whole of
  // it and not only the visible panel.
  EXPECT_EQ(d.arg(), RewardInfo(0, 300, 0, "", LocalePreserveKey::NONE));
  // The record pays both 30 gems and 500 gold. Both are in arg(), but gold ranks before gems, so
  // only the gold panel shows.
  d.DoConfirmAchieve(4);
  EXPECT_EQ(d.arg(), RewardInfo(30, 500, 0, "", LocalePreserveKey::NONE));
  EXPECT_EQ(d.goldText->text(), "500");
  EXPECT_FALSE(d.gemObj->activeSelf());
  d.DoConfirmResell("chair_red");
  EXPECT_EQ(d.arg(), RewardInfo(0, 120, 0, "", LocalePreserveKey::NONE));

  // The openers take different arguments, so each call is wrapped in a function and the loop can
  // treat them alike.
  const struct {
    std::function<void()> open;
    const char* error;
  } unknown[] = {{[&] { d.DoConfirmJob(99); }, "Job [99] is not exist"},
                 {[&] { d.DoConfirmAchieve(98); }, "Achieve [98] is not exist"},
                 {[&] { d.DoConfirmResell("nothing"); }, "Item [nothing] is not exist"},
                 {[&] { d.DoConfirm(RewardInfo(0, 0, 0, "gone", LocalePreserveKey::NONE)); }, "Item [gone] is not exist"}};
  for (const auto& u : unknown) {
    try {
      u.open();
      // Reached only when the opener did not throw. ADD_FAILURE lets the loop go on, where FAIL
      // would return and leave the remaining openers untried.
      ADD_FAILURE() << "opened for " << u.error;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), u.error);
    }
  }
}

// Each message dialog shows what it was opened with, and a tap on it closes it.
TEST_F(RoomDialogsTest, TheMessageDialogsFillTheirTextsAndATapClosesThem) {
  AddLocale(Key(LocalePreserveKey::CAT_HUNGRY), "I am hungry");
  AddLocale(Key(LocalePreserveKey::PURCHASE_SUCCESS), "You bought {0} gems");
  AddLocale(Key(LocalePreserveKey::HEAL_FORMAT), "{0} made it well");
  AddLocale(Key(LocalePreserveKey::GOLD_PK_FORMAT), "+{0} gold");
  AddLocale(Key(LocalePreserveKey::GEM_PK_FORMAT), "+{0} gems");
  AddLocale("item/drug", "Syrup");
  AddLocale("item/pouch", "Pouch");
  AddLocale("item/purse", "Purse");
  // The three items are built on their own and never added to the item table, so the dialogs have
  // to work from the item they are handed.
  ItemData drug = test::MemoryTables::MakeItem("drug", ItemType::Consumable, ItemUseType::Heal);
  drug.itemName = "item/drug";
  ItemData pouch = test::MemoryTables::MakeItem("pouch", ItemType::Consumable, ItemUseType::GetGold);
  pouch.itemName = "item/pouch";
  ItemData purse = test::MemoryTables::MakeItem("purse", ItemType::Consumable, ItemUseType::GetGem);
  purse.itemName = "item/purse";

  // Inside this test the name hides the fixture's Shown function. The text is held by reference
  // because the cases are built before any dialog opens and read afterwards.
  struct Shown {
    const Text& text;
    std::string expected;
  };
  struct Case {
    const char* dialog;
    std::function<void()> open;
    const PanelBase& panel;
    std::function<void()> tap;
    std::vector<Shown> shown;
  };
  // Builds a case for any dialog type. The dialog is captured by reference, as it belongs to the
  // host, and the argument by value, so that open can still use it after make has returned.
  const auto make = [](const char* name, auto& dialog, auto arg, std::vector<Shown> shown) {
    return Case{name, [&dialog, arg] { dialog.DoConfirm(arg); }, dialog,
                [&dialog] { dialog.confirmBtn->onClick().Invoke(); }, std::move(shown)};
  };
  // 1500 is grouped as "1,500" both alone and inside the sentence, while 250 and 3 need no
  // separator.
  const Case cases[] = {
      make("system message", *host.systemMsg, LocalePreserveKey::CAT_HUNGRY, {{*host.systemMsg->msgText, "I am hungry"}}),
      make("purchase", *host.purchase, 1500,
           {{*host.purchase->gemText, "1,500"}, {*host.purchase->msgText, "You bought 1,500 gems"}}),
      make("heal", *host.heal, drug, {{*host.heal->itemName, "Syrup"}, {*host.heal->resultText, "Syrup made it well"}}),
      make("gold pouch", *host.gold, PocketInfo(pouch, 250),
           {{*host.gold->itemName, "Pouch"}, {*host.gold->resultText, "+250 gold"}}),
      make("gem pouch", *host.gem, PocketInfo(purse, 3),
           {{*host.gem->itemName, "Purse"}, {*host.gem->resultText, "+3 gems"}}),
  };
  // Each dialog is opened, read and closed before the next one, so a case starts with the earlier
  // ones hidden.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    c.open();
    EXPECT_TRUE(c.panel.sceneObject()->activeSelf());
    for (const Shown& s : c.shown) EXPECT_EQ(s.text.text(), s.expected);
    c.tap();
    EXPECT_FALSE(c.panel.sceneObject()->activeSelf());
  }
}

// Both dialogs receive locale keys and show the texts behind them.
TEST_F(RoomDialogsTest, TheRemarkAndTheLetterShowTheCatsWords) {
  AddLocale("speak/rug", "Soft rug!");
  AddLocale("memo/1", "Dear friend");
  cat->name = "Mochi";
  host.speak->DoConfirm(ConfirmSpeakInfo(*cat, "speak/rug"));
  EXPECT_EQ(host.speak->nameText->text(), "Mochi");
  EXPECT_EQ(host.speak->speakText->text(), "Soft rug!");
  // The sprite name is the cat's "cat7" followed by "_face".
  EXPECT_EQ(spriteRequests.back(), "cat7_face");

  MemoData memo;
  memo.comment = "memo/1";
  memo.bg = "letter_pink";
  host.letter->DoConfirm(memo);
  EXPECT_TRUE(host.letter->bgImage->sceneObject()->activeSelf());
  EXPECT_EQ(spriteRequests.back(), "letter_pink");
  EXPECT_EQ(host.letter->commentText->text(), "Dear friend");
  // Opened again without a picture while the old one is still on, so the dialog has to hide it and
  // not merely skip setting it.
  memo.bg.clear();
  host.letter->DoConfirm(memo);
  EXPECT_FALSE(host.letter->bgImage->sceneObject()->activeSelf());
}

// The grade is the score on the five-star scale; the cat is the one whose room is shown.
TEST_F(RoomDialogsTest, TheFoodDialogShowsTheShownCatsGrade) {
  AddLocale("feed/fish", "Yum");
  ItemData fish = test::MemoryTables::MakeItem("fish", ItemType::Food, ItemUseType::Food);
  fish.iconName = "icon_fish";
  // One entry per cat in the order of the cats: the first belongs to c0 and the second to c1, the
  // shown one.
  fish.feedbackz = {{10, "feed/other"}, {0, "feed/fish"}};
  RoomConfirmFood& d = *host.food;
  // The fill is score / 100 and the text score / 20 with one decimal: 90 gives 4.5, and 73 gives
  // 3.65, shown as 3.7.
  const struct {
    int score;
    float fill;
    const char* text;
  } cases[] = {{100, 1.0f, "5.0"}, {0, 0.0f, "0.0"}, {90, 0.9f, "4.5"}, {73, 0.73f, "3.7"}};
  for (const auto& c : cases) {
    // Changes the entry of the shown cat between openings, so every DoConfirm has to read the
    // score afresh.
    fish.feedbackz[1].score = c.score;
    d.DoConfirm(fish);
    EXPECT_FLOAT_EQ(d.gradeGuageImage->fillAmount(), c.fill) << c.score;
    EXPECT_EQ(d.gradeText->text(), c.text) << c.score;
  }
  // The words come from the second entry too; a dialog that read the first would look up
  // "feed/other".
  EXPECT_EQ(d.scriptText->text(), "Yum");
  EXPECT_EQ(d.catNameText->text(), cat->GetCatName());
  EXPECT_TRUE(d.itemImage->sceneObject()->activeSelf());

  // A food without an entry for this cat grades 0.
  fish.feedbackz.resize(1);
  d.DoConfirm(fish);
  EXPECT_EQ(d.gradeText->text(), "0.0");

  host.shownCat = nullptr;
  EXPECT_THROW(d.DoConfirm(fish), std::logic_error) << "no room is shown";
  // Now c0 is shown, and the same food grades by its entry: 10 / 20 gives 0.5.
  host.shownCat = &account().house.catz[0];
  d.DoConfirm(fish);
  EXPECT_EQ(d.gradeText->text(), "0.5");
}

// The confirmation shows the level reached and the currencies the step asks for; a tap levels up
// once and hands the cat to the fanfare, which lists the talks, walks and letters the level opens
// and the next step's needs, swells its glow for a moment and then rests.
TEST_F(RoomDialogsTest, TheLevelUpDialogShowsItsPriceLevelsUpOnceAndCelebrates) {
  for (int lv : {4, 5}) {
    LevelUpData& row = tables.levelUps.emplace_back();
    row.groupId = "c1";
    row.lv = lv;
    row.needCurrency.gold = 100;
    // Only the level 5 row has hearts, so the 7 in the fanfare can come from nowhere but the step
    // after the one reached.
    row.gainHeart = lv == 5 ? 7 : 0;
  }
  // Two events open at level 4 and one at 5. Reaching 4 must count the first two only, which gives
  // "stories 2".
  for (int lv : {4, 4, 5}) {
    EventData& event = tables.events.emplace_back();
    event.catId = "c1";
    event.unlockCatLv = lv;
  }
  // Opens at the level reached but belongs to the other cat, so it must not appear in the fanfare.
  tables.memos.emplace_back().catGroupId = "c0";
  tables.memos.back().catLv = 4;
  AddLocale("UI/LEVELUP/NEWS_STORIES", "stories {0}");
  AddLocale("UI/LEVELUP/NEWS_NEXT", "next {0} {1} {2} {3}");
  tables.common.maxMoney = {10'000'000, 10'000'000, 10'000'000};
  // Balances are stored with MONEY_JAMMER added, so this is a balance of 250 gold. A step costs
  // 100, which would leave 50 after two; the 150 checked below shows that one was paid.
  account().money.setGold(ConstValue::MONEY_JAMMER + 250);
  account().money.setGem(ConstValue::MONEY_JAMMER);  // enough for two level-ups
  // Gives the cat pointers to its two rows. They are taken once both rows are in the table,
  // because adding a row could move the earlier ones.
  cat->RefreshData(cat->index(), cat->data(), {&tables.levelUps[0], &tables.levelUps[1]});
  RoomConfirmLevelUp& d = *host.levelUp;
  RoomConfirmLevelUpDone& done = *host.levelUpDone;
  // Replaces the handler that the host set in OnStart, so that a level-up opens the fanfare with
  // the news for that cat.
  d.onLevelledUp = [&](const CatInfo& c) { done.DoConfirm(LevelUpNews::Of(c)); };
  d.DoConfirm(*cat);
  EXPECT_EQ(d.lvText->text(), "4");
  EXPECT_TRUE(d.goldPlate->activeSelf());
  EXPECT_EQ(d.goldText->text(), "100");
  // The level 4 row asks for gold alone, so the plates of the other two currencies are hidden.
  EXPECT_FALSE(d.gemPlate->activeSelf() || d.heartPlate->activeSelf());
  // One press does it all: it raises the level, takes the gold, closes this dialog and calls the
  // handler that opens the fanfare.
  d.confirmBtn->onClick().Invoke();
  EXPECT_EQ(cat->level, 4);
  EXPECT_EQ(account().money.goldBalance(), 150);
  EXPECT_FALSE(d.sceneObject()->activeSelf());

  ASSERT_TRUE(done.sceneObject()->activeSelf());
  EXPECT_EQ(done.lvText->text(), "4");
  EXPECT_EQ(done.linez[0].text->text(), "stories 2");
  // These are the needs of the step to level 5. The first is its 7 hearts, the others are zero,
  // and its price of 100 gold is not among them.
  EXPECT_EQ(done.linez[1].text->text(), "next 7 0 0 0");
  // With no letter to name, the next step's needs take the second line and the third is left over.
  EXPECT_FALSE(done.linez[2].sceneObject()->activeSelf()) << "no letter of this cat opens at 4";
  EXPECT_TRUE(done.swelling());
  // Moves the clock by 0.05 seconds a frame, and the time has to move before OnUpdate for the glow
  // to change. The limit of 100 frames, 5 seconds in all, ends the loop if the swelling never
  // stops.
  for (int frame = 0; frame < 100 && done.swelling(); ++frame) {
    Time::BeginFrame(Time::time() + 0.05);
    done.OnUpdate();
  }
  EXPECT_FALSE(done.swelling());
  // Compared exactly, since the glow has to come back to its full rest scale and not just close to
  // it.
  EXPECT_EQ(done.glow->rectTransform().localScale().x, 1.0f);
}

// The dialog is opened with the inventory slot of the tag, and only the form's return button
// renames and uses one up.
TEST_F(RoomDialogsTest, TheRenameFormRenamesOnlyOnReturn) {
  tables.AddItem("rename_tag", ItemType::Consumable, ItemUseType::Rename);
  ItemSlotInfo& slot = account().inven.itemz.emplace_back();
  slot.id = "rename_tag";
  // Two tags, so that the 1 left at the end shows that exactly one was used.
  slot.amount = 2;
  slot.data = &tables.Item("rename_tag");
  RoomConfirmRename& d = *host.rename;
  PanelInputName& form = *d.inputName;
  d.DoConfirm(slot);

  form.inputField->SetText("Mochi");
  // The name is already typed here, so this shows that a tap on the dialog neither accepts it nor
  // closes the form, unlike the message dialogs.
  d.confirmBtn->onClick().Invoke();  // a tap on the dialog itself
  EXPECT_EQ(cat->name, "");
  EXPECT_TRUE(d.sceneObject()->activeSelf());

  form.inputField->SetText("");
  EXPECT_FALSE(form.returnBtn->interactable()) << "no name to return";
  // Typing a name again has to switch the button back on after the empty text switched it off.
  form.inputField->SetText("Mochi");
  ASSERT_TRUE(form.returnBtn->interactable());
  form.returnBtn->onClick().Invoke();
  EXPECT_EQ(cat->name, "Mochi");
  EXPECT_EQ(slot.amount, 1);
  EXPECT_FALSE(d.sceneObject()->activeSelf());
  EXPECT_EQ(spriteRequests.back(), "cat7_face");
}

// The toy is chosen by matching its refName to a slot's object name, and within that slot the
// cat's figure is matched by the cat's own name.
TEST_F(RoomDialogsTest, TheToyDialogShowsTheToyWithTheShownCat) {
  ItemData mouse = test::MemoryTables::MakeItem("mouse", ItemType::Consumable, ItemUseType::Toy);
  mouse.refName = "toy_mouse";
  RoomConfirmToy& d = *host.toy;
  d.DoConfirm(mouse);
  const RoomToySlot* shown = nullptr;
  for (const auto& slot : d.toySlotz) {
    const bool isMouse = slot->sceneObject()->name() == "toy_mouse";
    EXPECT_EQ(slot->sceneObject()->activeSelf(), isMouse) << slot->sceneObject()->name();
    if (isMouse) shown = slot.get();
  }
  // Needed before the pointer is used. It also catches a layout without this toy, where all slots
  // would be off and the loop above would pass.
  ASSERT_NE(shown, nullptr);
  for (const SceneObject* figure : shown->catz)
    EXPECT_EQ(figure->activeSelf(), figure->name() == "cat7") << figure->name() << ": only the shown cat plays";
}

// The room redrawn with the new piece, the equipped ones and the defaults; the account keeps the
// furniture where it was.
TEST_F(RoomDialogsTest, ThePreviewSwapsOnePieceAndSavesNothing) {
  // The preview fills each kind that has no equipped piece with its default, so every kind needs a
  // template to draw from.
  for (int t = static_cast<int>(ItemEquipType::Wallpaper); t <= static_cast<int>(ItemEquipType::Feedbowl); ++t)
    AddTemplate(ViewUtil::GetDefaultEquip(static_cast<ItemEquipType>(t)));
  for (const char* name : {"rug_old", "rug_new", "chair_red"}) AddTemplate(name);
  // Each inventory slot keeps a pointer to its table row, so the rows must not move while the
  // three pieces are added.
  tables.items.reserve(4);
  // Adds a table row and an owned piece that points to it. An empty equipCat means that the piece
  // is owned but stands in no room.
  const auto furniture = [&](const char* id, ItemEquipType kind, const char* equipCat) {
    ItemData& row = tables.AddItem(id, ItemType::Furniture, ItemUseType::None, kind);
    row.refName = id;
    ItemSlotInfo& slot = account().inven.itemz.emplace_back();
    slot.id = id;
    slot.amount = 1;
    slot.equipCatId = equipCat;
    slot.data = &row;
  };
  furniture("rug_old", ItemEquipType::Rug, "c1");
  furniture("chair_red", ItemEquipType::Chair, "c1");
  furniture("rug_new", ItemEquipType::Rug, "");
  RoomConfirmPreview& d = *host.preview;
  // What the dialog draws: under "equipz", one layer per furniture kind in drawing order (the
  // wallpaper at the back), each holding the one piece shown there.
  const auto expectShown = [&](const char* rug) {
    const auto& layers = d.equipTf->sceneObject()->children();
    // An ASSERT here leaves only this lambda, not the test, but that is enough to keep the loop
    // from indexing layers that do not exist.
    ASSERT_EQ(layers.size(), 12u);
    for (int t = 1; t <= 12; ++t) {
      const auto kind = static_cast<ItemEquipType>(t);
      const std::string want = kind == ItemEquipType::Rug     ? rug
                               : kind == ItemEquipType::Chair ? "chair_red"
                                                              : ViewUtil::GetDefaultEquip(kind);
      // Kinds are numbered from 1 and layers from 0, hence the t - 1: kind 1 is the rearmost
      // layer.
      const SceneObject& layer = *layers[t - 1];
      SCOPED_TRACE(layer.name());
      EXPECT_EQ(layer.name(), NameOf(kind));
      // Exactly one piece, so a previewed rug has to take the place of the equipped one and not
      // lie on top of it.
      ASSERT_EQ(layer.children().size(), 1u);
      EXPECT_EQ(layer.children()[0]->name(), want);
      EXPECT_TRUE(layer.children()[0]->activeInHierarchy());
    }
  };
  d.DoConfirm(tables.Item("rug_new"));
  expectShown("rug_new");
  // A second preview replaces each layer's piece (destroyed at the end of the frame).
  d.DoConfirm(tables.Item("rug_old"));
  // Until this runs, a layer still holds its replaced piece as a second child, and the check for
  // one child would fail.
  world.FlushDestroyed();
  expectShown("rug_old");
  // Reads from the inventory which cat's room a piece stands in. After two previews rug_old is
  // still with c1 and rug_new still nowhere, so neither opening wrote to the account.
  const auto placed = [&](const char* id) { return LoadableDataExtension::First(account().inven.itemz, id)->equipCatId; };
  EXPECT_EQ(placed("rug_old"), "c1");
  EXPECT_EQ(placed("rug_new"), "");
  EXPECT_TRUE(d.sceneObject()->activeSelf());
  d.confirmBtn->onClick().Invoke();
  EXPECT_FALSE(d.sceneObject()->activeSelf());
}

}  // namespace
}  // namespace lm
