// Script paths in a scene: inactive objects are found, the first root of a name wins, and a
// failure says which name was missing where, or which ancestor hides the object.

#include <gtest/gtest.h>

#include "engine/driver/ScenePathProbe.h"
#include "engine/driver/SceneScriptHost.h"
#include "engine/driver/ScriptFailure.h"
#include "engine/platform/PrefsStore.h"
#include "engine/platform/VirtualWallClock.h"
#include "engine/scene/InputField.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"
#include "engine/scene/World.h"

namespace lm {
namespace {

// Each test starts from this tree of three roots: two named LobbyOverlay and an inactive
// RoomOverlay. The expected messages list these roots and the children of Root in creation order,
// so adding or reordering objects here changes the strings below.
class ScenePathProbeTest : public ::testing::Test {
 protected:
  ScenePathProbeTest() {
    SceneObject& lobby = world.CreateRoot("LobbyOverlay");
    SceneObject& root = lobby.CreateChild("Root");
    root.CreateChild("Scroll View").CreateChild("pnl_list (3)").CreateChild("Text");
    SceneObject& popup = root.CreateChild("pnl_popup");
    popup.CreateChild("btn_ok");
    // Only the popup's own flag is cleared. btn_ok is left alone, so it can be inactive only
    // through its parent, which is the case where the probe has to walk up and name an ancestor.
    popup.SetActive(false);
    lobby.SetActive(true);
    // Shares the first root's name but has a different child. A lookup by name stops at the first
    // root, so "Only" is out of reach by name and needs the index path #1/Only.
    SceneObject& second = world.CreateRoot("LobbyOverlay");
    second.CreateChild("Only");
    world.CreateRoot("RoomOverlay").SetActive(false);
    // back() is the RoomOverlay created on the line before, so no other root may be created
    // between the two.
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
  // The detail gives the full path of the object whose flag is off, here the parent, not the path
  // that was asked for.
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
  // Names match whole and by case: "scroll view" misses "Scroll View", and "Lobby" does not match
  // as a prefix. A trailing slash leaves an empty last segment, and an empty path is one empty
  // segment. Both are looked up as names and fail like any other.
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

TEST_F(ScenePathProbeTest, IndexSegmentsReachClonedSlotsThatShareAName) {
  SceneObject& list = *world.FindPath("LobbyOverlay/Root/Scroll View");
  // SetActive acts on the Text, not on the slot. Scroll View already holds one child, so i = 1
  // makes the slot at index 2, and its Text is the inactive one checked at the end of this test.
  for (int i = 0; i < 3; ++i) list.CreateChild("slot").CreateChild("Text").SetActive(i != 1);
  // Scroll View holds "pnl_list (3)", then slots #1, #2, #3.
  struct Case {
    const char* path;
    const char* found;   // the object's path, or empty when the lookup fails
    const char* detail;  // why it failed
  };
  // Indices count from zero over all children of any name, so with four children #3 is the last
  // and #4 fails. Path() gives names back, so #1/Only reports LobbyOverlay/Only, a path that would
  // not resolve by name.
  const Case cases[] = {
      {"LobbyOverlay/Root/Scroll View/#2/Text", "LobbyOverlay/Root/Scroll View/slot/Text", ""},
      {"LobbyOverlay/Root/#0/#0", "LobbyOverlay/Root/Scroll View/pnl_list (3)", ""},
      {"#2/Root", "RoomOverlay/Root", ""},
      {"#1/Only", "LobbyOverlay/Only", ""},
      {"LobbyOverlay/Root/Scroll View/#4", "", "no child #4 under LobbyOverlay/Root/Scroll View (4 children)"},
      {"LobbyOverlay/Root/pnl_popup/btn_ok/#0", "", "no child #0 under LobbyOverlay/Root/pnl_popup/btn_ok (0 children)"},
      {"#3", "", "no root #3 (3 roots)"},
  };
  for (const Case& c : cases) {
    std::string detail;
    SceneObject* o = ScenePathProbe::Resolve(world, c.path, &detail);
    // An empty string starts with its terminator, so this is false exactly for the rows that
    // expect the lookup to fail.
    if (*c.found) {
      ASSERT_NE(o, nullptr) << c.path << ": " << detail;
      EXPECT_EQ(o->Path(), c.found) << c.path;
    } else {
      EXPECT_EQ(o, nullptr) << c.path;
      EXPECT_EQ(detail, c.detail) << c.path;
    }
  }
  std::string detail;
  // By name, "slot" would stop at child 1. Comparing pointers is needed here because the three
  // slots have the same Path().
  EXPECT_EQ(ScenePathProbe::Resolve(world, "LobbyOverlay/Root/Scroll View/#3/Text", &detail),
            list.child(3)->child(0)) << "the n-th of the clones, not the first of the name";
  const ScriptObjectState hidden = ScenePathProbe::Inspect(world, "LobbyOverlay/Root/Scroll View/#2/Text");
  EXPECT_EQ(hidden.detail, "hidden by LobbyOverlay/Root/Scroll View/slot/Text (inactive)");
}

// Only the scene-reading half of a host; the rest is never called here.
class TreeOnlyHost final : public SceneScriptHost {
 public:
  using SceneScriptHost::SceneScriptHost;
  void StepFrame() override {}
  ScriptPoint TapPoint(std::string_view) override { return {}; }
  void PointerDown(ScriptPoint) override {}
  void PointerMove(ScriptPoint) override {}
  void PointerUp(ScriptPoint) override {}
  void Back() override {}
  void Backspace() override {}
  void Type(std::string_view) override {}
  void Screenshot(const std::filesystem::path&) override {}
  // Prefs and Clock must return references, so the host owns a real store and clock for them,
  // although the test below uses neither.
  PrefsStore& Prefs() override { return *m_prefs; }
  VirtualWallClock& Clock() override { return m_clock; }

 private:
  std::unique_ptr<PrefsStore> m_prefs = PrefsStore::InMemory();
  VirtualWallClock m_clock;
};

TEST_F(ScenePathProbeTest, TextIsWhatTheTextOrInputFieldHolds) {
  // The colour tags must come back unchanged: Text returns the string as it was set, not as it
  // would look on screen.
  SceneObject& label = *world.FindPath("LobbyOverlay/Root/Scroll View/pnl_list (3)/Text");
  label.AddComponent<Text>().SetText("<color=#ff0000ff>3</color> / 10");
  world.FindPath("LobbyOverlay/Root/pnl_popup")->AddComponent<InputField>().SetText("Mochi");
  TreeOnlyHost host(world);
  EXPECT_EQ(host.Text("LobbyOverlay/Root/Scroll View/pnl_list (3)/Text"), "<color=#ff0000ff>3</color> / 10");
  EXPECT_EQ(host.Text("LobbyOverlay/Root/pnl_popup"), "Mochi");  // hidden widgets can be read too
  // Root exists but has neither a Text nor an InputField, and Nope does not exist. Both throw
  // ScriptFailure, so a script cannot mistake a wrong path for an empty text.
  EXPECT_THROW(host.Text("LobbyOverlay/Root"), ScriptFailure);
  EXPECT_THROW(host.Text("LobbyOverlay/Nope"), ScriptFailure);
  EXPECT_TRUE(host.Inspect("LobbyOverlay/Root").active);
}

}  // namespace
}  // namespace lm
