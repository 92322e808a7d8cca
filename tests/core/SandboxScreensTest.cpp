// The sandbox store's sheet and the sandbox video with the shipped files, sprites and fonts:
// every text shows whole in every language and every window size, and the film finds its art.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/ConstValue.h"
#include "data/Enums.h"
#include "engine/io/Resources.h"
#include "engine/platform/AssetFiles.h"
#include "engine/platform/SandboxAds.h"
#include "engine/platform/SandboxStore.h"
#include "engine/render/Engine.h"
#include "engine/sandbox/SandboxOverlay.h"
#include "engine/scene/LayoutPass.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"
#include "engine/scene/World.h"
#include "support/LogProbe.h"
#include "support/TextFit.h"

namespace lm {
namespace {

// One language of the run: type picks the font, while column is the name handed to the store and
// the overlay and used in misfit lines and picture names.
struct Language {
  LocaleType type;
  const char* column;
};
constexpr Language kLanguages[] = {{LocaleType::Korean, "korean"},
                                   {LocaleType::English, "english"},
                                   {LocaleType::Japanese, "japanese"},
                                   {LocaleType::T_Chinese, "t_chinese"},
                                   {LocaleType::S_Chinese, "s_chinese"}};
// Three windows share the 9:16 shape at different scales; 960x1280 is 3:4, so the canvas is also
// tried at a wider shape.
constexpr std::array<int, 2> kSheetWindows[] = {{540, 960}, {720, 1280}, {1080, 1920}, {960, 1280}};

// Keeps the controller the store hands over, which the test needs to look up products and start
// purchases. It stays null until initialization succeeds, and it is not owned here.
struct AllProducts : IStoreListener {
  void OnInitialized(IStoreController& c) override { controller = &c; }
  void OnInitializeFailed(InitializationFailureReason) override {}
  PurchaseProcessingResult ProcessPurchase(const PurchaseEvent&) override { return PurchaseProcessingResult::Complete; }
  void OnPurchaseFailed(const StoreProduct&, PurchaseFailureReason) override {}
  IStoreController* controller = nullptr;
};

const char* const kPacks[] = {"lindenmoor_gem_starter", "lindenmoor_gem_60", "lindenmoor_gem_330",
                              "lindenmoor_gem_700", "lindenmoor_gem_1500"};

class SandboxScreensTest : public ::testing::Test {
 protected:
  // The old root is saved in the initializer list, before the body points the assets at the source
  // tree. The lambdas below capture this and read language when called, so assigning that member
  // switches store, font and captions without rebuilding anything.
  SandboxScreensTest() : m_oldRoot(AssetFiles::Root()) {
    AssetFiles::SetRoot(LM_SOURCE_ASSETS);
    engine = std::make_unique<Engine>(EngineOptions{.headless = true});
    engine->resources().LoadFontFolder("Locale/Font");
    for (const char* folder : {"Atlas/Common", "Atlas/Character"}) engine->resources().LoadSpriteFolder(folder);
    store = std::make_unique<SandboxStore>(SandboxStore::Options{
        [] { return AssetFiles::ReadText(SandboxCatalogue::kResource); }, [this] { return language.column; }});
    ads = std::make_unique<SandboxAds>(SandboxAds::Options{[] { return AssetFiles::ReadText(SandboxVideo::kResource); }});
    overlay = std::make_unique<SandboxOverlay>(
        engine->world(), engine->input(), store.get(), ads.get(),
        SandboxOverlay::Look{[this](std::string_view name) { return engine->resources().FindSprite(name); },
                             [this] { return engine->resources().FindFont(ConstValue::localeFont().GetVal(language.type)); },
                             [this] { return language.column; }, [] { return "HeartBoy"; }});
    // The overlay has no loop of its own here: it notices a started or cancelled purchase, or a
    // film, only when RunFrame calls this hook.
    engine->SetUpdateHook([this] { overlay->Update(); });
    std::vector<CatalogueProduct> catalogue;
    for (const char* id : kPacks) catalogue.push_back({id, {}});
    store->Initialize(listener, catalogue);
    // No frame runs before the test body, so the store is polled by hand for its answer to reach
    // the listener; the test starts by asserting that the controller has arrived.
    store->Poll();
    ads->Initialize("1", true);
  }
  ~SandboxScreensTest() override { AssetFiles::SetRoot(m_oldRoot); }

  // Every text of the root that would be cut, laid out at each window size.
  std::vector<std::string> Misfits(const char* root) {
    std::vector<std::string> out;
    for (const auto& [w, h] : kSheetWindows) {
      // Only the layout pass is run for each size, with no frame between, so the same screen state
      // is measured in all four windows.
      engine->layout().Run(engine->world(), {static_cast<float>(w), static_cast<float>(h)});
      for (Text* text : engine->world().FindRoot(root)->GetComponentAll<Text>()) {
        // Texts under a switched-off object are not on screen, and their strings may be left over
        // from another state.
        if (!text->sceneObject()->activeInHierarchy()) continue;
        std::string why = test::Misfit(fonts, *text);
        // A line reads like "english 540x960 <object name>: <reason>", enough to find the text
        // without rerunning the test.
        if (!why.empty()) out.push_back(std::string(language.column) + " " + std::to_string(w) + "x" + std::to_string(h) + " " + text->sceneObject()->name() + ": " + why);
      }
    }
    return out;
  }
  // Saves the screen when LM_SANDBOX_SCREENS names a folder (to look at the screens by eye).
  void Picture(const std::string& name) {
    if (const char* dir = std::getenv("LM_SANDBOX_SCREENS")) {
      // With the folder set to /tmp/shots, the English sheet becomes /tmp/shots/sheet-english.png.
      engine->SaveScreenshot(std::string(dir) + "/" + name + "-" + language.column + ".png");
    }
  }

  std::filesystem::path m_oldRoot;
  // Members are destroyed in reverse order, so the overlay goes before the ads, the store and the
  // engine it was given pointers and references to. Keep it declared after them.
  std::unique_ptr<Engine> engine;
  std::unique_ptr<SandboxStore> store;
  std::unique_ptr<SandboxAds> ads;
  std::unique_ptr<SandboxOverlay> overlay;
  AllProducts listener;
  FontCache fonts;
  // English is only the starting value; the test overwrites it for each language.
  Language language = kLanguages[1];
};

TEST_F(SandboxScreensTest, EverySheetAndTheFilmShowTheirTextsWholeInEveryLanguage) {
  test::LogProbe log;
  ASSERT_NE(listener.controller, nullptr);
  std::vector<std::string> misfits;
  double now = 0;
  for (const Language& l : kLanguages) {
    language = l;
    for (const char* id : kPacks) {
      const StoreProduct* product = listener.controller->WithId(id);
      ASSERT_NE(product, nullptr) << id;
      listener.controller->InitiatePurchase(*product);
      // The purchase is only pending until a frame lets the overlay build its sheet; measuring
      // before this would look at the previous state.
      engine->RunFrame();
      for (std::string& m : Misfits(SandboxStoreSheet::kRoot)) misfits.push_back(std::move(m));
      if (std::string(id) == kPacks[2]) Picture("sheet");
      // Each purchase is cancelled and a frame run before the next, so every pack starts with no
      // sheet open.
      store->Cancel();
      engine->RunFrame();
    }
    // Each language's film gets its own stretch of time: the first starts at 100, the second at
    // 200.
    now += 100;
    ads->Poll(now);
    ads->Show("rewardedVideo", [](ShowResult) {});
    ads->Poll(now + 4.2);  // the paper has landed and the caption shows
    engine->RunFrame();
    // Misfits dereferences the root it finds, so a film that did not open has to stop the test
    // here, with the log as the explanation.
    ASSERT_TRUE(engine->world().FindRoot(SandboxFilm::kRoot)) << ::testing::PrintToString(log.lines);
    for (std::string& m : Misfits(SandboxFilm::kRoot)) misfits.push_back(std::move(m));
    Picture("film");
    ads->Skip();
    ads->Poll(now + 4);
    engine->RunFrame();
  }
  // Checked once at the end, so one run lists the misfits of every language instead of stopping at
  // the first.
  EXPECT_TRUE(misfits.empty()) << ::testing::PrintToString(misfits);
}

}  // namespace
}  // namespace lm
