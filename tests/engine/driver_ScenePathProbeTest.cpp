// Script paths in a scene: inactive objects are found, the first root of a name wins, and a
// failure says which name was missing where, or which ancestor hides the object.

#include <gtest/gtest.h>

#include "engine/driver/ScenePathProbe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace lm {
namespace {

class ScenePathProbeTest : public ::testing::Test {
 protected:
  ScenePathProbeTest() {
    SceneObject& lobby = world.CreateRoot("LobbyOverlay");
    SceneObject& root = lobby.CreateChild("Root");
    root.CreateChild("Scroll View").CreateChild("pnl_list (3)").CreateChild("Text");
    SceneObject& popup = root.CreateChild("pnl_popup");
    popup.CreateChild("btn_ok");
    popup.SetActive(false);
    lobby.SetActive(true);
    SceneObject& second = world.CreateRoot("LobbyOverlay");
    second.CreateChild("Only");
    world.CreateRoot("RoomOverlay").SetActive(false);
    world.roots().back()->CreateChild("Root");
  }

  World world;
};

TEST_F(ScenePathProbeTest, FindsInactiveObjectsAndNamesWhatHidesThem) {
  const ScriptObjectState visible = ScenePathProbe::Inspect(world, "LobbyOverlay/Root/Scroll View/pnl_list (3)/Text");
  EXPECT_TRUE(visible.found);
  EXPECT_TRUE(visible.active);

  const ScriptObjectState button = ScenePathProbe::Inspect(world, "LobbyOverlay/Root/pnl_popup/btn_ok");
  EXPECT_TRUE(button.found);
  EXPECT_FALSE(button.active);
  EXPECT_EQ(button.detail, "hidden by LobbyOverlay/Root/pnl_popup (inactive)");

  const ScriptObjectState room = ScenePathProbe::Inspect(world, "RoomOverlay/Root");
  EXPECT_TRUE(room.found);
  EXPECT_EQ(room.detail, "hidden by RoomOverlay (inactive)");
}

TEST_F(ScenePathProbeTest, MissingNamesAreReportedWithWhatIsThere) {
  struct Case {
    const char* path;
    const char* detail;
  };
  const Case cases[] = {
      {"LobbyOverlay/Only", "no child \"Only\" under LobbyOverlay (children: \"Root\")"},  // the first root wins
      {"LobbyOverlay/Root/scroll view", "no child \"scroll view\" under LobbyOverlay/Root (children: \"Scroll View\", \"pnl_popup\")"},
      {"Lobby", "no root object \"Lobby\" (roots: \"LobbyOverlay\", \"LobbyOverlay\", \"RoomOverlay\")"},
      {"LobbyOverlay/Root/", "no child \"\" under LobbyOverlay/Root (children: \"Scroll View\", \"pnl_popup\")"},
      {"", "no root object \"\" (roots: \"LobbyOverlay\", \"LobbyOverlay\", \"RoomOverlay\")"},
  };
  for (const Case& c : cases) {
    const ScriptObjectState s = ScenePathProbe::Inspect(world, c.path);
    EXPECT_FALSE(s.found) << c.path;
    EXPECT_EQ(s.detail, c.detail) << c.path;
  }
}

}  // namespace
}  // namespace lm
