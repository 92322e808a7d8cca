// The profile's food and letter lists on the shipped Room layout: what each food row shows, the
// order by score after drawing, the letters' two columns, and the dialogs the rows open.

#include <string>
#include <vector>

#include "RoomPanelFixture.h"
#include "data/LocalePreserveKey.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "room/lists/RoomPanelFoodList.h"
#include "room/lists/RoomPanelLetterList.h"
#include "state/CatInfo.h"

namespace lm {
namespace {

// Ends in a slash so a test can append the list's object name. It is turned into a std::string
// first, because a string_view has no + for that.
constexpr std::string_view kProfile = "Root/TopPnl/tpnl_roominfo/pnl_profile/";

// Each test fills the tables with AddFood or AddMemo, gives the cat its records through Eat or
// readMemoz, binds a list to the layout with Start and draws it with SetCatInfo. A change to the
// records shows only after another SetCatInfo, so the tests call it again before they look at the
// rows.
class ProfileListsTest : public test::RoomPanelFixture {
 protected:
  ProfileListsTest() {
    cat = &AddCat("c1", "cat1", 2);
    // The count takes the place of {0}: a food eaten 74 times reads "x74".
    AddLocale(LocalePreserveKeyExtension::ToKey(LocalePreserveKey::COUNT_FORMAT), "x{0}");
    AddLocale(LocalePreserveKeyExtension::ToKey(LocalePreserveKey::FOOD_SLOT_BUTTON), "Again");
    // What the profile wires; the tests of the dialogs they open wire their own.
    foods.onReplay = [](const ItemData&) {};
    letters.onOpenLetter = [](const MemoData&) {};
  }
  // A food the cat scores `score`, named "<id> name".
  void AddFood(const std::string& id, int score) {
    ItemData& item = tables.AddItem(id, ItemType::Food);
    item.itemName = "ITEM/" + id;
    item.iconName = "icon_" + id;
    // The only feedback entry, and the one the list reads for this cat: a score of 73 here comes
    // out as the grade 3.7.
    item.feedbackz.push_back({score, "FEEDBACK/" + id});
    AddLocale(item.itemName, id + " name");
  }
  // Appends a record without looking for an earlier one of the same food, so the order of calls is
  // the order eaten.
  void Eat(const std::string& id, int count) { cat->eatenFoodz.push_back({id, count}); }
  std::vector<std::string> ShownFoods() const {
    std::vector<std::string> shown;
    // Walks the rows from top to bottom and skips hidden ones, so the result is what a player
    // would see and in that order.
    for (const auto& slot : foods.slotz)
      if (Shown(*slot)) shown.push_back(slot->itemData().id);
    return shown;
  }
  // Takes one of the letter list's two columns and returns the memo ids of its visible rows, top
  // to bottom.
  std::vector<int> ShownLetters(const WidgetArray<RoomPanelLetterSlot>& column) const {
    std::vector<int> shown;
    for (const auto& slot : column)
      if (Shown(*slot)) shown.push_back(slot->memoData().id);
    return shown;
  }
  void AddMemo(int id, MemoType type) {
    MemoData& memo = tables.memos.emplace_back();
    memo.id = id;
    memo.type = type;
    // The text key is built from the id, so each row's text tells which memo it came from: memo 1
    // reads "letter 1".
    memo.comment = "MEMO/" + std::to_string(id);
    AddLocale(memo.comment, "letter " + std::to_string(id));
  }

  CatInfo* cat = nullptr;
  RoomPanelFoodList foods;
  RoomPanelLetterList letters;
};

// SetCatInfo runs once here. A second call would draw the rows by score (100, 73, 25, 1, 0), and
// they would no longer line up with the cases.
TEST_F(ProfileListsTest, AFoodRowShowsNameCountBarAndFiveStarGrade) {
  struct Case {
    int score;
    float fill;
    const char* grade;
  };
  // The bar is score / 100 and the grade is score / 20 with one decimal: 73 gives 3.65, shown as
  // 3.7. A score of 25 gives exactly 1.25, and the expected 1.3 fixes that halves round up;
  // rounding halves to even would give 1.2.
  const Case cases[] = {{73, 0.73f, "3.7"}, {100, 1.0f, "5.0"}, {0, 0.0f, "0.0"}, {25, 0.25f, "1.3"}, {1, 0.01f, "0.1"}};
  for (const Case& c : cases) AddFood("f" + std::to_string(c.score), c.score);
  // The count is the score plus one, so every row has a different count and even the score 0 has
  // been eaten once.
  for (const Case& c : cases) Eat("f" + std::to_string(c.score), c.score + 1);
  Start(foods, std::string(kProfile) + "pnl_foodlist");
  foods.SetCatInfo(*cat);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const RoomPanelFoodSlot& slot = foods.slotz[i];  // drawn in the order eaten
    const std::string id = "f" + std::to_string(c.score);
    EXPECT_EQ(slot.itemData().id, id);
    EXPECT_EQ(TextOf(*slot.itemNameText), id + " name");
    EXPECT_EQ(TextOf(*slot.countText), "x" + std::to_string(c.score + 1));
    EXPECT_FLOAT_EQ(slot.gradeImage->fillAmount(), c.fill) << c.score;
    EXPECT_EQ(TextOf(*slot.gradeText), c.grade) << c.score;
    EXPECT_EQ(TextOf(*slot.replayButtonText), "Again");
    EXPECT_TRUE(slot.iconImage->sceneObject()->activeSelf());
  }
  // Searched for anywhere in the requests, since the other rows ask for their icons as well.
  EXPECT_NE(std::find(spriteRequests.begin(), spriteRequests.end(), "icon_f73"), spriteRequests.end());
}

// SetCatInfo draws the records as they stand and sorts them afterwards, so each drawing shows the
// order the previous call left behind.
TEST_F(ProfileListsTest, TheListSortsByScoreAfterDrawingSoANewFoodShowsLastUntilRedrawn) {
  for (auto [id, score] : {std::pair{"low", 10}, {"high", 90}, {"mid", 50}, {"new", 70}}) AddFood(id, score);
  Eat("low", 1);
  Eat("high", 1);
  Eat("mid", 1);
  Start(foods, std::string(kProfile) + "pnl_foodlist");
  foods.SetCatInfo(*cat);
  EXPECT_EQ(ShownFoods(), (std::vector<std::string>{"low", "high", "mid"}));
  foods.SetCatInfo(*cat);
  EXPECT_EQ(ShownFoods(), (std::vector<std::string>{"high", "mid", "low"}));
  // Goes behind the sorted high 90, mid 50, low 10. The next call draws it there and then sorts
  // its 70 between 90 and 50, which the call after that shows.
  Eat("new", 1);
  foods.SetCatInfo(*cat);
  EXPECT_EQ(ShownFoods(), (std::vector<std::string>{"high", "mid", "low", "new"}));
  foods.SetCatInfo(*cat);
  EXPECT_EQ(ShownFoods(), (std::vector<std::string>{"high", "new", "mid", "low"}));
  // The account keeps the sorted order.
  EXPECT_EQ(cat->eatenFoodz.back().foodId, "low");
}

TEST_F(ProfileListsTest, ACatThatAteNothingShowsAnEmptyList) {
  AddFood("a", 10);
  AddFood("b", 20);
  Eat("a", 1);
  Eat("b", 1);
  Start(foods, std::string(kProfile) + "pnl_foodlist");
  foods.SetCatInfo(*cat);
  // Makes sure two rows were visible first; otherwise the empty result below would prove nothing.
  ASSERT_EQ(ShownFoods().size(), 2u);
  cat->eatenFoodz.clear();
  foods.SetCatInfo(*cat);
  EXPECT_EQ(ShownFoods(), std::vector<std::string>{});
}

// Both foods grade 0.0, yet the unknown one moves from first to last. It must therefore rank below
// a real score of 0, not tie with it.
TEST_F(ProfileListsTest, AFoodTheTableLacksShowsItsIdAndIsLoggedAndSortsLast) {
  AddFood("known", 0);
  Eat("gone", 3);
  Eat("known", 1);
  Start(foods, std::string(kProfile) + "pnl_foodlist");
  foods.SetCatInfo(*cat);
  // With no table row there is no name to look up, so the id stands in for it, and the icon is
  // hidden.
  EXPECT_EQ(TextOf(*foods.slotz[0].itemNameText), "gone");
  EXPECT_EQ(TextOf(*foods.slotz[0].gradeText), "0.0");
  EXPECT_FALSE(foods.slotz[0].iconImage->sceneObject()->activeSelf());
  EXPECT_TRUE(log.Contains("Food list: cat c1 has eaten foods the item table lacks (1): [gone]"));
  foods.SetCatInfo(*cat);
  EXPECT_EQ(ShownFoods(), (std::vector<std::string>{"known", "gone"}));
}

// A damaged account with thousands of ids the tables lack writes one line per drawing of each
// list, naming the first few, not a line per id, and draws no row for the rest.
TEST_F(ProfileListsTest, ManyIdsTheTablesLackAreLoggedInOneLinePerList) {
  AddFood("known", 10);
  AddMemo(1, MemoType::NormalMemo);
  // The unknown ids come before the known food and memo, so the lists must get past all 2000 of
  // them to draw the known ones.
  for (int i = 0; i < 2000; ++i) {
    Eat("gone" + std::to_string(i), 1);
    cat->memory.readMemoz.push_back(5000 + i);
  }
  Eat("known", 1);
  cat->memory.readMemoz.push_back(1);
  Start(foods, std::string(kProfile) + "pnl_foodlist");
  Start(letters, std::string(kProfile) + "pnl_letterlist");
  // Taken after both Start calls, so that only lines written by the two drawings count. The foods
  // are drawn first, which makes lines[before] the food line and the next one the letter line.
  const std::size_t before = log.lines.size();
  foods.SetCatInfo(*cat);
  letters.SetCatInfo(*cat);
  ASSERT_EQ(log.lines.size() - before, 2u);
  EXPECT_NE(log.lines[before].find("has eaten foods the item table lacks (2000): [gone0], [gone1], [gone2], [gone3], [gone4], …"),
            std::string::npos) << log.lines[before];
  EXPECT_NE(log.lines[before + 1].find("has read memos the memo table lacks (2000): 5000, 5001, 5002, 5003, 5004, …"),
            std::string::npos) << log.lines[before + 1];
  // An unknown memo gets no row at all, unlike the first five unknown foods.
  EXPECT_EQ(ShownLetters(letters.normalMemoSlotz), std::vector<int>{1});
  EXPECT_EQ(ShownFoods(), (std::vector<std::string>{"gone0", "gone1", "gone2", "gone3", "gone4", "known"}))
      << "the first five unknown foods get a row, the rest none";
}

// After the drawing the records are sorted to b, a while the rows still read a, b. A button that
// looked up its food by row number in the records would open the wrong one.
TEST_F(ProfileListsTest, ReplayOpensTheFoodDialogWithTheRowsFood) {
  AddFood("a", 10);
  AddFood("b", 20);
  Eat("a", 1);
  Eat("b", 1);
  std::vector<std::string> opened;
  foods.onReplay = [&](const ItemData& item) { opened.push_back(item.id); };
  Start(foods, std::string(kProfile) + "pnl_foodlist");
  foods.SetCatInfo(*cat);
  // Pressed from the bottom up, so the expected b, a is the order of the presses and not of the
  // rows.
  foods.slotz[1].replayButton->Press();  // a cloned row
  foods.slotz[0].replayButton->Press();
  EXPECT_EQ(opened, (std::vector<std::string>{"b", "a"}));
}

TEST_F(ProfileListsTest, ReadLettersGoToTheirColumnInReadingOrderOtherTypesToNeither) {
  AddMemo(1, MemoType::NormalMemo);
  AddMemo(2, MemoType::MemoryMemo);
  AddMemo(3, MemoType::None);
  AddMemo(4, MemoType::NormalMemo);
  AddMemo(5, MemoType::MemoryMemo);
  // Memos 4 and 1 go to the normal column, 2 and 5 to the memory column. Memo 3 has a type that
  // belongs to neither, and 99 has no table row and is logged.
  cat->memory.readMemoz = {4, 3, 2, 1, 99, 5};
  Start(letters, std::string(kProfile) + "pnl_letterlist");
  letters.SetCatInfo(*cat);
  EXPECT_EQ(ShownLetters(letters.normalMemoSlotz), (std::vector<int>{4, 1}));
  EXPECT_EQ(ShownLetters(letters.memoryMemoSlotz), (std::vector<int>{2, 5}));
  EXPECT_EQ(TextOf(*letters.normalMemoSlotz[1].txt_letter), "letter 1");
  EXPECT_TRUE(log.Contains("99"));
  // Only the memo without a column is left, so the rows of the previous drawing must disappear
  // from both.
  cat->memory.readMemoz = {3};
  letters.SetCatInfo(*cat);
  EXPECT_EQ(ShownLetters(letters.normalMemoSlotz), std::vector<int>{});
  EXPECT_EQ(ShownLetters(letters.memoryMemoSlotz), std::vector<int>{});
}

TEST_F(ProfileListsTest, ALetterTapOpensTheLetterDialogWithThatMemo) {
  AddMemo(1, MemoType::NormalMemo);
  AddMemo(2, MemoType::MemoryMemo);
  AddMemo(4, MemoType::NormalMemo);
  cat->memory.readMemoz = {1, 2, 4};
  std::vector<int> opened;
  letters.onOpenLetter = [&](const MemoData& memo) { opened.push_back(memo.id); };
  Start(letters, std::string(kProfile) + "pnl_letterlist");
  letters.SetCatInfo(*cat);
  // The index counts within the column: the normal column holds 1 and 4, so its second row is memo
  // 4, although the second memo read is 2.
  letters.normalMemoSlotz[1].clickBtn->Press();
  letters.memoryMemoSlotz[0].clickBtn->Press();
  EXPECT_EQ(opened, (std::vector<int>{4, 2}));
}

}  // namespace
}  // namespace lm
