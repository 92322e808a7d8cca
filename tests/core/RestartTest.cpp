// Restarts in the same process: from the lobby, from a room, from inside a manager's frame, and
// into a boot whose step fails. Nothing of the old run may be reached once its scene is gone
// (the sanitizer build catches a use of a freed tree).

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/App.h"
#include "core/BootRun.h"
#include "core/DebugOverlay.h"
#include "core/Global.h"
#include "core/Loader.h"
#include "core/ViewMgr.h"
#include "engine/render/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "messages/MessageMgr.h"
#include "state/AccountInfo.h"
#include "data/Localization.h"
#include "support/LogProbe.h"

namespace lm {
namespace {

using test::BootRun;
using test::ShownLog;
using test::TempAssets;

int RootsNamed(const World& world, std::string_view name) {
  return static_cast<int>(
      std::count_if(world.roots().begin(), world.roots().end(), [&](const auto& r) { return r->name() == name; }));
}

// After a restart: the new boot opened the lobby, once, without a reported problem.
void ExpectFreshLobby(BootRun& run) {
  run.game().RunFrame();  // the old scene goes at the end of this frame
  ASSERT_TRUE(run.BootToEnd());
  ASSERT_TRUE(Global::hasView());
  EXPECT_TRUE(Global::view().IsLobbyOpened());
  EXPECT_EQ(RootsNamed(run.game().engine().world(), "LobbyOverlay"), 1);
  EXPECT_EQ(ShownLog(), "");
  for (int i = 0; i < 5; ++i) run.game().RunFrame();
  EXPECT_TRUE(Global::view().IsLobbyOpened());
}

TEST(RestartTest, ARestartEmptiesEverySlotAtOnceSoNothingReachesTheOldRun) {
  test::LogProbe quiet;
  BootRun run;
  ASSERT_TRUE(run.BootToEnd());
  Loader::Restart();
  EXPECT_FALSE(Global::hasView());
  EXPECT_FALSE(Global::hasMessage());
  EXPECT_FALSE(Global::hasData());
  EXPECT_EQ(Localization::seams().currentCatName(), std::nullopt);
  ExpectFreshLobby(run);
}

TEST(RestartTest, ARestartFromARoomBootsBackToTheLobby) {
  test::LogProbe quiet;
  BootRun run;
  ASSERT_TRUE(run.BootToEnd());
  Global::view().OpenRoom(Global::account().house.catz.front());
  ASSERT_TRUE(Global::view().IsRoomOpened());
  run.game().RunFrame();
  Loader::Restart();
  ExpectFreshLobby(run);
}

TEST(RestartTest, ARestartAskedForInsideTheFramesManagersLeavesTheRestOfTheFrameQuiet) {
  test::LogProbe quiet;
  BootRun run;
  ASSERT_TRUE(run.BootToEnd());
  // As the tutorial reset and the cloud load do: from a screen action, in the middle of the
  // managers' frame.
  Global::message().AddLobbyAction(std::make_shared<const MessageMgr::Action>([] { Loader::Restart(); }));
  ExpectFreshLobby(run);
}

TEST(RestartTest, ARestartIntoAFailingBootLeavesTheLoadingScreenAndItsLogUp) {
  test::LogProbe quiet;
  TempAssets assets;
  BootRun run(assets.path());
  ASSERT_TRUE(run.BootToEnd());
  Global::view().OpenRoom(Global::account().house.catz.front());
  // The next boot cannot read a table, so its Global.Init fails.
  assets.Write("Data/NpcSpeak.json", R"({"stockz": [ {"id": "seven"} ]})");
  Loader::Restart();
  run.game().RunFrame();
  ASSERT_TRUE(run.BootToEnd());
  for (int i = 0; i < 5; ++i) run.game().RunFrame();
  EXPECT_NE(ShownLog().find("the game cannot start"), std::string::npos) << ShownLog();
  EXPECT_FALSE(Global::hasView());
  const World& world = run.game().engine().world();
  EXPECT_TRUE(world.FindRoot("LoadingCanvas")->activeSelf());
  EXPECT_FALSE(world.FindRoot("Boot")->GetComponent<App>()->enabled());
  EXPECT_EQ(Localization::seams().currentCatName(), std::nullopt);
}

}  // namespace
}  // namespace lm
