// The gem store tab on the shipped layout: the packs the store offers with their price, gems and
// bonus, packs it does not know hidden, the one-time area gone once every one-time pack is
// bought, a press that buys, and a tab opened before the store is ready.

#include <algorithm>
#include <string>
#include <vector>

#include "data/CommonTable.h"
#include "data/ConstValue.h"
#include "engine/scene/Toggle.h"
#include "room/RoomFixture.h"
#include "room/RoomPanelBottomCharge.h"
#include "room/dialogs/RoomConfirmPurchase.h"
#include "state/AccountInfo.h"
#include "support/FakeStore.h"
#include "support/ProbeScreens.h"

namespace lm {
namespace {

// Checks the gem pack tab through the real overlay, reading slots' active state and text and
// pressing their buttons. The constructor fills the tables and the fake store, opens room "c1",
// starts purchasing and switches the tab's toggle on, but leaves the store not ready. Each test
// picks its own moment for store.Ready(), then either calls Refresh() itself or lets
// overlay().UpdateAll() notice the change. Purchases go through store.Deliver() followed by
// messages.Update(), after which both the account balance and the lists are compared.
class RoomChargeTabTest : public test::RoomFixture {
 protected:
  RoomChargeTabTest() {
    AddCats(1);
    tables.common.maxMoney = {ConstValue::MONEY_JAMMER * 100, ConstValue::MONEY_JAMMER * 100, 100000};
    // Each entry is the pack id, its gems and its bonus, so "gem_330" is expected to show 330 gems
    // and "BONUS + 30".
    tables.common.cashLoopPurchasez = {{"gem_60", 60, 0}, {"gem_330", 330, 30}, {"gem_1500", 1500, 300}};
    tables.common.cashOncePurchasez = {{"starter", 150, 75}, {"welcome", 500, 20}};
    // The price is a dollar sign plus the id, so a slot's price text tells which pack it was
    // filled from.
    for (const char* id : {"gem_60", "gem_330", "gem_1500", "starter", "welcome"})
      store.Offer(id, std::string("$") + id);
    view.shown = test::ProbeView::Shown::Room;
    messages.SetViewState(&view);
    Start();
    mgr.OpenRoom("c1");
    // Purchasing starts while the store is still not ready, which the late-store tests rely on.
    model.InitPurchasing();
    overlay().sceneObject()->Find("Root/BotPnl/tbtn_charging")->GetComponent<Toggle>()->SetIsOn(true);
  }
  RoomPanelBottomCharge& tab() { return *overlay().bottomCharge; }
  // The packs shown in a list, by their gem text.
  static std::vector<std::string> ShownGems(WidgetArray<RoomPanelBottomChargeSlot>& slots) {
    std::vector<std::string> out;
    // Hidden slots are skipped and slot order is kept, so an empty result means that no pack is
    // visible.
    for (auto& slot : slots.items())
      if (slot->sceneObject()->activeSelf()) out.push_back(slot->gemText->text());
    return out;
  }
  bool OnceAreaShown() { return tab().onceProductObj->activeSelf(); }

  test::FakeStore store;
  test::ProbeView view;
};

// The gems shown are the pack's whole grant; its bonus is named as a part of them, and a pack
// without one shows none. While the store has not started, a line says it is not available.
TEST_F(RoomChargeTabTest, OfferedPacksShowTheStoresPriceTheirGemsAndBonusAndBuyWhenPressed) {
  AddLocale("UI/CHARGE/BONUS_PART", "{0} of them bonus");
  tab().Refresh();
  EXPECT_TRUE(tab().unavailableText->sceneObject()->activeSelf());
  store.Ready();
  tab().Refresh();
  EXPECT_FALSE(tab().unavailableText->sceneObject()->activeSelf());
  EXPECT_EQ(ShownGems(tab().loopProductSlotz), (std::vector<std::string>{"60", "330", "1,500"}));
  EXPECT_EQ(ShownGems(tab().onceProductSlotz), (std::vector<std::string>{"150", "500"}));
  EXPECT_TRUE(OnceAreaShown());
  RoomPanelBottomChargeSlot& big = tab().loopProductSlotz[2];
  EXPECT_EQ(big.priceText->text(), "$gem_1500");
  EXPECT_EQ(big.bonusText->text(), "300 of them bonus");
  EXPECT_FALSE(tab().loopProductSlotz[0].bonusText->sceneObject()->activeSelf());
  EXPECT_EQ(tab().onceProductSlotz[1].bonusText->text(), "20 of them bonus");
  for (const char* icon : {"icon_gem_pack_1", "icon_gem_pack_2", "icon_gem_pack_3"})
    EXPECT_NE(std::find(spriteRequests.begin(), spriteRequests.end(), icon), spriteRequests.end()) << icon;

  tab().Refresh();  // a second refresh replaces the buy listener, it does not add one
  tab().loopProductSlotz[1].button->Press();
  tab().onceProductSlotz[0].button->Press();
  EXPECT_EQ(store.started, (std::vector<std::string>{"gem_330", "starter"}));
}

TEST_F(RoomChargeTabTest, PacksTheStoreDoesNotKnowAreHidden) {
  store.products.erase(store.products.begin() + 1);  // gem_330
  store.Ready();
  tab().Refresh();
  EXPECT_EQ(ShownGems(tab().loopProductSlotz), (std::vector<std::string>{"60", "1,500"}));
}

TEST_F(RoomChargeTabTest, BoughtOneTimePacksLeaveTheListAndTheAreaGoesWithTheLast) {
  store.Ready();
  tab().Refresh();
  // The tab is checked against a gain, so the starting balance is free to be anything.
  const int gem = static_cast<int>(account().money.gemBalance());
  store.Deliver("starter");
  messages.Update();
  // No Refresh() here: the delivery and one message update have to be enough to redraw the list.
  EXPECT_EQ(ShownGems(tab().onceProductSlotz), (std::vector<std::string>{"500"}));
  EXPECT_TRUE(overlay().confirmPurchase->sceneObject()->activeSelf()) << "the purchase dialog after the grant";
  store.Deliver("welcome");
  messages.Update();
  EXPECT_EQ(ShownGems(tab().onceProductSlotz), std::vector<std::string>{});
  EXPECT_FALSE(OnceAreaShown());
  EXPECT_EQ(ShownGems(tab().loopProductSlotz).size(), 3U);
  // 150 + 500 = 650: the bonus figures 75 and 20 are not added on top.
  EXPECT_EQ(static_cast<int>(account().money.gemBalance()) - gem, 650);
}

TEST_F(RoomChargeTabTest, ATabOpenedBeforeTheStoreIsReadyFillsInWhenItBecomesReady) {
  tab().Refresh();
  EXPECT_EQ(ShownGems(tab().loopProductSlotz), std::vector<std::string>{});
  EXPECT_EQ(ShownGems(tab().onceProductSlotz), std::vector<std::string>{});
  overlay().UpdateAll();
  EXPECT_EQ(ShownGems(tab().loopProductSlotz), std::vector<std::string>{}) << "nothing changed, nothing redrawn";

  store.Ready();
  // The same call drew nothing a moment ago; the store becoming ready is what makes it fill the
  // slots.
  overlay().UpdateAll();
  EXPECT_EQ(ShownGems(tab().loopProductSlotz), (std::vector<std::string>{"60", "330", "1,500"}));
  EXPECT_EQ(ShownGems(tab().onceProductSlotz), (std::vector<std::string>{"150", "500"}));
}

TEST_F(RoomChargeTabTest, AHiddenTabWaitsUntilItIsShown) {
  tab().Refresh();
  overlay().sceneObject()->Find("Root/BotPnl/tbtn_charging")->GetComponent<Toggle>()->SetIsOn(false);
  // The store becomes ready while the tab is off, so the tab must still catch up on the first
  // update after it is shown again.
  store.Ready();
  overlay().UpdateAll();
  EXPECT_EQ(ShownGems(tab().loopProductSlotz), std::vector<std::string>{});
  overlay().sceneObject()->Find("Root/BotPnl/tbtn_charging")->GetComponent<Toggle>()->SetIsOn(true);
  overlay().UpdateAll();
  EXPECT_EQ(ShownGems(tab().loopProductSlotz).size(), 3U);
}

}  // namespace
}  // namespace lm
