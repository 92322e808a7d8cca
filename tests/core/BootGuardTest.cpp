// Nothing in a save, a scene or a component can stop the boot: a saved language the game does
// not know, a component that throws while it wakes, a scene file that cannot be read, and an
// exception that escapes the command-line run.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "core/BootRun.h"
#include "core/App.h"
#include "core/DebugOverlay.h"
#include "core/Global.h"
#include "state/ConfigInfo.h"
#include "core/Loader.h"
#include "core/LoadingCanvas.h"
#include "core/ViewMgr.h"
#include "engine/render/Engine.h"
#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/World.h"
#include "lobby/LobbyOverlay.h"
#include "engine/platform/PrefsStore.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ComponentRegistry.h"
#include "support/LogProbe.h"
#include "support/TempDir.h"

namespace lm {
namespace {

using test::BootRun;
using test::ShownLog;
using test::TempAssets;

// A component whose Awake always throws: the failure a scene file can bring in.
class ThrowsInAwake final : public ComponentOf<ThrowsInAwake, Behaviour> {
 public:
  static constexpr std::string_view kKind = "ThrowsInAwake";

 protected:
  void Awake() override { throw std::runtime_error("ThrowsInAwake woke up"); }
};

void RegisterThrowsInAwake() {
  ComponentRegistry& kinds = ComponentRegistry::Default();
  if (!kinds.Find(ThrowsInAwake::kKind)) kinds.Register<ThrowsInAwake>();
}

// `scene` with one more root, a bare object carrying `component`.
std::string WithExtraRoot(std::string_view scene, std::string_view component) {
  std::string text = TempAssets::ReadShipped("Scenes/" + std::string(scene) + ".json");
  const std::string root = R"({"name": "Extra", "components": [{"kind": ")" + std::string(component) + R"("}]},)";
  text.insert(text.find('[') + 1, root);
  return text;
}

TEST(BootGuardTest, ASavedLanguageOutsideTheListStillBootsToTheLobby) {
  test::LogProbe quiet;
  test::TempDir data;
  {
    auto store = PrefsStore::OpenFile(data.path() / PrefsStore::kFileName);
    store->SetString("Config", R"({"localeType":9,"useBgm":true,"useSfx":true})");
    ASSERT_TRUE(store->Flush());
  }
  {
    BootRun run(TempAssets::Shipped(), data.path());
    ASSERT_TRUE(run.BootToEnd());
    for (int i = 0; i < 3; ++i) run.game().RunFrame();
    ASSERT_TRUE(Global::hasView()) << ShownLog();
    EXPECT_TRUE(Global::view().IsLobbyOpened()) << ShownLog();
    EXPECT_TRUE(Loader::inst()->GetRootObject<LobbyOverlay>().sceneObject()->activeSelf());
    EXPECT_NE(static_cast<int>(Global::config().localeType), 9);
  }
  // The damaged settings text is kept aside, not lost.
  auto store = PrefsStore::OpenFile(data.path() / PrefsStore::kFileName);
  EXPECT_EQ(store->Keys("Config.damaged.").size(), 1u);
}

// Settings that hold a language without a title in memory (nothing read from a save can) still
// show the default title and the boot goes on.
TEST(BootGuardTest, ALanguageWithoutATitleShowsTheDefaultTitle) {
  test::LogProbe quiet;
  BootRun run;
  Global::config().localeType = static_cast<LocaleType>(9);
  run.game().RunFrame();
  const SceneObject* canvas = run.game().engine().world().FindRoot("LoadingCanvas");
  ASSERT_NE(canvas, nullptr);
  const Image* title = canvas->GetComponent<LoadingCanvas>()->m_title;
  ASSERT_NE(title, nullptr);
  ASSERT_NE(title->sprite(), nullptr);
  EXPECT_EQ(title->sprite()->name(), "load_en");
  EXPECT_TRUE(quiet.Contains("LoadingCanvas: no title for the saved language"));
  ASSERT_TRUE(run.BootToEnd());
  for (int i = 0; i < 3; ++i) run.game().RunFrame();
  ASSERT_TRUE(Global::hasView()) << ShownLog();
  const bool lobbyShown = Loader::inst()->GetRootObject<LobbyOverlay>().sceneObject()->activeSelf();
  EXPECT_EQ(Global::view().IsLobbyOpened(), lobbyShown) << ShownLog();
  Global::config().localeType = LocaleType::English;
}

// A data folder whose saves cannot be kept is found before the on-screen log exists; the
// player still reads it there once the log is up, and the game goes on in memory.
TEST(BootGuardTest, AStoreThatCannotKeepSavesIsShownOnTheLogAndTheLobbyOpens) {
  const struct {
    const char* what;
    const char* expected;
    void (*make)(const std::filesystem::path& data);
  } cases[] = {
      {"a damaged store file", "file is not a database",
       [](const std::filesystem::path& data) {
         std::filesystem::create_directories(data);
         std::ofstream(data / PrefsStore::kFileName) << std::string(4096, 'x');
       }},
      {"a file where the data folder goes", "Saves and settings are kept in memory only",
       [](const std::filesystem::path& data) { std::ofstream(data) << "not a folder"; }},
  };
  for (const auto& c : cases) {
    test::LogProbe quiet;
    test::TempDir dir;
    const std::filesystem::path data = dir.path() / "data";
    c.make(data);
    BootRun run(TempAssets::Shipped(), data);
    ASSERT_TRUE(run.BootToEnd()) << c.what;
    for (int i = 0; i < 3; ++i) run.game().RunFrame();
    EXPECT_NE(ShownLog().find(c.expected), std::string::npos) << c.what << ": " << ShownLog();
    ASSERT_TRUE(Global::hasView()) << c.what;
    EXPECT_TRUE(Global::view().IsLobbyOpened()) << c.what;
  }
}

TEST(BootGuardTest, AComponentThatThrowsWhileWakingIsLoggedAndTheBootGoesOn) {
  test::LogProbe quiet;
  RegisterThrowsInAwake();
  TempAssets assets;
  assets.Write("Scenes/Loading.json", WithExtraRoot("Loading", "ThrowsInAwake"));
  assets.Write("Scenes/Lobby.json", WithExtraRoot("Lobby", "ThrowsInAwake"));
  BootRun run(assets.path());
  ASSERT_TRUE(run.BootToEnd());
  ASSERT_TRUE(Global::hasView()) << ShownLog();
  EXPECT_TRUE(Global::view().IsLobbyOpened());
  EXPECT_NE(ShownLog().find("ThrowsInAwake woke up"), std::string::npos) << ShownLog();
  EXPECT_TRUE(quiet.Contains("ThrowsInAwake woke up"));
}

TEST(BootGuardTest, ASceneThatCannotBeReadIsNamedOnTheLogAndTheBootEnds) {
  test::LogProbe quiet;
  TempAssets assets;
  assets.Write("Scenes/Room.json", "{ not json");
  BootRun run(assets.path());
  ASSERT_TRUE(run.BootToEnd());
  const std::string log = ShownLog();
  EXPECT_NE(log.find("Scenes/Room.json"), std::string::npos) << log;
  EXPECT_NE(log.find("the game cannot start"), std::string::npos) << log;
  // The loading screen and its log stay up; the game loop stays off.
  EXPECT_TRUE(run.game().engine().world().FindRoot("LoadingCanvas")->activeSelf());
  EXPECT_FALSE(run.game().engine().world().FindRoot("Boot")->GetComponent<App>()->enabled());
  EXPECT_FALSE(Global::hasView() && Global::view().IsLobbyOpened());
}

}  // namespace
}  // namespace lm
