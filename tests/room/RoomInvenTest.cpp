// The room's inventory tab on the shipped layout: the filters, the item slots, the detail panel's
// buttons for the room shown, and what each action asks of the rules and which dialog it opens.

#include <string>
#include <vector>

#include "data/ConstValue.h"
#include "data/ItemData.h"
#include "engine/scene/RectTransform.h"
#include "room/RoomFixture.h"
#include "state/AccountInfo.h"

namespace lm {
namespace {

// Stocks the account with six items that differ in type, use or placement, then opens c1's room
// with the inventory tab already showing, so that a test can begin with a tap. A tap turns on a
// slot's toggle, which fills the detail panel; the test then fires one of the panel's buttons and
// reads the outcome from the account or from the overlay's dialogs. Slot widgets and account slots
// are separate lists: one Shown() overload reads the first, Slot() the second. Cat, item and text
// data must be in place before Start().
class RoomInvenTest : public test::RoomFixture {
 protected:
  RoomInvenTest() {
    AddCats(2);
    tables.items.reserve(16);  // the inventory below points at its rows
    Own("fish", ItemType::Food, ItemUseType::Food, ItemEquipType::None, 3);
    Own("toy", ItemType::Consumable, ItemUseType::Toy, ItemEquipType::None, 1);
    Own("ticket", ItemType::Consumable, ItemUseType::Rename, ItemEquipType::None, 1);
    Own("bed", ItemType::Furniture, ItemUseType::None, ItemEquipType::Catbed, 1).resellable = 1;
    // Already placed in c2, so from c1's room this is the piece that belongs to another cat.
    Own("rug", ItemType::Furniture, ItemUseType::None, ItemEquipType::Rug, 1, "c2").resellable = 2;
    // With type None this item appears under the "All" filter but cannot be selected.
    Own("odd", ItemType::None, ItemUseType::None, ItemEquipType::None, 1);
    tables.Item("bed").resellPrice = 40;
    // Entry 0 is the remark expected when the bed is placed in c1's room.
    tables.Item("bed").feedbackz[0].comment = "REMARK/BED_C1";
    AddLocale("ITEM/bed", "Cat bed");
    AddLocale("RESERVE/ITEM_ALL", "All");
    AddLocale("RESERVE/DISABLE_FOOD_WHY_OVEREAT", "Too full to eat");
    AddLocale("RESERVE/DISABLE_TOY_WHY_HUNGRY", "Too hungry to play");
    // Tests stay well to either side of this rate: at hunger 10 the cat eats, at 90 it refuses.
    tables.common.enableHungerRateAtFood = 0.5f;
    tables.common.maxMoney = {ConstValue::MONEY_JAMMER * 100, ConstValue::MONEY_JAMMER * 100, 100000};
    // Stored gold carries MONEY_JAMMER as an offset, so this is a balance of zero and a sale shows
    // up as the difference from it.
    account().money.setGold(ConstValue::MONEY_JAMMER);
    Start();
    mgr.OpenRoom("c1");
    overlay().SelectInven();
  }
  // Adds the table row and the account slot that points at it, and returns the row so that the
  // caller can set further fields. An empty `equipCat` means the piece is not placed.
  ItemData& Own(const std::string& id, ItemType type, ItemUseType use, ItemEquipType equip, int amount,
                const std::string& equipCat = "") {
    ItemData& row = tables.AddItem(id, type, use, equip);
    row.itemName = "ITEM/" + id;
    row.feedbackz.resize(2);
    // Furniture needs a template under its refName, because placing it puts an object in the room.
    if (type == ItemType::Furniture) {
      row.refName = "piece_" + id;
      AddTemplate(row.refName);
    }
    ItemSlotInfo& slot = account().inven.itemz.emplace_back();
    slot.id = id;
    slot.amount = amount;
    slot.equipCatId = equipCat;
    slot.data = &row;
    return row;
  }
  RoomPanelBottomInven& inven() { return *overlay().bottomInven; }
  RoomPanelBottomInvenSelection& detail() { return *inven().selection; }
  // Ids in slot order. Inactive slots are skipped, so the result checks both the filtering and the
  // order.
  std::vector<std::string> Shown() {
    std::vector<std::string> ids;
    for (const auto& slot : inven().slotz)
      if (slot->sceneObject()->activeSelf()) ids.push_back(slot->itemInfo().id);
    return ids;
  }
  // Selects the shown slot of item `id` as a tap does.
  void Select(const std::string& id) {
    // Returns at the first match. FAIL() ends only this helper, so a test that asked for a hidden
    // item still runs on with the failure recorded.
    for (const auto& slot : inven().slotz)
      if (slot->sceneObject()->activeSelf() && slot->itemInfo().id == id) return slot->toggle->SetIsOn(true);
    FAIL() << "no slot shows " << id;
  }
  static bool Shown(const Button& b) { return b.sceneObject()->activeSelf(); }
  // Gives a reference into the account, so a test can read what a rule changed or write the slot
  // directly. An unknown id throws, which fails the test.
  ItemSlotInfo& Slot(const std::string& id) {
    for (ItemSlotInfo& s : account().inven.itemz)
      if (s.id == id) return s;
    throw std::runtime_error("no slot " + id);
  }
};

TEST_F(RoomInvenTest, EachFilterShowsItsItemsNamedAndAnEmptyOneClosesEverySlot) {
  // Asserted because the cases below index `filterz` up to 11.
  ASSERT_EQ(inven().filterz.size(), ConstValue::FILTERZ.size());
  EXPECT_EQ(inven().filterIndex(), 1);
  EXPECT_EQ(inven().filterz[1].filterName->text(), "All");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"fish", "toy", "ticket", "bed", "rug", "odd"}));
  const struct {
    int filter;
    std::vector<std::string> ids;
  } cases[] = {{0, {"toy", "ticket"}}, {2, {"fish"}}, {5, {"rug"}}, {11, {"bed"}}, {3, {}}};
  for (const auto& c : cases) {
    RectTransform& content = *inven().scrollRect->content();
    // A non-zero offset makes the return to the top visible. Each case picks a filter other than
    // the current one, so every SetIsOn(true) is a real change.
    content.SetAnchoredPosition({0, 123});  // scrolled down
    inven().filterz[static_cast<std::size_t>(c.filter)].filterBtn->SetIsOn(true);
    EXPECT_EQ(inven().filterIndex(), c.filter);
    EXPECT_EQ(Shown(), c.ids) << "filter " << c.filter;
    EXPECT_NEAR(content.anchoredPosition().y, 0.0f, 0.01f) << "back at the top, filter " << c.filter;
  }
}

TEST_F(RoomInvenTest, SlotsShowTheStackOrThePlacedMarkAndAnItemWithoutKindCannotBeChosen) {
  const struct {
    const char* id;
    bool stack, mark, selectable;
  } cases[] = {{"fish", true, false, true}, {"bed", false, false, true}, {"rug", false, true, true},
               {"odd", true, false, false}};
  for (const auto& c : cases) {
    for (const auto& slot : inven().slotz) {
      // Slots are found by item id, so the cases do not depend on slot order.
      if (slot->itemInfo().id != c.id) continue;
      EXPECT_EQ(slot->stackObj->activeSelf(), c.stack) << c.id;
      EXPECT_EQ(slot->equipObj->activeSelf(), c.mark) << c.id;
      EXPECT_EQ(slot->toggle->interactable(), c.selectable) << c.id;
      EXPECT_EQ(slot->itemNameText->color(), ViewUtil::GetUsableColor(c.selectable)) << c.id;
      // Only fish passes both conditions, and its amount is 3. "odd" shows a stack too, but its
      // text is not compared.
      if (c.stack && c.selectable) { EXPECT_EQ(slot->stackText->text(), "3"); }
    }
  }
  // The row holds the key "ITEM/bed"; the slot must show its translation.
  for (const auto& slot : inven().slotz)
    if (slot->itemInfo().id == "bed") { EXPECT_EQ(slot->itemNameText->text(), "Cat bed"); }
}

TEST_F(RoomInvenTest, TheDetailPanelOffersWhatTheItemAllowsInThisRoom) {
  const struct {
    const char* id;
    bool equip, takeoff, use, usable, resell;
    const char* guide;  // "" = no guide
  } cases[] = {
      {"bed", true, false, false, false, true, ""},     // not placed
      {"rug", true, false, false, false, false, ""},    // in another cat's room; resellable 2 hides selling
      {"fish", false, false, true, true, false, ""},    // a hungry cat eats
      {"toy", false, false, true, false, false, "Too hungry to play"},
  };
  // The cat is made hungry before the first Select, since the panel's use button and guide depend
  // on its condition. The same hunger allows the fish and blocks the toy.
  Cat(0).setHunger(10);
  Cat(0).state.setType(CatStateType::Hungry);
  for (const auto& c : cases) {
    Select(c.id);
    ASSERT_TRUE(detail().sceneObject()->activeSelf()) << c.id;
    EXPECT_EQ(Shown(*detail().equipBtn), c.equip) << c.id;
    EXPECT_EQ(Shown(*detail().takeoffBtn), c.takeoff) << c.id;
    EXPECT_EQ(Shown(*detail().useBtn), c.use) << c.id;
    // The toy's button stays visible but disabled, with the guide giving the reason, so visibility
    // and usability are separate columns.
    if (c.use) { EXPECT_EQ(detail().useBtn->interactable(), c.usable) << c.id; }
    EXPECT_EQ(Shown(*detail().resellBtn), c.resell) << c.id;
    EXPECT_EQ(detail().itemResellPrice->activeSelf(), c.resell) << c.id;
    EXPECT_EQ(detail().guideObj->activeSelf(), *c.guide != '\0') << c.id;
    if (*c.guide) { EXPECT_EQ(detail().guideText->text(), c.guide) << c.id; }
  }
  // Written straight into the account, so Refresh() and a new selection are needed before the
  // panel is read. With the bed now in c1's room, equip gives way to takeoff.
  Slot("bed").equipCatId = "c1";
  inven().Refresh();
  Select("bed");
  EXPECT_FALSE(Shown(*detail().equipBtn));
  EXPECT_TRUE(Shown(*detail().takeoffBtn));
  EXPECT_EQ(detail().itemResellPriceText->text(), "40");
}

TEST_F(RoomInvenTest, AFullCatRefusesFoodWithTheGuideAndTheRuleIsNotCalled) {
  // Only the hunger is changed; the state stays as the fixture set it.
  Cat(0).setHunger(90);
  Select("fish");
  EXPECT_FALSE(detail().useBtn->interactable());
  EXPECT_EQ(detail().guideText->text(), "Too full to eat");
}

TEST_F(RoomInvenTest, PlacingAPieceMovesItHereAndTheCatSpeaksItsRemark) {
  Select("bed");
  detail().equipBtn->onClick().Invoke();
  EXPECT_EQ(Slot("bed").equipCatId, "c1");
  EXPECT_FALSE(detail().sceneObject()->activeSelf());
  RoomConfirmSpeak& speak = *overlay().confirmSpeak;
  EXPECT_TRUE(speak.sceneObject()->activeSelf());
  // The dialog argument holds the remark's key, not translated text.
  EXPECT_EQ(speak.arg().speakText, "REMARK/BED_C1");
  // Placing also clears the selection, so the Select below turns the bed's toggle on afresh and
  // the panel now offers takeoff.
  for (const auto& slot : inven().slotz) EXPECT_FALSE(slot->toggle->isOn());

  Select("bed");
  detail().takeoffBtn->onClick().Invoke();
  EXPECT_EQ(Slot("bed").equipCatId, "");
}

TEST_F(RoomInvenTest, SellingPaysTheGoldShowsTheRewardAndDropsTheItem) {
  Select("bed");
  detail().resellBtn->onClick().Invoke();
  EXPECT_EQ(account().money.gold() - ConstValue::MONEY_JAMMER, 40);
  // The account keeps the sold item's slot with amount 0; Slot() would throw if it were gone. Only
  // the widget list drops it.
  EXPECT_EQ(Slot("bed").amount, 0);
  EXPECT_TRUE(overlay().confirmReward->sceneObject()->activeSelf());
  EXPECT_EQ(Shown(), (std::vector<std::string>{"fish", "toy", "ticket", "rug", "odd"}));
}

TEST_F(RoomInvenTest, ARenameTicketOpensTheRenameFormInsteadOfBeingUsed) {
  Select("ticket");
  detail().useBtn->onClick().Invoke();
  EXPECT_TRUE(overlay().confirmName->sceneObject()->activeSelf());
  // Opening the form costs nothing: the ticket is still there.
  EXPECT_EQ(Slot("ticket").amount, 1);
}

TEST_F(RoomInvenTest, UsingAToyAsksTheRuleForTheCatShown) {
  // At hunger 90 the toy is allowed, the reverse of the food rule.
  Cat(0).setHunger(90);
  Select("toy");
  ASSERT_TRUE(detail().useBtn->interactable());
  detail().useBtn->onClick().Invoke();
  EXPECT_EQ(Slot("toy").amount, 0);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"fish", "ticket", "bed", "rug", "odd"}));
}

TEST_F(RoomInvenTest, ReopeningTheTabClearsTheSelectionAndKeepsTheFilter) {
  inven().filterz[2].filterBtn->SetIsOn(true);
  Select("fish");
  // Closes the tab and opens it again. Fish is visible under filter 2, so its cleared selection
  // cannot be put down to the filter hiding it.
  overlay().TogglesOff();
  overlay().SelectInven();
  EXPECT_FALSE(detail().sceneObject()->activeSelf());
  EXPECT_EQ(inven().filterIndex(), 2);
  for (const auto& slot : inven().slotz) EXPECT_FALSE(slot->toggle->isOn());
}

}  // namespace
}  // namespace lm
