// The shipped scene files read without errors, and the three root panel trees bind to them with
// every declared path resolved: a wrong path in a layout or a panel fails here, not at a tap.

#include <gtest/gtest.h>

#include "core/App.h"
#include "core/CoreComponents.h"
#include "core/DebugOverlay.h"
#include "core/Loader.h"
#include "core/LoadingCanvas.h"
#include "engine/io/Resources.h"
#include "engine/platform/AssetFiles.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "lobby/LobbyOverlay.h"
#include "room/RoomField.h"
#include "room/RoomOverlay.h"
#include "room/RoomOverlayRoot.h"
#include "support/LogProbe.h"
#include "ui/ExtensionOfSceneObject.h"

namespace lm {
namespace {

// Fixture that reads the scenes from the source assets, with the core components registered and
// its own world handed to ExtensionOfSceneObject. The old asset root is saved in the initializer
// list, before the body replaces it. The destructor body runs before the members are destroyed, so
// the global pointer to the world is cleared while the world still exists.
class LayoutBindingTest : public ::testing::Test {
 protected:
  LayoutBindingTest() : m_oldRoot(AssetFiles::Root()) {
    AssetFiles::SetRoot(LM_SOURCE_ASSETS);
    RegisterCoreComponents();
    ExtensionOfSceneObject::SetWorld(&world);
  }
  ~LayoutBindingTest() override {
    ExtensionOfSceneObject::SetWorld(nullptr);
    AssetFiles::SetRoot(m_oldRoot);
  }
  // Read errors are expected, not asserted, so a broken scene fails the test under its name and
  // the roots that were read are still returned. The caller owns them.
  std::vector<std::unique_ptr<SceneObject>> Read(std::string_view scene) {
    LayoutResult result = resources.ReadScene(scene);
    EXPECT_EQ(result.errors, std::vector<std::string>{}) << scene;
    return std::move(result.roots);
  }

  test::LogProbe probe;
  std::filesystem::path m_oldRoot;
  Resources resources;
  World world;
};

TEST_F(LayoutBindingTest, TheLobbyAndRoomRootTreesBindWithoutAProblem) {
  for (const char* scene : {"Lobby", "Room"}) {
    for (auto& root : Read(scene)) {
      // Ownership passes to the world here, so later steps use the returned reference, not the
      // emptied pointer. The lobby stays in the world while the room binds, which lets the lookups
      // after the loop find both.
      SceneObject& added = world.AddRoot(std::move(root));
      auto* component = added.GetComponent<LoadableComponent>();
      ASSERT_NE(component, nullptr) << added.name() << " carries no root component";
      // Binding comes before the problem list is read and before the checks below dereference each
      // component's root.
      component->BindRoot();
      EXPECT_EQ(component->bindProblems(), std::vector<std::string>{}) << added.name();
    }
  }
  EXPECT_EQ(probe.lines, std::vector<std::string>{});
  const auto& lobby = *world.FindRoot("LobbyOverlay")->GetComponent<LobbyOverlay>()->root;
  EXPECT_EQ(lobby.floorz.size(), 6u);  // the roof, four storeys, the ground
  EXPECT_EQ(lobby.children().size(), 16u) << "every panel of the overlay, the storeys one each";
  ASSERT_TRUE(lobby.panelQuit);
  EXPECT_NE(lobby.panelQuit->btnQuit.get(), nullptr);
  const auto& room = *world.FindRoot("RoomOverlay")->GetComponent<RoomOverlay>()->root;
  ASSERT_TRUE(room.panelQuit);
  EXPECT_EQ(room.panelQuit->sceneObject()->Path(), "RoomOverlay/Root/CenPnl/pnl_quit_popout");
  EXPECT_EQ(room.children().size(), 28u) << "every sub-panel of the overlay";
  EXPECT_FALSE(room.panelLevelUp->needItemz.empty()) << "a needed-item row to clone";
  EXPECT_NE(world.FindRoot("RoomField")->GetComponent<RoomField>()->root->defaultTf.get(), nullptr);
}

TEST_F(LayoutBindingTest, TheStartSceneHoldsTheBootObjectTheLoadingScreenAndTheLog) {
  auto roots = Read("Loading");
  // Throws on a missing root instead of returning null, so the test fails with the name it looked
  // for. The references point into the roots vector, which keeps the objects alive.
  const auto find = [&](std::string_view name) -> SceneObject& {
    for (auto& r : roots)
      if (r->name() == name) return *r;
    throw std::runtime_error("no root " + std::string(name));
  };
  SceneObject& boot = find("Boot");
  EXPECT_NE(boot.GetComponent<Loader>(), nullptr);
  EXPECT_NE(boot.GetComponent<App>(), nullptr);
  ASSERT_NE(boot.GetComponent<AudioSource>(), nullptr);
  EXPECT_NE(boot.GetComponent<AudioSource>()->clip(), nullptr);
  // Nothing is bound or added to a world in this test, so the fields checked from here on must be
  // filled by reading the scene alone.
  const LoadingCanvas* canvas = find("LoadingCanvas").GetComponent<LoadingCanvas>();
  ASSERT_NE(canvas, nullptr);
  ASSERT_NE(canvas->m_loadingGauge, nullptr);
  EXPECT_EQ(canvas->m_loadingGauge->sceneObject()->Path(), "LoadingCanvas/LoadingBar/LoadingBar_Gauge");
  EXPECT_NE(canvas->m_title, nullptr);
  const DebugOverlay* log = find("DebugOverlay").GetComponent<DebugOverlay>();
  ASSERT_NE(log, nullptr);
  EXPECT_NE(log->m_logText, nullptr);
  ASSERT_NE(log->m_logObj, nullptr);
  // The log panel has to start hidden, so the object itself is checked, whatever its parents'
  // state.
  EXPECT_FALSE(log->m_logObj->activeSelf());
  EXPECT_FALSE(log->m_logButton->activeSelf());
}

}  // namespace
}  // namespace lm
