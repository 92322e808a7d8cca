// The lobby's system-message and reward dialogs on the shipped Lobby layout: the deferred lobby
// actions open them, a tap confirms, and the back input closes them before offering to quit.

#include "engine/scene/Text.h"
#include "lobby/LobbyOverlay.h"
#include "lobby/LobbyOverlayRoot.h"
#include "messages/RewardInfo.h"
#include "support/ScreenFixture.h"

namespace lm {
namespace {

class LobbyDialogsTest : public test::ScreenFixture {
 protected:
  // What the view manager wires; these tests open no room.
  static void WireView(LobbyOverlayRoot& lobby) { lobby.onOpenRoom = [](const CatInfo&) {}; }
  LobbyDialogsTest() : lobby((UseRootKinds<LobbyOverlay>(), StartRoot<LobbyOverlay>("Lobby", "LobbyOverlay", WireView))) {
    AddLocale(LocalePreserveKeyExtension::ToKey(LocalePreserveKey::LACK_MILEAGE), "Offer more gems first");
    AddLocale(LocalePreserveKeyExtension::ToKey(LocalePreserveKey::ADS_REWARD_SUCCESS), "Thanks for watching");
  }
  static bool Shown(const PanelBase& p) { return p.sceneObject()->activeSelf(); }
  // One overlay frame with the back input pressed.
  void PressBack() {
    back = true;
    lobby.UpdateAll();
  }

  LobbyOverlayRoot& lobby;
};

TEST_F(LobbyDialogsTest, TheSystemMessageOpensWithItsTextAndATapClosesIt) {
  RoomConfirmSystemMsg& d = *lobby.confirmSystemMsg;
  EXPECT_FALSE(Shown(d));
  lobby.OpenSystemMsg(LocalePreserveKey::LACK_MILEAGE);
  EXPECT_TRUE(Shown(d));
  EXPECT_EQ(d.msgText->text(), "Offer more gems first");
  d.confirmBtn->onClick().Invoke();
  EXPECT_FALSE(Shown(d));
}

TEST_F(LobbyDialogsTest, TheRewardShowsTheVideosHeartsAndItsMessage) {
  RoomConfirmReward& d = *lobby.confirmReward;
  ASSERT_TRUE(d.itemObj && d.heartObj && d.goldObj && d.gemObj && d.msgObj);
  lobby.OpenReward(RewardInfo(0, 0, 30, "", LocalePreserveKey::ADS_REWARD_SUCCESS));
  EXPECT_TRUE(Shown(d));
  EXPECT_TRUE(d.heartObj->activeSelf());
  // One check for three icons: the reward holds only 30 hearts, so a single stray icon fails it.
  EXPECT_FALSE(d.itemObj->activeSelf() || d.goldObj->activeSelf() || d.gemObj->activeSelf());
  EXPECT_EQ(d.heartText->text(), "30");
  EXPECT_TRUE(d.msgObj->activeSelf());
  EXPECT_EQ(d.msgText->text(), "Thanks for watching");
}

TEST_F(LobbyDialogsTest, TheBackInputClosesTheNewestDialogFirst) {
  // A frame runs after each opening, so the overlay meets the system message before the reward and
  // their order is settled before back is pressed.
  lobby.UpdateAll();
  lobby.OpenSystemMsg(LocalePreserveKey::LACK_MILEAGE);
  lobby.UpdateAll();
  lobby.OpenReward(RewardInfo(0, 500, 0, "", LocalePreserveKey::NONE));
  lobby.UpdateAll();
  PressBack();
  EXPECT_FALSE(Shown(*lobby.confirmReward));
  EXPECT_TRUE(Shown(*lobby.confirmSystemMsg));
  PressBack();
  // The quit panel must still be closed here: a press that closes a dialog may not also offer to
  // quit.
  EXPECT_FALSE(Shown(*lobby.confirmSystemMsg));
  EXPECT_FALSE(Shown(*lobby.panelQuit));
  PressBack();
  EXPECT_TRUE(Shown(*lobby.panelQuit));
}

}  // namespace
}  // namespace lm
