// The room's shop tab on the shipped layout: the nine slots and the detail panel drawn from the
// account, the keep, buy and preview buttons with their refusals, the restock timer and the paid
// restock pop-up.

#include <optional>
#include <string>

#include "data/ConstValue.h"
#include "data/ItemData.h"
#include "data/LoadableDataExtension.h"
#include "data/ProductData.h"
#include "engine/platform/LocalDateTime.h"
#include "engine/platform/VirtualWallClock.h"
#include "engine/scene/Toggle.h"
#include "room/RoomFixture.h"
#include "state/AccountInfo.h"
#include "state/GameClock.h"

namespace lm {
namespace {

// The constructor copies both values into the shared tables, so the expected texts and sums below
// follow from them: three hours are 10800 seconds, and one paid restock takes 1000 gold down to
// 900.
constexpr int kRefreshSec = 3 * 3600;
constexpr int kResetGold = 100;

// One product of the fixture shop: what it sells and what its slot shows.
struct Good {
  const char* itemId;
  ItemType type;
  // Filled in the order gem, gold, heart: {0, 100, 0} is 100 gold, {50, 0, 10} is 50 gems and 10
  // hearts.
  MoneyData price;
  int stock;
  const char* name;        // its English name
  const char* priceIcon;   // the one currency icon shown; "" for a free product
  const char* priceText;   // "" for a free product
  const char* slotStack;   // "" when the stock badge is hidden (furniture)
  const char* detailStack;
};

// Row order is slot order, and the tests pick goods by index (0 fish, 3 sofa, 8 cake), so moving
// or inserting a row shifts their expectations. The ball is priced in two currencies but expects
// the gem icon alone.
const Good kGoods[] = {
    {"fish", ItemType::Food, {0, 100, 0}, 1200, "Fish", "img_pricegold", "100", "1,200", "1,200"},
    {"ball", ItemType::Consumable, {50, 0, 10}, 1, "Ball", "img_pricegem", "50", "1", "1"},
    {"gift", ItemType::Consumable, {0, 0, 0}, 2, "Gift", "", "", "2", "2"},
    {"sofa", ItemType::Furniture, {0, 1500, 0}, 1, "Sofa", "img_pricegold", "1,500", "", ""},
    {"milk", ItemType::Food, {0, 0, 10}, 3, "Milk", "img_priceheart", "10", "3", "3"},
    {"yarn", ItemType::Consumable, {0, 10, 0}, 1, "Yarn", "img_pricegold", "10", "1", "1"},
    {"rug", ItemType::Furniture, {0, 20, 0}, 1, "Rug", "img_pricegold", "20", "", ""},
    {"tuna", ItemType::Food, {0, 30, 0}, 5, "Tuna", "img_pricegold", "30", "5", "5"},
    {"cake", ItemType::Food, {0, 0, 5000}, 1, "Cake", "img_priceheart", "5,000", "1", "1"},
};

// Tests act through toggles, buttons and OnUpdate(), then compare the widgets with the account.
// State written straight into the account is drawn on the slots by shop().Refresh().
class RoomShopTest : public test::RoomFixture {
 protected:
  RoomShopTest() {
    AddLocale("RESERVE/LACK_CURRENCY", "Not enough money");
    AddLocale("RESERVE/ITEM_FOOD", "Food");
    AddCats(1);
    // Growing past the capacity would move rows already added. The constructor appends 18 rows to
    // each table, nine goods and nine spares, and calls RefreshData() while the product table is
    // still filling.
    tables.items.reserve(32);
    tables.products.reserve(32);
    tables.common.shopRefreshSec = kRefreshSec;
    tables.common.shopRefreshGold = kResetGold;
    tables.common.maxMoney = {ConstValue::MONEY_JAMMER * 100, ConstValue::MONEY_JAMMER * 100, 100000};
    for (const Good& g : kGoods) {
      ItemData& item = tables.AddItem(g.itemId, g.type, ItemUseType::None,
                                      g.type == ItemType::Furniture ? ItemEquipType::Chair : ItemEquipType::None);
      item.itemName = std::string("ITEM/") + g.itemId;
      item.itemDesc = std::string("DESC/") + g.itemId;
      item.iconName = std::string("icon_") + g.itemId;
      if (g.type == ItemType::Furniture) item.refName = AddTemplate(std::string("tmpl_") + g.itemId).name();
      AddLocale(item.itemName, g.name);
      AddLocale(item.itemDesc, std::string("About ") + g.name);
      ProductData& p = tables.products.emplace_back(tables.MakeProduct(std::string("p_") + g.itemId, g.itemId,
                                                                       ProductSlotType::None, 0));
      p.price = g.price;
      p.itemStock = g.stock;
      ProductInfo& info = account().shop.productz.emplace_back();
      info.id = p.id;
      // The info carries only an id, so its product row has to be in the table, priced and
      // stocked, before this call.
      info.RefreshData();
    }
    // spare rows for a restock
    for (int i = 0; i < 9; ++i) {
      const std::string id = "spare" + std::to_string(i);
      // Spares enter the tables but not account().shop.productz, so the nine slots start with the
      // goods alone.
      tables.AddItem(id, ItemType::Consumable);
      tables.products.push_back(tables.MakeProduct("p_" + id, id, ProductSlotType::None, 10));
    }
    // This runs after the spares so that they get a slot too, and so that &item is taken once the
    // table has stopped growing.
    for (ItemData& item : tables.items) {  // the inventory holds a slot of every item, as the rules expect
      ItemSlotInfo& held = account().inven.itemz.emplace_back();
      held.id = item.id;
      held.data = &item;
    }
    // Gold and gems are stored with MONEY_JAMMER added, hearts as they are. goldBalance() reports
    // this purse as 1000.
    account().money.setGold(ConstValue::MONEY_JAMMER + 1000);
    account().money.setGem(ConstValue::MONEY_JAMMER + 50);
    account().money.setHeart(20);
    account().shop.lastRefreshSec = GameClock::GetCurSec();
    // The tables and the account are complete by now. The room has to be open before OpenTab(),
    // which looks its toggle up in the overlay.
    Start();
    mgr.OpenRoom("c1");
    OpenTab();
  }

  void OpenTab() {
    overlay().sceneObject()->Find("Root/BotPnl/tbtn_shop")->GetComponent<Toggle>()->SetIsOn(true);
  }
  RoomPanelBottomShop& shop() { return *overlay().bottomShop; }
  PanelProductSlot& slot(int i) { return shop().slotz[static_cast<std::size_t>(i)]; }
  PanelProductSelection& detail() { return *shop().selection; }
  ProductInfo& product(int i) { return account().shop.productz.at(static_cast<std::size_t>(i)); }
  // Goes through the toggle instead of writing an index, so the shop's own reaction sets
  // selectedIndex() and fills the detail panel.
  void Select(int i) { slot(i).toggle->SetIsOn(true); }
  // The message the system-message dialog shows; nullopt while it is closed.
  std::optional<std::string> SystemMsg() {
    RoomConfirmSystemMsg& msg = *overlay().confirmSystemMsg;
    // The active flag decides, not the text, since a closed dialog may still hold its last
    // message.
    if (!msg.sceneObject()->activeSelf()) return std::nullopt;
    return msg.msgText->text();
  }
  // Zero means either an empty slot or no slot for that id.
  int Held(const std::string& itemId) {
    const ItemSlotInfo* held = LoadableDataExtension::First(account().inven.itemz, itemId);
    return held ? held->amount : 0;
  }
  std::string EquippedBy(const std::string& itemId) {
    const ItemSlotInfo* held = LoadableDataExtension::First(account().inven.itemz, itemId);
    return held ? held->equipCatId : std::string();
  }
  // A null object counts as off, so a failed Find() reads the same as a hidden object.
  static bool On(const SceneObject* obj) { return obj && obj->activeSelf(); }

  // Declared before wallScope, which refers to it, and so destroyed after it. Both exist before
  // the constructor body runs, so the GetCurSec() call there already has this clock in force.
  VirtualWallClock wall{LocalDateTime{2026, 5, 1, 12, 0, 0}};
  WallClock::Scope wallScope{wall};
};

TEST_F(RoomShopTest, EachSlotShowsItsNameStockAndTheOneCurrencyOfItsPrice) {
  shop().Refresh();
  for (int i = 0; i < 9; ++i) {
    const Good& g = kGoods[i];
    SCOPED_TRACE(g.itemId);
    PanelProductSlot& s = slot(i);
    EXPECT_EQ(s.nameText->text(), g.name);
    EXPECT_EQ(On(s.priceObj.get()), *g.priceIcon != '\0');
    if (*g.priceIcon) {
      EXPECT_EQ(s.priceText->text(), g.priceText);
      // Checks the icons that must stay hidden as well: the ball shows img_pricegem with 50 while
      // img_priceheart is off, despite its 10 hearts.
      for (const char* icon : {"img_pricegold", "img_pricegem", "img_priceheart"})
        EXPECT_EQ(On(s.priceObj->Find(icon)), std::string(icon) == g.priceIcon) << icon;
    }
    EXPECT_EQ(On(s.amountObj.get()), *g.slotStack != '\0');
    if (*g.slotStack) {
      EXPECT_EQ(s.amountText->text(), g.slotStack);
    }
  }
}

TEST_F(RoomShopTest, SoldOutKeptAndUnaffordableProductsAreMarked) {
  product(5).isSoldOut = true;
  account().shop.keepIndex = 7;
  account().shop.keepItemID = "tuna";
  shop().Refresh();
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(slot(i).toggle->interactable(), i != 5);
    EXPECT_EQ(On(slot(i).soldOutObj.get()), i == 5);
    EXPECT_EQ(On(slot(i).keepObj.get()), i == 7);
  }
  // 1,000 gold covers the fish, not the sofa; 20 hearts do not cover the cake; a sold-out product
  // is not buyable
  for (int i : {0, 2, 7}) EXPECT_EQ(slot(i).nameText->color(), ViewUtil::USABLE_COLOR) << i;
  // The yarn in slot 5 costs 10 gold, well within the purse, so its colour comes from the sold-out
  // flag alone.
  for (int i : {3, 5, 8}) {
    EXPECT_EQ(slot(i).nameText->color(), ViewUtil::UNUSABLE_COLOR) << i;
    EXPECT_EQ(slot(i).priceText->color(), ViewUtil::UNUSABLE_COLOR) << i;
  }
}

TEST_F(RoomShopTest, SelectingASlotShowsTheDetailPanelWithItsProduct) {
  shop().Refresh();
  EXPECT_FALSE(On(detail().sceneObject()));
  Select(0);
  EXPECT_TRUE(On(detail().sceneObject()));
  EXPECT_EQ(shop().selectedIndex(), 0);
  EXPECT_EQ(detail().itemNameText->text(), "Fish");
  EXPECT_EQ(detail().itemTypeText->text(), "Food");
  EXPECT_EQ(detail().itemDescText->text(), "About Fish");
  EXPECT_EQ(detail().amountText->text(), "1,200");
  EXPECT_EQ(detail().priceText->text(), "100");
  EXPECT_FALSE(On(detail().previewButton->sceneObject()));

  Select(3);  // furniture: no stock badge, a preview
  EXPECT_EQ(detail().itemNameText->text(), "Sofa");
  EXPECT_FALSE(On(detail().amountObj.get()));
  EXPECT_TRUE(On(detail().previewButton->sceneObject()));

  Select(2);  // free: no price line
  EXPECT_FALSE(On(detail().priceObj.get()));
}

TEST_F(RoomShopTest, ASoldOutSlotLeavesTheDetailAsItWasButIsTheChosenOne) {
  Select(0);
  // Set after the slots were drawn and without a Refresh(), so the choice reaches a product that
  // has sold out in the meantime.
  product(4).isSoldOut = true;
  slot(4).toggle->SetIsOn(true);  // as the group would, were the slot still selectable
  EXPECT_EQ(shop().selectedIndex(), 4);
  EXPECT_EQ(detail().itemNameText->text(), "Fish");
}

TEST_F(RoomShopTest, BuyingPaysAndSellsOutTheSlotOrIsRefusedWithNoChange) {
  struct Case {
    int slot;
    bool bought;
    std::int64_t gold;
  };
  // The cases share one account. The fish takes 1000 gold to 900; the sofa then needs 1500 gold
  // and the cake 5000 hearts against 20, so the gold stays at 900.
  for (const Case& c : {Case{0, true, 900}, Case{3, false, 900}, Case{8, false, 900}}) {
    SCOPED_TRACE(c.slot);
    // Without this, the sofa's refusal would still be on screen when the cake is checked.
    overlay().confirmSystemMsg->Close();
    const bool wasSoldOut = product(c.slot).isSoldOut;
    Select(c.slot);
    detail().buyButton->Press();
    EXPECT_EQ(account().money.goldBalance(), c.gold);
    EXPECT_EQ(SystemMsg(), c.bought ? std::nullopt : std::optional<std::string>("Not enough money"));
    EXPECT_EQ(product(c.slot).isSoldOut, c.bought || wasSoldOut);
    // Pressing Buy ends the choice whether the purchase went through or not.
    EXPECT_EQ(shop().selectedIndex(), -1);
    EXPECT_FALSE(On(detail().sceneObject()));
    EXPECT_FALSE(slot(c.slot).toggle->isOn());
  }
  // One purchase hands over the whole stock: 100 gold buys all 1200 fish.
  EXPECT_EQ(Held("fish"), 1200);
  EXPECT_EQ(Held("sofa"), 0);
}

TEST_F(RoomShopTest, KeepMarksTheProductAndASecondKeepReleasesIt) {
  Select(6);
  detail().keepButton->Press();
  EXPECT_EQ(account().shop.keepIndex, 6);
  EXPECT_EQ(account().shop.keepItemID, "rug");
  EXPECT_EQ(shop().selectedIndex(), -1);
  shop().Refresh();
  EXPECT_TRUE(On(slot(6).keepObj.get()));
  // The first keep cleared the choice, so the rug has to be selected again before the button can
  // release it. Release resets both fields, the index to -1 and the id to empty.
  Select(6);
  detail().keepButton->Press();
  EXPECT_EQ(account().shop.keepIndex, -1);
  EXPECT_EQ(account().shop.keepItemID, "");
}

// The preview leaves the good chosen, so Buy after it buys what was previewed; a furniture piece
// bought is offered to the room shown at once ("Later" places nothing), a food is not.
TEST_F(RoomShopTest, PreviewKeepsTheChoiceAndABoughtPieceIsOfferedToTheRoom) {
  Select(6);
  detail().previewButton->Press();
  EXPECT_TRUE(On(overlay().confirmPreview->sceneObject()));
  EXPECT_EQ(shop().selectedIndex(), 6);
  overlay().confirmPreview->confirmBtn->Press();
  // Pressed with no new Select(): the choice has to survive the preview's opening and confirmation
  // for this to buy the rug.
  detail().buyButton->Press();
  EXPECT_EQ(Held("rug"), 1);
  RoomConfirmPlaceNow& place = *overlay().confirmPlaceNow;
  ASSERT_TRUE(On(place.sceneObject()));
  EXPECT_EQ(place.arg().id, "rug");
  EXPECT_EQ(place.nameText->text(), "Rug");
  // Also needed for the last check, which would otherwise find the rug's pop-up still open after
  // the fish is bought.
  place.Close();
  EXPECT_TRUE(EquippedBy("rug").empty());

  Select(0);
  detail().buyButton->Press();
  EXPECT_FALSE(On(place.sceneObject())) << "a food is not placed";
}

TEST_F(RoomShopTest, TheTimerShowsMinutesAndSecondsLeftWithinTheHour) {
  struct Case {
    int left;
    const char* text;
  };
  // Whole hours are dropped: 3610 seconds are 1 h 0 min 10 s and show as 00:10, and a full three
  // hours show as 00:00. Zero and overdue times stay at 00:00 instead of going negative.
  for (const Case& c : {Case{3590, "59:50"}, Case{3610, "00:10"}, Case{kRefreshSec, "00:00"}, Case{61, "01:01"},
                        Case{0, "00:00"}, Case{-5, "00:00"}}) {
    account().shop.lastRefreshSec = GameClock::GetCurSec() - kRefreshSec + c.left;
    shop().OnUpdate();
    EXPECT_EQ(shop().refreshSecText->text(), c.text) << c.left;
  }
}

TEST_F(RoomShopTest, TheRestockButtonOpensThePopUpThatRestocksForGold) {
  PanelShopReset& reset = *overlay().panelShopReset;
  shop().btnResetShop->Press();
  ASSERT_TRUE(On(reset.sceneObject()));
  EXPECT_EQ(reset.resetCost->text(), "100");
  // Moves the time away from the constructor's stamp, so that lastRefreshSec can equal now only if
  // the restock wrote it.
  wall.AdvanceSeconds(60);
  const int now = GameClock::GetCurSec();
  // OnUpdate() chooses between the confirm and the error panel by whether the gold covers the
  // cost, so it has to run before they are checked.
  reset.OnUpdate();
  EXPECT_TRUE(On(reset.pnlConfirm.get()));
  EXPECT_FALSE(On(reset.pnlError.get()));
  reset.btnShopReset->Press();
  EXPECT_EQ(account().money.goldBalance(), 900);
  EXPECT_EQ(account().shop.lastRefreshSec, now);
  EXPECT_EQ(SystemMsg(), std::nullopt);
}

TEST_F(RoomShopTest, ARestockWithoutTheGoldShowsTheErrorAndIsRefusedWithNoChange) {
  PanelShopReset& reset = *overlay().panelShopReset;
  // 99 gold, one short of the price, tests the boundary.
  account().money.setGold(ConstValue::MONEY_JAMMER + kResetGold - 1);
  const int before = account().shop.lastRefreshSec;
  reset.Open();
  reset.OnUpdate();
  EXPECT_TRUE(On(reset.pnlError.get()));
  EXPECT_FALSE(On(reset.pnlConfirm.get()));
  // Pressed although the error panel is showing: the refusal must come from the purchase itself,
  // not just from the panel displayed.
  reset.btnShopReset->Press();
  EXPECT_EQ(account().money.goldBalance(), kResetGold - 1);
  EXPECT_EQ(account().shop.lastRefreshSec, before);
  EXPECT_EQ(product(0).id, "p_fish");
  EXPECT_EQ(SystemMsg(), "Not enough money");
}

}  // namespace
}  // namespace lm
