// The sandbox store's sheet and the sandbox video drawn above a game canvas: they take the taps
// and the back input while shown, and their controls answer the services.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/platform/SandboxAds.h"
#include "engine/platform/SandboxStore.h"
#include "engine/render/Engine.h"
#include "engine/render/RenderStats.h"
#include "engine/sandbox/SandboxOverlay.h"
#include "engine/scene/Button.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Text.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "support/LogProbe.h"
#include "support/RecordingStoreListener.h"

namespace lm {
namespace {

// The "japanese" entry exists for the cancel button alone. With language set to "japanese", the
// product name has to come out in English, which lets one sheet show both the translated case and
// the fallback.
constexpr const char* kCatalogue = R"({
  "sheet": {"title": {"english": "Test store"}, "notice": {"english": "Charges nothing"},
            "buy": {"english": "Buy"}, "cancel": {"english": "Cancel", "japanese": "キャンセル"}},
  "products": [{"id": "gem_60", "name": {"english": "60 gems"}, "price": {"english": "$0.99"}}]})";

constexpr const char* kVideo = R"({"seconds": 5,
  "texts": {"caption": {"english": "Delivery!"}, "skip": {"english": "Skip"}, "notice": {"english": "Test"}},
  "sprites": {"background": "bg", "roof": "roof", "storey": "storey", "ground": "ground"},
  "newsboys": {"GemBoy": "gemboy", "GoldBoy": "goldboy"}})";

using Listener = test::RecordingStoreListener;

class SandboxOverlayTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so the strings and the sprite list exist before the
  // store, the ads and the overlay whose callbacks read them. The callbacks capture this and look
  // at the members when called, so a test can change language or missing after construction.
  SandboxOverlayTest()
      : engine(EngineOptions{.headless = true}),
        store(SandboxStore::Options{[] { return std::optional<std::string>(kCatalogue); }, [this] { return language; }}),
        ads(SandboxAds::Options{[] { return std::optional<std::string>(kVideo); }}),
        overlay(engine.world(), engine.input(), &store, &ads,
                {[this](std::string_view name) -> const Sprite* {
                   if (name == missing) return nullptr;
                   // A deque keeps its elements where they are when it grows at the end, so the
                   // pointers handed to the overlay stay valid. A vector could move the sprites
                   // and leave the overlay with dangling pointers.
                   return &sprites.emplace_back(std::string(name), "Atlas/" + std::string(name), Vec2{64, 64},
                                                 std::shared_ptr<SDL_Surface>());
                 },
                 [] { return nullptr; }, [this] { return language; }, [this] { return newsboy; }}) {
    // The game: one full-screen button that counts its taps, and its back handling.
    SceneObject& game = engine.world().CreateRoot("Game");
    // The game canvas sorts at 5; an overlay that failed to come out above it would leave the
    // game's button hittable and break the covering check.
    game.AddComponent<Canvas>().SetSortingOrder(5);
    SceneObject& button = game.CreateChild("btn_everywhere");
    // Anchors at opposite corners with a zero size delta make the button as large as its canvas,
    // so a tap anywhere that the overlay lets through would raise gameTaps.
    button.rectTransform().SetAnchors({0, 0}, {1, 1});
    button.rectTransform().SetSizeDelta({0, 0});
    button.AddComponent<Image>();
    button.AddComponent<Button>().onClick().AddListener([this] { ++gameTaps; });
    engine.SetUpdateHook([this] {
      // The game's check comes before overlay.Update(), so it sees whether the overlay covered the
      // game when the back input arrived, not what is left after the overlay has handled that same
      // input.
      if (engine.input().backPressed() && !overlay.covering()) ++gameBacks;
      overlay.Update();
      // Polled after the overlay's update, so an answer given by a control in this frame can reach
      // the listener in the same frame.
      store.Poll();
      ads.Poll(Time::time());
    });
    store.Initialize(listener, {{"gem_60", {}}});
    ads.Initialize("1", true);
    // Runs the hook once, so both services have been polled before a test body starts.
    engine.RunFrame();
  }

  // Aims at the point CheckHittable() returns, then presses and releases within one frame. A
  // covered or hidden target fails here with the reason. A failed ASSERT leaves this helper but
  // not the test that called it.
  void Tap(const std::string& path) {
    SceneObject* o = engine.world().FindPath(path);
    ASSERT_NE(o, nullptr) << path;
    InputSystem::HitCheck hit = engine.input().CheckHittable(*o);
    ASSERT_TRUE(hit.hittable) << path << ": " << hit.reason;
    engine.RunFrame([&] {
      engine.input().PointerDown(hit.point);
      engine.input().PointerUp(hit.point);
    });
  }
  void Back() {
    engine.RunFrame([&] { engine.input().Back(); });
  }
  // Needs a controller already handed to the listener and gem_60 among its products, since both
  // are dereferenced. The frame afterwards lets the overlay notice the purchase and show the
  // sheet.
  void OpenSheet() {
    listener.controller->InitiatePurchase(*listener.controller->WithId("gem_60"));
    engine.RunFrame();
  }
  const Text* TextAt(const std::string& path) {
    SceneObject* o = engine.world().FindPath(path);
    return o ? o->GetComponent<Text>() : nullptr;
  }
  // FindRoot() also returns inactive roots, so a sheet that was built and then hidden counts as
  // not shown, just like one that was never built.
  bool Shown(const char* root) {
    SceneObject* o = engine.world().FindRoot(root);
    return o && o->activeSelf();
  }
  void ShowVideo() {
    ads.Show("rewardedVideo", [this](ShowResult r) { results.push_back(r); });
    engine.RunFrame();
  }

  Engine engine;
  std::deque<Sprite> sprites;
  std::string missing;
  std::string language = "english";
  // A key of "newsboys" in kVideo: "GoldBoy" leads to the sprite "goldboy".
  std::string newsboy = "GoldBoy";
  SandboxStore store;
  SandboxAds ads;
  SandboxOverlay overlay;
  Listener listener;
  std::vector<ShowResult> results;
  int gameTaps = 0;
  int gameBacks = 0;
};

TEST_F(SandboxOverlayTest, TheSheetCoversTheGameAndItsButtonsAnswerThePurchase) {
  Tap("Game/btn_everywhere");
  EXPECT_EQ(gameTaps, 1);
  language = "japanese";
  OpenSheet();
  ASSERT_TRUE(Shown("SandboxStoreSheet"));
  EXPECT_EQ(TextAt("SandboxStoreSheet/pnl_sheet/txt_product")->text(), "60 gems");
  EXPECT_EQ(TextAt("SandboxStoreSheet/pnl_sheet/txt_price")->text(), "$0.99");
  EXPECT_EQ(TextAt("SandboxStoreSheet/pnl_sheet/btn_cancel/Text")->text(), "キャンセル");
  EXPECT_FALSE(engine.input().CheckHittable(*engine.world().FindPath("Game/btn_everywhere")).hittable);

  Tap("SandboxStoreSheet/pnl_sheet/btn_buy");
  EXPECT_EQ(listener.calls, std::vector<std::string>{"purchase gem_60"});
  // The listener already has its answer; the sheet is given one more frame to disappear.
  engine.RunFrame();
  EXPECT_FALSE(Shown("SandboxStoreSheet"));

  OpenSheet();
  Tap("SandboxStoreSheet/pnl_sheet/btn_cancel");
  OpenSheet();
  Back();
  EXPECT_EQ(listener.calls,
            (std::vector<std::string>{"purchase gem_60", "failed gem_60 cancelled", "failed gem_60 cancelled"}));
  EXPECT_EQ(gameTaps, 1);
  EXPECT_EQ(gameBacks, 0);  // the back input cancelled the purchase and nothing else
  engine.RunFrame();
  EXPECT_FALSE(Shown("SandboxStoreSheet"));
  Back();
  EXPECT_EQ(gameBacks, 1);
}

TEST_F(SandboxOverlayTest, TheVideoCountsDownToItsEndOrIsSkippedByItsControlOrTheBackInput) {
  engine.EnableOffscreenFrames();
  ShowVideo();
  ASSERT_TRUE(Shown("SandboxVideo"));
  EXPECT_EQ(TextAt("SandboxVideo/pnl_countdown/txt_countdown")->text(), "5");
  SceneObject* boy = engine.world().FindPath("SandboxVideo/pnl_film/img_newsboy");
  ASSERT_NE(boy, nullptr);
  EXPECT_EQ(boy->GetComponent<Image>()->sprite()->name(), "goldboy");
  const Vec2 start = boy->rectTransform().anchoredPosition();
  const std::uint64_t drawn = engine.renderStats()->framesDrawn;
  // At 60 frames a second this is just over one second, so the countdown goes from 5 to 4. The 240
  // frames further down bring the total to 301, just past the video's five seconds.
  engine.RunFrames(61);
  EXPECT_EQ(engine.renderStats()->framesDrawn, drawn + 61);  // the film moves every frame
  EXPECT_EQ(TextAt("SandboxVideo/pnl_countdown/txt_countdown")->text(), "4");
  EXPECT_NE(boy->rectTransform().anchoredPosition().x, start.x);  // the newsboy walks
  engine.RunFrames(4 * 60);
  EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Finished});
  engine.RunFrame();
  EXPECT_FALSE(Shown("SandboxVideo"));

  engine.RunFrames(2 * 60 + 1);  // the next video is ready after the cool-down
  ASSERT_TRUE(ads.IsReady());
  ShowVideo();
  Tap("SandboxVideo/btn_skip");
  engine.RunFrames(2 * 60 + 1);
  ShowVideo();
  Back();
  EXPECT_EQ(results, (std::vector<ShowResult>{ShowResult::Finished, ShowResult::Skipped, ShowResult::Skipped}));
  // The back input skipped the second of these videos while the overlay was covering, so the hook
  // did not count it for the game.
  EXPECT_EQ(gameBacks, 0);
  EXPECT_EQ(gameTaps, 0);
}

TEST_F(SandboxOverlayTest, AVideoWhoseArtIsMissingFailsAndShowsNothing) {
  test::LogProbe log;
  // Set before the video starts, so the lookup for the newsboy's sprite returns null while the
  // other sprites are still found.
  missing = "goldboy";
  ShowVideo();
  engine.RunFrame();
  EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Failed});
  EXPECT_FALSE(Shown("SandboxVideo"));
  EXPECT_TRUE(log.Contains("sprite \"goldboy\" is missing"));
}

}  // namespace
}  // namespace lm
