// Booting the real game headless: the order of the loading steps, the gauge, the handover, the
// recovery from a damaged saved account, and content that cannot be read.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/App.h"
#include "core/BootRun.h"
#include "core/DebugOverlay.h"
#include "core/Global.h"
#include "core/Loader.h"
#include "core/LoadingCanvas.h"
#include "core/ViewMgr.h"
#include "engine/platform/PrefsStore.h"
#include "engine/render/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "lobby/LobbyOverlay.h"
#include "state/AccountInfo.h"
#include "support/LogProbe.h"

namespace lm {
namespace {

using test::BootRun;
using test::ShownLog;
using test::TempAssets;

std::vector<std::string> StepNames() {
  std::vector<std::string> names;
  for (const auto& t : Loader::inst()->stepTimings()) names.push_back(t.name);
  return names;
}

TEST(BootTest, ShippedContentRunsEveryStepInOrderWalksTheGaugeAndOpensTheLobby) {
  test::LogProbe quiet;
  BootRun run;
  LoadingCanvas* canvas = nullptr;
  double stepsEnd = -1, gaugeFull = -1, hidden = -1;
  for (int frame = 0; frame < 600 && hidden < 0; ++frame) {
    run.game().RunFrame();
    Loader* loader = Loader::inst();
    ASSERT_NE(loader, nullptr);
    if (!canvas) canvas = run.game().engine().world().FindRoot("LoadingCanvas")->GetComponent<LoadingCanvas>();
    if (loader->phase() == Loader::Phase::Steps) {
      EXPECT_EQ(canvas->guage(), 0.0f) << "frame " << frame;
    }
    if (stepsEnd < 0 && loader->phase() != Loader::Phase::Steps) stepsEnd = Time::time();
    if (gaugeFull < 0 && canvas->guage() == 1.0f) gaugeFull = Time::time();
    if (!canvas->sceneObject()->activeSelf()) hidden = Time::time();
  }
  EXPECT_EQ(StepNames(), (std::vector<std::string>{
                             "PlayStoreVersionCheck", "LoadingData", "LoadingAtlas Atlas/Furniture",
                             "LoadingAtlas Atlas/Character", "LoadingAtlas Atlas/Use", "LoadingAtlas Atlas/Common",
                             "LoadingPrefab Prefabs/def", "LoadingPrefab Prefabs/Cat", "LoadingScene Lobby",
                             "LoadingScene Room", "LoadingPrefab Prefabs/Wallpaper", "LoadingPrefab Prefabs/Floortile",
                             "LoadingPrefab Prefabs/Rug", "LoadingPrefab Prefabs/Picture", "LoadingPrefab Prefabs/Window",
                             "LoadingPrefab Prefabs/Cattower", "LoadingPrefab Prefabs/Table", "LoadingPrefab Prefabs/Chair",
                             "LoadingPrefab Prefabs/Catbed", "LoadingPrefab Prefabs/Floordeco",
                             "LoadingPrefab Prefabs/Cattoilet", "LoadingPrefab Prefabs/Feedbowl",
                             "LoadingFont Locale/Font", "Global.Init"}));
  // The walk takes three seconds after the last step; the screen gives way one frame later.
  EXPECT_NEAR(gaugeFull - stepsEnd, 3.0, 1.5 / 60);
  EXPECT_NEAR(hidden - gaugeFull, 1.0 / 60, 1e-9);
  ASSERT_TRUE(Global::hasView());
  EXPECT_TRUE(Global::view().IsLobbyOpened());
  EXPECT_TRUE(Loader::inst()->GetRootObject<LobbyOverlay>().sceneObject()->activeSelf());
  EXPECT_TRUE(run.game().engine().world().FindRoot("Boot")->GetComponent<App>()->enabled());
  EXPECT_TRUE(Global::account().inCreated);
  EXPECT_EQ(ShownLog(), "") << "the shipped content boots without a reported problem";
}

TEST(BootTest, ADamagedSavedAccountIsKeptAsideAndANewAccountReachesTheLobby) {
  test::LogProbe quiet;
  test::TempDir data;
  const std::string damaged = R"({"inCreated":true,"money":{"m_gold":"lots")";
  {
    auto store = PrefsStore::OpenFile(data.path() / PrefsStore::kFileName);
    store->SetString("Account", damaged);
    ASSERT_TRUE(store->Flush());
  }
  BootRun run(TempAssets::Shipped(), data.path());
  ASSERT_TRUE(run.BootToEnd());
  ASSERT_TRUE(Global::hasView());
  EXPECT_TRUE(Global::view().IsLobbyOpened());
  EXPECT_TRUE(Global::account().inCreated);
  const PrefsStore& store = PrefsStore::Current();
  const std::vector<std::string> kept = store.Keys("Account.damaged.");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(store.GetString(kept.front()), damaged);
  EXPECT_NE(store.GetString("Account"), damaged);
  EXPECT_TRUE(quiet.Contains("a new account replaces it"));
}

// A save that reads well but cannot be set up with these tables (here an office short of a job
// and a job table that can draw none) is kept aside before the new account replaces it, so
// nothing of the player's is lost when the tables are to blame.
TEST(BootTest, ASaveThatCannotBeSetUpIsKeptAsideBeforeItIsReplaced) {
  test::LogProbe quiet;
  test::TempDir data;
  const std::string saved = R"({"inCreated":true,"hall":{"playerName":"Robin"},"office":{"jobz":[{"id":1}]}})";
  {
    auto store = PrefsStore::OpenFile(data.path() / PrefsStore::kFileName);
    store->SetString("Account", saved);
    ASSERT_TRUE(store->Flush());
  }
  TempAssets assets;
  std::string jobs = TempAssets::ReadShipped("Data/Job.json");
  for (std::size_t at = 0; (at = jobs.find("\"appearPower\": ", at)) != std::string::npos;) {
    at += 15;
    jobs.replace(at, jobs.find_first_of(",}", at) - at, "0");
  }
  assets.Write("Data/Job.json", jobs);
  BootRun run(assets.path(), data.path());
  ASSERT_TRUE(run.BootToEnd());
  EXPECT_NE(ShownLog().find("No job can be drawn"), std::string::npos) << ShownLog();
  const PrefsStore& store = PrefsStore::Current();
  const std::vector<std::string> kept = store.Keys("Account.unusable.");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(store.GetString(kept.front()), saved);
  EXPECT_TRUE(quiet.Contains(kept.front()));
}

TEST(BootTest, AFailingStepIsReportedAndSkippedAndBadFilesAreNamed) {
  test::LogProbe quiet;
  TempAssets assets;
  // A second font under a name already loaded ends the font step.
  assets.Write("Locale/Font/ZZ_Again.json", TempAssets::ReadShipped("Locale/Font/NotoSansCJKkr-Black.json"));
  // A template that is not JSON is left out with its file named.
  assets.Write("Prefabs/Rug/rug_zz_broken.json", "{ not json");
  // An editor-only root of the lobby scene is dropped at load.
  std::string lobby = TempAssets::ReadShipped("Scenes/Lobby.json");
  lobby.insert(lobby.find('[') + 1, R"({"name": "EditorGrid", "tag": "EditorOnly"},)");
  assets.Write("Scenes/Lobby.json", lobby);

  BootRun run(assets.path());
  ASSERT_TRUE(run.BootToEnd());
  ASSERT_TRUE(Global::hasView());
  EXPECT_TRUE(Global::view().IsLobbyOpened());
  const std::string log = ShownLog();
  EXPECT_NE(log.find("Loader: step LoadingFont Locale/Font failed"), std::string::npos) << log;
  EXPECT_NE(log.find("NotoSansCJKkr-Black"), std::string::npos) << log;
  EXPECT_NE(log.find("Prefabs/Rug/rug_zz_broken.json"), std::string::npos) << log;
  EXPECT_TRUE(quiet.Contains("Loader: step LoadingFont Locale/Font failed"));
  EXPECT_EQ(run.game().engine().world().FindRoot("EditorGrid"), nullptr);
  EXPECT_NE(Loader::inst()->GetFont("BMJUA"), nullptr);
  EXPECT_EQ(Loader::inst()->GetPrefab("rug_zz_broken"), nullptr);
}

TEST(BootTest, AnUnreadableTableEndsGlobalInitWithTheFileNamedAndNothingCrashes) {
  test::LogProbe quiet;
  TempAssets assets;
  assets.Write("Data/NpcSpeak.json", R"({"stockz": [ {"id": "seven"} ]})");
  BootRun run(assets.path());
  ASSERT_TRUE(run.BootToEnd());
  run.game().RunFrame();
  const std::string log = ShownLog();
  EXPECT_NE(log.find("Data/NpcSpeak.json could not be read"), std::string::npos) << log;
  EXPECT_NE(log.find("stockz[0].id"), std::string::npos) << log;  // the reason
  EXPECT_NE(log.find("Loader: step Global.Init failed"), std::string::npos) << log;
  EXPECT_NE(log.find("the game cannot start"), std::string::npos) << log;
  EXPECT_FALSE(Global::hasView());
  // The game loop stays off, so the log does not fill up frame after frame.
  EXPECT_FALSE(run.game().engine().world().FindRoot("Boot")->GetComponent<App>()->enabled());
}

TEST(BootTest, RestartReloadsTheStartSceneAndBootsAgainInTheSameProcess) {
  test::LogProbe quiet;
  BootRun run;
  ASSERT_TRUE(run.BootToEnd());
  const ViewMgr* firstView = &Global::view();
  Loader::Restart();
  run.game().RunFrame();  // the old scene goes at the end of this frame
  ASSERT_TRUE(run.BootToEnd());
  EXPECT_EQ(Loader::inst()->stepTimings().size(), 24u);
  EXPECT_NE(&Global::view(), firstView);
  EXPECT_TRUE(Global::view().IsLobbyOpened());
  EXPECT_EQ(ShownLog(), "");
  const World& world = run.game().engine().world();
  EXPECT_EQ(std::count_if(world.roots().begin(), world.roots().end(),
                          [](const auto& r) { return r->name() == "LobbyOverlay"; }),
            1);
}

}  // namespace
}  // namespace lm
