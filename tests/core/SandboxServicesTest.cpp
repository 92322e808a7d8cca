// The run's sandbox store in the booted game: it is the device's purchasing service, its results
// wait while the registry is not set up, and its sheet takes the back key from the game.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BootRun.h"
#include "core/Global.h"
#include "core/ViewMgr.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/StoreService.h"
#include "engine/render/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "support/LogProbe.h"
#include "support/RecordingStoreListener.h"

namespace lm {
namespace {

using Listener = test::RecordingStoreListener;

TEST(SandboxServicesTest, TheStoreAnswersOnlyWhileTheGameIsUpAndItsSheetTakesTheBackKey) {
  test::LogProbe quiet;
  test::BootRun run;
  ASSERT_TRUE(run.game().RunUntilLobby(900));
  IPurchasingService* store = DeviceServices::purchasing();
  ASSERT_NE(store, nullptr);
  ASSERT_NE(DeviceServices::ads(), nullptr);
  Listener listener;
  store->Initialize(listener, {{"lindenmoor_gem_60", {}}, {"lindenmoor_gem_starter", {}}});

  // While the registry is empty (a restart between Retire and Init) nothing is handed over.
  ViewMgr* view = &Global::view();
  Global::SetView(nullptr);
  run.game().RunFrame();
  EXPECT_EQ(listener.controller, nullptr);
  Global::SetView(view);
  run.game().RunFrame();
  ASSERT_NE(listener.controller, nullptr);
  const StoreProduct* pack = listener.controller->WithId("lindenmoor_gem_60");
  ASSERT_NE(pack, nullptr);
  EXPECT_EQ(pack->localizedPriceString, "$0.99");

  World& world = run.game().engine().world();
  InputSystem& input = run.game().engine().input();
  SceneObject* quit = world.FindPath("LobbyOverlay/Root/pnl_quit_popout");
  ASSERT_NE(quit, nullptr);
  listener.controller->InitiatePurchase(*pack);
  run.game().RunFrame();
  ASSERT_TRUE(world.FindRoot("SandboxStoreSheet")->activeSelf());
  run.game().RunFrame([&] { input.Back(); });
  EXPECT_FALSE(world.FindRoot("SandboxStoreSheet")->activeSelf());
  EXPECT_EQ(listener.calls, std::vector<std::string>{"failed lindenmoor_gem_60 cancelled"});
  run.game().RunFrame();
  EXPECT_FALSE(quit->activeInHierarchy()) << "the back key that cancelled reached the game";
  run.game().RunFrame([&] { input.Back(); });
  run.game().RunFrame();
  EXPECT_TRUE(quit->activeInHierarchy()) << "with no sheet the game has the back key";
  store->Detach(listener);
}

}  // namespace
}  // namespace lm
