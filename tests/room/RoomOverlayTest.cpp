// The room overlay for a fixture cat: the top bar, the level-up sheet and its rows, the shortcut
// row, the profile sheet, the result of an item used, and what opening the overlay closes.

#include "data/AchieveData.h"
#include "data/ConstValue.h"
#include "data/JobData.h"
#include "data/ItemData.h"
#include "data/LevelUpData.h"
#include "data/MemoData.h"
#include "engine/platform/VirtualWallClock.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "room/RoomFixture.h"
#include "room/RoomFieldRoot.h"
#include "state/AccountInfo.h"

namespace lm {
namespace {

// Checks the room overlay by setting account and table data directly, refreshing through the room
// manager and reading the widgets. The constructor gives cat c1 one level still to reach, with
// some needs met and others not, and starts the screens without opening a room. Most tests then
// adjust the data and call mgr.OpenRoom. Data changed after that needs a further refresh call
// before the widgets are read. The parameterised classes below reuse this setup for tables of
// cases.
class RoomOverlayTest : public test::RoomFixture {
 protected:
  RoomOverlayTest() {
    // This dash is the text the tests expect wherever a need, a favourite or a record is absent.
    AddLocale("RESERVE/EMPTY_STRING", "-");
    AddLocale("RESERVE/EXP_FORMAT", "Next level {0}");
    AddCats(2);
    tables.items.reserve(8);  // the inventory below points at its rows
    tables.AddItem("toy1", ItemType::Consumable, ItemUseType::Toy).itemName = "ITEM/TOY1";
    AddLocale("ITEM/TOY1", "Feather");
    next.groupId = "c1";
    next.lv = 2;
    next.gainHeart = 10;
    next.talkCount = 2;
    next.feedCount = 3;
    next.needCurrency.gold = 1500;
    next.needCurrency.itemz = {{"toy1", 2}};
    // The cat receives the address of next, which is a fixture member and so lives through the
    // whole test.
    Cat(0).RefreshData(0, &tables.Cat("c1"), {&next});
    // The order is hearts, talks, walks, meals. Against the needs of 10, 2, none and 3, hearts and
    // meals are met and talks are half done.
    Cat(0).exp = {12, 1, 0, 3};
    ItemSlotInfo& toy = account().inven.itemz.emplace_back();
    toy.id = "toy1";
    // One toy against a need of two leaves the item part unmet until a test raises it.
    toy.amount = 1;
    toy.data = &tables.Item("toy1");
    tables.common.maxMoney = {ConstValue::MONEY_JAMMER * 100, ConstValue::MONEY_JAMMER * 100, 100000};
    // MONEY_JAMMER is the offset of a stored amount, so the balances are 2,500 gold and no gems.
    // The caps above have to exceed the offset too.
    account().money.setGold(ConstValue::MONEY_JAMMER + 2500);
    account().money.setGem(ConstValue::MONEY_JAMMER);
    // Starting comes last, so the screens find the tables, the cats and the account already
    // filled.
    Start();
  }
  static std::string TextOf(const Widget<Text>& t) { return t->text(); }
  RoomPanelLevelUp& sheet() { return *overlay().panelLevelUp; }

  LevelUpData next;
};

// One row: current against needed amount.
struct NeedCase {
  int cur, need;
  const char* curText;
  const char* needText;
  // Read only when need is above 0, since a row without a need keeps the colour it had.
  bool usable;
};

class LevelUpRow : public RoomOverlayTest, public ::testing::WithParamInterface<NeedCase> {};

// The amount shown is held between 0 and the need: 5 of 3 shows 3, and -4 of 3 shows 0. A need of
// 0 turns both texts into the dash.
TEST_P(LevelUpRow, ShowsTheClampedAmountInTheColourOfWhetherTheNeedIsMet) {
  const NeedCase& c = GetParam();
  RoomPanelLevelUpNeedz& row = *sheet().talkCount;
  // An unusual colour is set first, so a row that leaves the colour alone can be told from one
  // that sets it.
  row.curText->SetColor(Color{1, 2, 3, 4});
  row.SetValue(c.cur, c.need);
  EXPECT_EQ(row.curText->text(), c.curText);
  EXPECT_EQ(row.needText->text(), c.needText);
  const Color expected = c.need > 0 ? ViewUtil::GetUsableColor(c.usable) : Color{1, 2, 3, 4};  // an empty row keeps it
  EXPECT_EQ(row.curText->color(), expected);
}

// The cases cover an amount above the need, one below it, a negative one, a row without a need,
// and numbers long enough for separators.
INSTANTIATE_TEST_SUITE_P(Cases, LevelUpRow,
                         ::testing::Values(NeedCase{5, 3, "3", "3", true}, NeedCase{2, 3, "2", "3", false},
                                           NeedCase{-4, 3, "0", "3", false}, NeedCase{9, 0, "-", "-", false},
                                           NeedCase{123456, 200000, "123,456", "200,000", false}));

TEST_F(RoomOverlayTest, TheTopBarAndLevelUpSheetShowTheCatsProgressAndWhatTheNextLevelNeeds) {
  Cat(0).setHunger(42.3f);
  mgr.OpenRoom("c1");
  mgr.UpdateAll();
  RoomPanelTopBar& bar = *overlay().panelTopBar;
  EXPECT_FLOAT_EQ(bar.hungryGage->fillAmount(), 0.423f);
  // 42.3 becomes 43, so the text rounds up while the gauge above keeps the exact fraction.
  EXPECT_EQ(TextOf(bar.hungryText), "43%");
  EXPECT_EQ(TextOf(bar.goldText), "2,500");  // a balance and a need with the same separators
  // The balance of 2,500 is cut to the need, so a met gold row reads 1,500 on both sides.
  EXPECT_EQ(TextOf(sheet().gold->curText), "1,500");
  EXPECT_EQ(TextOf(sheet().gold->needText), "1,500");
  EXPECT_EQ(TextOf(sheet().gem->curText), "-");  // no gem need
  EXPECT_EQ(TextOf(bar.lvText), "1");
  // Hearts count as 1 although 12 of 10 were gained, and walks have no need and stay out of the
  // average: (1 + 0.5 + 1) / 3 is about 0.833. Counting hearts as 1.2 would give 90%.
  EXPECT_FLOAT_EQ(bar.expGage->fillAmount(), 2.5f / 3);  // meals and hearts full, talks half
  EXPECT_EQ(TextOf(bar.expText), "83%");
  EXPECT_EQ(TextOf(sheet().expText), "Next level 83%");
  ASSERT_EQ(sheet().needItemz.size(), 1u);
  EXPECT_EQ(TextOf(sheet().needItemz[0].itemNameText), "Feather");
  EXPECT_EQ(TextOf(sheet().needItemz[0].itemAmmount->curText), "1");
  // Gold is sufficient, but one talk and one toy are missing, and that keeps the button, the alert
  // and both finish marks hidden.
  EXPECT_FALSE(sheet().levelUpBtn->sceneObject()->activeSelf());
  EXPECT_FALSE(sheet().levelUpAleart->activeSelf());
  EXPECT_FALSE(sheet().finishExpObj->activeSelf());
  EXPECT_FALSE(sheet().finishItemObj->activeSelf());

  // The missing talk and toy are supplied here, which meets the last open needs. Hunger goes to 0
  // to test the lower end of the gauge.
  Cat(0).exp.talkCount = 2;
  account().inven.itemz.back().amount = 2;
  Cat(0).setHunger(0);
  mgr.RefreshForReward();
  mgr.UpdateAll();
  // Rounding up must not lift an exact zero to 1%.
  EXPECT_EQ(TextOf(bar.hungryText), "0%");
  EXPECT_EQ(TextOf(bar.expText), "100%");
  EXPECT_TRUE(sheet().levelUpBtn->sceneObject()->activeSelf());
  EXPECT_TRUE(sheet().levelUpAleart->activeSelf());
  EXPECT_TRUE(sheet().finishExpObj->activeSelf());
  EXPECT_TRUE(sheet().finishItemObj->activeSelf());
  sheet().levelUpBtn->onClick().Invoke();
  EXPECT_TRUE(overlay().confirmLevelUp->sceneObject()->activeSelf());
  EXPECT_EQ(overlay().confirmLevelUp->arg().id, "c1");
}

TEST_F(RoomOverlayTest, AtTheLastLevelTheSheetShowsOnlyTheMaximumMarker) {
  mgr.OpenRoom("c2");  // c2 has no level-up rows
  for (RoomPanelLevelUpNeedz* row : {sheet().gold.get(), sheet().gem.get(), sheet().gainHeart.get(),
                                     sheet().talkCount.get(), sheet().walkCount.get(), sheet().feedCount.get()}) {
    EXPECT_EQ(TextOf(row->curText), "-");
    EXPECT_EQ(TextOf(row->needText), "-");
  }
  // Without a next level the format receives a plain 0, with no percent sign.
  EXPECT_EQ(TextOf(sheet().expText), "Next level 0");
  for (const auto& slot : sheet().needItemz) EXPECT_FALSE(slot->sceneObject()->activeSelf());
  EXPECT_FALSE(sheet().levelUpBtn->sceneObject()->activeSelf());
  EXPECT_FALSE(sheet().levelUpAleart->activeSelf());
  EXPECT_FALSE(sheet().finishExpObj->activeSelf());
  EXPECT_FALSE(sheet().finishItemObj->activeSelf());
  // The marker is checked only where the layout binds one.
  if (sheet().maxLevelObj) {
    EXPECT_TRUE(sheet().maxLevelObj->activeSelf());
  }
}

// The memo shortcuts by the cat's memory: which of the two buttons shows.
struct MemoCase {
  CatMemoryState state;
  MemoType type;
  // The expected visibility of the memo button and of the memory button.
  bool memo, memory;
};

class MemoShortcut : public RoomOverlayTest, public ::testing::WithParamInterface<MemoCase> {};

TEST_P(MemoShortcut, ShowsTheButtonOfTheReadyMemosType) {
  // The cat's memory refers to the memo by id, so the row with id 5 has to be in the table before
  // the room opens.
  MemoData& memo = tables.memos.emplace_back();
  memo.id = 5;
  memo.type = GetParam().type;
  Cat(0).memory.state = GetParam().state;
  Cat(0).memory.memoId = 5;
  mgr.OpenRoom("c1");
  RoomPanelShortcut& row = *overlay().panelShortcut;
  EXPECT_EQ(row.memoButton->sceneObject()->activeSelf(), GetParam().memo);
  EXPECT_EQ(row.memoryButton->sceneObject()->activeSelf(), GetParam().memory);
  EXPECT_FALSE(row.peddlerButton->sceneObject()->activeSelf());
  // The peddler button follows the lobby flag and not the memo, so this step holds for all the
  // cases. RefreshForJob is enough to redraw it.
  account().lobby.isPedderOpened = true;
  mgr.RefreshForJob();
  EXPECT_TRUE(row.peddlerButton->sceneObject()->activeSelf());
}

// In the last case the cat still names a normal memo, but the Wait state keeps both buttons
// hidden.
INSTANTIATE_TEST_SUITE_P(Cases, MemoShortcut,
                         ::testing::Values(MemoCase{CatMemoryState::Ready, MemoType::NormalMemo, true, false},
                                           MemoCase{CatMemoryState::Ready, MemoType::MemoryMemo, false, true},
                                           MemoCase{CatMemoryState::Wait, MemoType::NormalMemo, false, false}));

// The job tab wears a dot while a job has run its time, the menu tab while a goal is ready; both
// go with the shortcuts that lead there.
TEST_F(RoomOverlayTest, TheTabsWearADotWhileSomethingWaitsToBeCollected) {
  // A fixed clock makes the job's elapsed time exact. The scope is declared after the clock it
  // installs, so it ends first.
  VirtualWallClock wall{LocalDateTime{2026, 3, 1, 9, 0, 0}};
  WallClock::Scope wallScope{wall};
  account().createTick = wall.NowTicks();
  JobData& job = tables.jobs.emplace_back();
  job.id = 1;
  job.duration = 10;
  // With createTick at the present moment, a start of -3600 lies an hour back and the job has run
  // its time. The start of 0 set further down is now, with no time run.
  account().office.jobz = {JobInfo{1, -3600, &job}};
  AchieveData& goal = tables.achieves.emplace_back();
  goal.id = 1;
  goal.targetCount = 2;
  AchieveInfo& entry = account().hall.achievez.emplace_back();
  entry.id = 1;
  entry.data = &goal;
  // An amount of 2 meets the target of 2, so the goal is ready to collect.
  entry.setAmmount(2);
  mgr.OpenRoom("c1");
  EXPECT_TRUE(overlay().jobDot->activeSelf());
  EXPECT_TRUE(overlay().manageDot->activeSelf());

  account().office.jobz[0].startSec = 0;
  // The amount stays at its target, so the end mark alone has to take the dot away.
  entry.isEnd = true;
  mgr.RefreshShortcut();
  EXPECT_FALSE(overlay().jobDot->activeSelf());
  EXPECT_FALSE(overlay().manageDot->activeSelf());
}

TEST_F(RoomOverlayTest, TheShortcutsLeadToTheLobbyTheirTabOrTheLetter) {
  int lobbies = 0;
  mgr.openLobby = [&] { ++lobbies; };
  MemoData& memo = tables.memos.emplace_back();
  memo.id = 5;
  memo.type = MemoType::NormalMemo;
  Cat(0).memory.state = CatMemoryState::Ready;
  Cat(0).memory.memoId = 5;
  mgr.OpenRoom("c1");
  RoomPanelShortcut& row = *overlay().panelShortcut;
  // The four buttons share one counter. Their click event is invoked directly, so it does not
  // matter whether a button, such as the peddler's, is visible.
  for (Button* b : {row.lobbyButton.get(), row.peddlerButton.get(), row.adsButton.get(), row.catGodButton.get()})
    b->onClick().Invoke();
  EXPECT_EQ(lobbies, 4);
  row.jobButton->onClick().Invoke();
  EXPECT_TRUE(overlay().jobButton->isOn());
  // This shortcut goes two levels deep: it selects the management tab and also opens the
  // achievement pop-out inside it.
  row.achieveButton->onClick().Invoke();
  EXPECT_TRUE(overlay().manageButton->isOn());
  EXPECT_TRUE(overlay().achieveButton->isOn());
  row.memoButton->onClick().Invoke();
  EXPECT_TRUE(overlay().confirmLetter->sceneObject()->activeSelf());
  EXPECT_EQ(overlay().confirmLetter->arg().id, 5);
  // Opening the letter also marks it read: the memory goes from Ready to Wait and id 5 joins the
  // read list.
  EXPECT_EQ(Cat(0).memory.state, CatMemoryState::Wait) << "read by the rule";
  EXPECT_EQ(Cat(0).memory.readMemoz, std::vector<int>{5});
}

TEST_F(RoomOverlayTest, TheProfileNamesTheFavouritesOrTheEmptyTextWithoutThem) {
  CatData& c1 = tables.Cat("c1");
  c1.stringGroup.gender = "CAT/GENDER";
  c1.stringGroup.hobbyz = {"", "CAT/HOBBY"};
  c1.stringGroup.roomCommentz = {"ROOM/0", "ROOM/1"};
  tables.catStates.front().name = "STATE/IDLE";
  for (auto [key, text] : {std::pair{"CAT/GENDER", "Tomcat"}, {"CAT/HOBBY", "Boxes"}, {"ROOM/0", "Bare"},
                           {"ROOM/1", "Cosy"}, {"STATE/IDLE", "Fine"}})
    AddLocale(key, text);
  // The second cat is c2, which the favourites below name as the best cat.
  Cat(1).name = "Mochi";
  mgr.OpenRoom("c1");
  RoomPanelProfile& p = *overlay().profile;
  EXPECT_EQ(TextOf(p.genderText), "Tomcat");
  EXPECT_EQ(TextOf(p.healthText), "Fine");
  for (const Widget<Text>* t : {&p.bestFurnitureText, &p.hobbyText, &p.bestFoodText, &p.worstFoodTest, &p.bestCatText,
                                &p.worstCatTest})
    EXPECT_EQ(TextOf(*t), "-") << (*t)->sceneObject()->Path();
  EXPECT_EQ(TextOf(p.roomGradeText), "Bare");

  // toy1 becomes Feather for both the food and the furniture, c2 becomes Mochi and hobby 1 becomes
  // Boxes. The id nothing and the cat c9 match no record and fall back to the dash.
  Cat(0).favorite = {"toy1", "nothing", "toy1", "c2", "c9", 1};
  // Two comments exist, so grade 5 is held at index 1, which reads Cosy.
  Cat(0).roomGrade = 5;  // past the last comment: the last one
  mgr.RefreshForMemo();
  EXPECT_EQ(TextOf(p.bestFoodText), "Feather");
  EXPECT_EQ(TextOf(p.worstFoodTest), "-");  // an item the table lacks
  EXPECT_EQ(TextOf(p.bestFurnitureText), "Feather");
  EXPECT_EQ(TextOf(p.hobbyText), "Boxes");
  EXPECT_EQ(TextOf(p.roomGradeText), "Cosy");
  EXPECT_EQ(TextOf(p.bestCatText), "Mochi");
  EXPECT_EQ(TextOf(p.worstCatTest), "-");  // a cat the house lacks
}

TEST_F(RoomOverlayTest, TheProfileListsOpenTheRoomsFoodAndLetterDialogs) {
  ItemData& fish = tables.AddItem("fish1", ItemType::Consumable, ItemUseType::Food);
  fish.feedbackz.resize(2);
  MemoData& memo = tables.memos.emplace_back();
  memo.id = 9;
  memo.type = MemoType::MemoryMemo;
  // Eaten foods and read memos are what fill the two lists, so both are set before the room opens.
  Cat(0).eatenFoodz.push_back({"fish1", 2});
  Cat(0).memory.readMemoz = {9};
  mgr.OpenRoom("c1");
  RoomPanelProfile& p = *overlay().profile;
  // The assertion stops the test before an empty list is indexed.
  ASSERT_FALSE(p.foodList->slotz.empty());
  p.foodList->slotz[0].replayButton->onClick().Invoke();
  EXPECT_TRUE(overlay().confirmFood->sceneObject()->activeSelf());
  EXPECT_EQ(overlay().confirmFood->arg().id, "fish1");
  ASSERT_FALSE(p.letterList->memoryMemoSlotz.empty());
  // The memo is of the memory type, so its slot is in this list.
  p.letterList->memoryMemoSlotz[0].clickBtn->onClick().Invoke();
  EXPECT_TRUE(overlay().confirmLetter->sceneObject()->activeSelf());
  EXPECT_EQ(overlay().confirmLetter->arg().id, 9);
}

TEST_F(RoomOverlayTest, ADamagedHobbyOrStateIsAClearErrorNotACrash) {
  mgr.OpenRoom("c1");
  // The room is opened while the cat is still valid, so the error comes from the refresh and not
  // from the opening.
  Cat(0).favorite.hobbyIndex = 4;
  // The inner catch compares the message and throws again, so that EXPECT_THROW still sees the
  // exception and checks its type.
  EXPECT_THROW(
      try { mgr.RefreshForMemo(); } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cat c1 has hobby 4, beyond the 1 of its record");
        throw;
      },
      std::runtime_error);
  // The hobby is made valid again, or its error could hide the one about the state.
  Cat(0).favorite.hobbyIndex = 0;
  Cat(0).state.setType(CatStateType::Scratch);  // no cat-state row
  EXPECT_THROW(
      try { overlay().RefreshCatProfile(); } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cat c1 is in state Scratch, which the cat-state table lacks");
        throw;
      },
      std::runtime_error);
}

// An item used on the cat, by its use: the dialog that shows the result ("" for none).
struct UseCase {
  ItemUseType use;
  const char* dialog;
};

class ItemUsed : public RoomOverlayTest, public ::testing::WithParamInterface<UseCase> {};

TEST_P(ItemUsed, OpensTheDialogOfItsUseAndRefreshesTheBalances) {
  tables.AddItem("used", ItemType::Consumable, GetParam().use).feedbackz.resize(2);
  mgr.OpenRoom("c1");
  SceneObject& cen = *overlay().sceneObject()->Find("Root/CenPnl");
  // The popups are closed first, so one that is open afterwards was opened by the item.
  for (const auto& popup : cen.children()) popup->SetActive(false);
  // The balance changes behind the open room, so the new text below proves that using an item
  // refreshes the top bar.
  account().money.setGold(ConstValue::MONEY_JAMMER + 1234567);
  mgr.UseItem("used", 40);
  // Comparing all the popups catches a second dialog as well as a missing one. The Rename case
  // expects none to open.
  for (const auto& popup : cen.children()) EXPECT_EQ(popup->activeSelf(), popup->name() == GetParam().dialog) << popup->name();
  EXPECT_EQ(TextOf(overlay().panelTopBar->goldText), "1,234,567");
  if (GetParam().use == ItemUseType::GetGold) {
    EXPECT_EQ(overlay().confirmGold->arg().resultArg, 40);
  }
}

// The last argument names each test after its use, so a use may appear only once in the list.
INSTANTIATE_TEST_SUITE_P(Uses, ItemUsed,
                         ::testing::Values(UseCase{ItemUseType::Food, "popup_food"}, UseCase{ItemUseType::Toy, "popup_toy"},
                                           UseCase{ItemUseType::Heal, "popup_drug"},
                                           UseCase{ItemUseType::GetGold, "popup_goldpk"},
                                           UseCase{ItemUseType::GetGem, "popup_gempk"},
                                           UseCase{ItemUseType::Rename, ""}),
                         [](const auto& info) { return std::string(NameOf(info.param.use)); });

TEST_F(RoomOverlayTest, TheRoomsDeferredActionsOpenTheRealDialogs) {
  mgr.OpenRoom("c1");
  // The calls go through the interface, so the test depends on what the manager implements there
  // and not on its own methods.
  IRoomScreen& screen = mgr;
  screen.OpenSystemMsg(LocalePreserveKey::UPDATE_SHOP);
  EXPECT_TRUE(overlay().confirmSystemMsg->sceneObject()->activeSelf());
  EXPECT_EQ(overlay().confirmSystemMsg->arg(), LocalePreserveKey::UPDATE_SHOP);
  screen.OpenPurchase(120);
  EXPECT_TRUE(overlay().confirmPurchase->sceneObject()->activeSelf());
  EXPECT_EQ(overlay().confirmPurchase->arg(), 120);
  EXPECT_FALSE(screen.IsShopPanelShown());  // closed when the room opened
  // The shop's parent and the shop itself are both shown before the second check, where the same
  // query has to turn true.
  overlay().bottomShop->sceneObject()->parent()->SetActive(true);
  overlay().bottomShop->Open();
  EXPECT_TRUE(screen.IsShopPanelShown());
}

TEST_F(RoomOverlayTest, AnItemOutsideTheTableIsAClearError) {
  mgr.OpenRoom("c1");
  // The overlay is called directly with a room open, so the unknown id is what makes it throw.
  EXPECT_THROW(overlay().UseItem("nothing", 0), std::runtime_error);
}

TEST_F(RoomOverlayTest, OpeningARoomClosesTheLevelUpSheetAndTheTabs) {
  mgr.OpenRoom("c1");
  RoomOverlayRoot& o = overlay();
  // The list type is written out because the panels have different classes and share only
  // PanelBase.
  for (PanelBase* p : std::initializer_list<PanelBase*>{o.panelLevelUp.get(), o.bottomJob.get(), o.bottomInven.get(),
                                                        o.bottomShop.get()})
    p->Open();
  // The first room is left with all four panels open, so the checks after the next opening show
  // that it closes them.
  mgr.Close();
  mgr.OpenRoom("c2");
  for (PanelBase* p : std::initializer_list<PanelBase*>{o.panelLevelUp.get(), o.bottomJob.get(), o.bottomInven.get(),
                                                        o.bottomShop.get()})
    EXPECT_FALSE(p->sceneObject()->activeSelf()) << p->sceneObject()->Path();
  o.SelectInven();
  EXPECT_TRUE(o.bottomInven->sceneObject()->activeSelf());
  o.TogglesOff();
  EXPECT_FALSE(o.invenButton->isOn());
}

}  // namespace
}  // namespace lm
