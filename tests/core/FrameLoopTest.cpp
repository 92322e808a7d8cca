// The frame's guarded block, the on-screen log and the small rules of the app and view manager.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "core/App.h"
#include "core/DebugOverlay.h"
#include "core/Global.h"
#include "core/ViewMgr.h"
#include "engine/platform/DevLog.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"
#include "engine/scene/World.h"
#include "support/LogProbe.h"

namespace lm {
namespace {

// A world holding one on-screen log with its panel (hidden), text and reopen control.
class OverlayFixture : public ::testing::Test {
 protected:
  // The overlay's fields are wired by hand because no scene file is loaded here. The panel and the
  // button start inactive, so a test can see that a message is what shows them.
  OverlayFixture() {
    auto root = std::make_unique<SceneObject>("DebugOverlay");
    SceneObject& panel = root->CreateChild("pnl_log");
    panel.SetActive(false);
    Text& text = panel.CreateChild("txt_log").AddComponent<Text>();
    SceneObject& button = root->CreateChild("btn_log");
    button.SetActive(false);
    DebugOverlay& overlay = root->AddComponent<DebugOverlay>();
    overlay.m_logObj = &panel;
    overlay.m_logText = &text;
    overlay.m_logButton = &button;
    // Moving the unique_ptr hands over ownership but leaves the objects where they are, so the
    // pointers wired above stay valid as long as the world keeps this root.
    world.AddRoot(std::move(root));
  }
  DebugOverlay& overlay() { return *DebugOverlay::inst(); }

  // Declared before the world, so the probe is created first and is still there while the world is
  // torn down.
  test::LogProbe probe;
  World world;
};

// The three callbacks run in the order view, model, message inside one guarded block. A throw in
// the first skips the other two, is logged, and does not leave Global::Update.
TEST_F(OverlayFixture, AnExceptionInTheViewUpdateSkipsModelAndMessageForThatFrameOnly) {
  std::vector<std::string> calls;
  // Captured by reference, so the same frame lambda throws in the first run and succeeds in the
  // second.
  bool viewThrows = true;
  const auto frame = [&] {
    Global::Update(
        [&] {
          calls.push_back("view");
          if (viewThrows) throw std::runtime_error("panel lost its text");
        },
        [&] { calls.push_back("model"); }, [&] { calls.push_back("message"); });
  };
  frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"view"}));
  EXPECT_NE(overlay().log().find("std::runtime_error: panel lost its text\n"), std::string::npos);
  EXPECT_TRUE(probe.Contains("panel lost its text"));

  viewThrows = false;
  calls.clear();
  frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"view", "model", "message"}));
}

TEST_F(OverlayFixture, LogIsHiddenUntilAMessageAndEachMessageEndsWithOneLineBreak) {
  EXPECT_FALSE(overlay().m_logObj->activeSelf());
  DebugOverlay::Log("first");
  // An exception is logged as its type name, a colon and its message, with the line break added by
  // the log.
  DebugOverlay::Log(std::logic_error("second"));
  EXPECT_EQ(overlay().log(), "first\nstd::logic_error: second\n");
  EXPECT_EQ(overlay().m_logText->text(), overlay().log());
  EXPECT_TRUE(overlay().m_logObj->activeSelf());
  EXPECT_TRUE(overlay().m_logButton->activeSelf());  // the player can reopen it after closing
}

TEST_F(OverlayFixture, DeveloperLogErrorsReachTheLogOnceAndOtherLinesDoNot) {
  DevLog::Error("Template: cannot read Prefabs/Rug/rug_x.json");
  DevLog::Warning("a warning");
  DevLog::Info("an info line");
  DebugOverlay::LogError("Loader: step X failed");  // written to the developer log, not echoed back
  // Comparing the whole log catches a line written twice as well as a stray warning or info line.
  EXPECT_EQ(overlay().log(), "Template: cannot read Prefabs/Rug/rug_x.json\nLoader: step X failed\n");
}

TEST_F(OverlayFixture, TheTextShowsTheNewestLinesWhileTheLogKeepsAll) {
  for (std::size_t i = 0; i < DebugOverlay::kShownLines + 5; ++i) DebugOverlay::Log("line " + std::to_string(i));
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(overlay().log().rfind("line 0\n", 0), 0u);
  const std::string& shown = overlay().m_logText->text();
  EXPECT_EQ(shown.rfind("line 5\n", 0), 0u);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), static_cast<long>(DebugOverlay::kShownLines));
}

TEST(FrameRulesTest, MemoryIsCollectedInFramesThatAreMultiplesOfThirty) {
  const std::pair<long long, bool> cases[] = {{0, true}, {1, false}, {29, false}, {30, true}, {31, false}, {60, true}};
  for (const auto& [frame, collects] : cases) EXPECT_EQ(App::IsCollectFrame(frame), collects) << frame;
}

TEST(FrameRulesTest, OrthographicSizeIsHalfTheTruncatedLobbyHeight) {
  EXPECT_FLOAT_EQ(ViewMgr::OrthographicSizeFor(1280.0f), 640.0f);
  // 961.7 is cut to 961 before halving, which gives 480.5; halving first would give 480.85.
  EXPECT_FLOAT_EQ(ViewMgr::OrthographicSizeFor(961.7f), 480.5f);
}

// A view that was never set up refuses to start, stays on the loading screen, and the calls the
// rules and the frame loop make on it reach no screen.
TEST(FrameRulesTest, AViewNotSetUpRefusesToStartAndReachesNoScreen) {
  ViewMgr view;
  EXPECT_THROW(view.Start(), std::logic_error);
  EXPECT_EQ(view.viewState(), ViewMgr::ViewState::Loading);
  EXPECT_FALSE(view.IsLobbyOpened());
  EXPECT_FALSE(view.IsRoomOpened());
  // These four calls have no expectation of their own; they pass by returning without a throw or a
  // crash while no screen exists.
  view.Update();
  view.RefreshLobbyOverlay();
  view.RefreshRoomShortcut();
  view.RefreshRoomInvenAndShop();
  EXPECT_EQ(view.CurRoomCatId(), "");
  EXPECT_EQ(view.lobby(), nullptr);
}

}  // namespace
}  // namespace lm
