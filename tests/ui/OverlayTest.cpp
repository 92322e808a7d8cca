// The back-button stack of the overlays and the tutorial markers.

#include <gtest/gtest.h>

#include "engine/scene/Button.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Toggle.h"
#include "engine/scene/World.h"
#include "state/AccountInfo.h"
#include "state/ConfigInfo.h"
#include "ui/BackButton.h"
#include "ui/BaseOverlay.h"
#include "ui/ExtensionOfSceneObject.h"
#include "ui/TutorialMarker.h"
#include "ui/UiServices.h"

namespace lm {
namespace {

// Drives an overlay frame by frame over a small scene built in code and checks which popup a back
// press closes, with a separate check of when a tutorial marker shows. The fixture creates three
// hidden popups, then binds and starts the overlay. Tests show popups by activating their objects
// and run Frame, which sets the back flag and performs one update. They then look at the stack,
// the active flags, the quit counter or the recorded toggle values.
class ProbeOverlay : public BaseOverlay {
 public:
  int quitOffers = 0;
  void OnClickQuit() override { ++quitOffers; }
};

class OverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneObject& root = world.CreateRoot("Overlay");
    popA = &AddPopup(root, "popA");
    popB = &AddPopup(root, "popB");
    SceneObject& tog = root.CreateChild("popT");
    tog.AddComponent<Toggle>().SetIsOnWithoutNotify(true);
    tog.AddComponent<BackButton>();
    tog.GetComponent<Toggle>()->onValueChanged().AddListener([this](bool v) { toggleValues.push_back(v); });
    tog.SetActive(false);
    popT = &tog;
    ExtensionOfSceneObject::SetWorld(&world);
    // Reading the flag also clears it, so one press is delivered once even if it is read twice in
    // a frame.
    UiServices::Get().backPressed = [this] { return std::exchange(back, false); };
    overlay.ResetAll("Overlay");
    overlay.InitAll();
  }
  // Both settings are global and point into this fixture, so they are cleared before its members
  // are destroyed.
  void TearDown() override {
    UiServices::Get().backPressed = nullptr;
    ExtensionOfSceneObject::SetWorld(nullptr);
  }
  // A pop-up whose button hides it, with a back button.
  SceneObject& AddPopup(SceneObject& parent, const std::string& name) {
    SceneObject& p = parent.CreateChild(name);
    p.AddComponent<Button>().onClick().AddListener([&p] { p.SetActive(false); });
    p.AddComponent<BackButton>();
    p.SetActive(false);
    return p;
  }
  void Frame(bool pressBack = false) {
    back = pressBack;
    overlay.UpdateAll();
  }

  World world;
  ProbeOverlay overlay;
  SceneObject* popA = nullptr;
  SceneObject* popB = nullptr;
  SceneObject* popT = nullptr;
  std::vector<bool> toggleValues;
  bool back = false;
};

TEST_F(OverlayTest, BackClosesTheNewestPopupFirstThenOffersToQuit) {
  popA->SetActive(true);
  Frame();
  // A frame between the two activations makes B the newer entry by time, not by tree order.
  popB->SetActive(true);
  Frame();
  EXPECT_EQ(overlay.backButtonStack().size(), 2u);
  Frame(true);
  EXPECT_FALSE(popB->activeSelf());
  EXPECT_TRUE(popA->activeSelf());
  Frame(true);
  EXPECT_FALSE(popA->activeSelf());
  EXPECT_EQ(overlay.quitOffers, 0);
  Frame(true);
  EXPECT_EQ(overlay.quitOffers, 1);
  Frame(true);
  EXPECT_EQ(overlay.quitOffers, 2);
}

TEST_F(OverlayTest, APopupClosedByOtherMeansLeavesTheStack) {
  popA->SetActive(true);
  popB->SetActive(true);
  Frame();  // both shown in one frame: B is later in pre-order, so on top
  popB->SetActive(false);
  // This frame has no press: the overlay notices by itself that B is hidden, so the next press
  // reaches A.
  Frame();
  EXPECT_EQ(overlay.backButtonStack().size(), 1u);
  Frame(true);
  EXPECT_FALSE(popA->activeSelf());
}

TEST_F(OverlayTest, ToggleBackButtonCallsListenersWithFalseAndKeepsItsState) {
  popT->SetActive(true);
  Frame();
  Frame(true);
  // The toggle was on and stays on, yet its listener received false. Nothing in that listener
  // hides the popup.
  EXPECT_EQ(toggleValues, (std::vector<bool>{false}));
  EXPECT_TRUE(popT->GetComponent<Toggle>()->isOn());
  // Still shown, so it is seen as newly shown and pushed again.
  Frame();
  EXPECT_EQ(overlay.backButtonStack().size(), 1u);
}

TEST(TutorialMarkerTest, HiddenOnceClearedOrWhenSkipped) {
  World world;
  SceneObject& marker = world.CreateRoot("tuto_feed");
  AccountInfo& account = AccountInfo::Util::Load();
  ConfigInfo& config = ConfigInfo::Util::Load();
  account.hall.tutorialClearz.clear();
  config.skipTutorial = false;
  TutorialMarker::Refresh(marker);
  EXPECT_TRUE(marker.activeSelf());
  // The entry matches the marker object's own name. Refresh receives only the marker, so it sees
  // these edits through the loaded objects.
  account.hall.tutorialClearz.push_back("tuto_feed");
  TutorialMarker::Refresh(marker);
  EXPECT_FALSE(marker.activeSelf());
  account.hall.tutorialClearz.clear();
  config.skipTutorial = true;
  TutorialMarker::Refresh(marker);
  EXPECT_FALSE(marker.activeSelf());
  config.skipTutorial = false;
}

}  // namespace
}  // namespace lm
