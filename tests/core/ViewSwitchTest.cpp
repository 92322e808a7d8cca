// A view switch that throws leaves the player on a working screen, with the view state true to
// what is shown and the error on the on-screen log.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/BootRun.h"
#include "core/DebugOverlay.h"
#include "core/Global.h"
#include "core/Loader.h"
#include "core/ViewMgr.h"
#include "engine/scene/SceneObject.h"
#include "lobby/LobbyOverlay.h"
#include "room/RoomFieldMgr.h"
#include "room/RoomOverlay.h"
#include "room/RoomOverlayRoot.h"
#include "state/AccountInfo.h"
#include "data/CatData.h"
#include "state/CatInfo.h"
#include "state/ConfigInfo.h"
#include "support/LogProbe.h"

namespace lm {
namespace {

using test::ShownLog;

class ViewSwitchTest : public ::testing::Test {
 protected:
  void Boot(const std::filesystem::path& assets = test::TempAssets::Shipped()) {
    run = std::make_unique<test::BootRun>(assets);
    ASSERT_TRUE(run->BootToEnd());
    ASSERT_TRUE(Global::hasView());
    ASSERT_FALSE(Global::account().house.catz.empty());
  }
  static bool Active(const SceneObject* o) { return o && o->activeSelf(); }
  static bool LobbyActive() { return Active(Loader::inst()->GetRootObject<LobbyOverlay>().sceneObject()); }
  static bool RoomActive() { return Active(Loader::inst()->GetRootObject<RoomOverlay>().sceneObject()); }
  static CatInfo& FirstCat() { return Global::account().house.catz.front(); }
  // The lobby is shown and named by the view state, the error is on the on-screen log and the
  // frames go on.
  void ExpectLobbyAfterAFailedRoom() {
    EXPECT_EQ(Global::view().viewState(), ViewMgr::ViewState::Lobby);
    EXPECT_TRUE(LobbyActive());
    EXPECT_FALSE(RoomActive());
    EXPECT_NE(ShownLog(), "");
    for (int i = 0; i < 5; ++i) run->game().RunFrame();
    EXPECT_TRUE(Global::view().IsLobbyOpened());
  }

  test::LogProbe quiet;
  std::unique_ptr<test::BootRun> run;
};

TEST_F(ViewSwitchTest, ARoomWhoseCatStateTheTablesLackLeavesTheLobbyShown) {
  Boot();
  FirstCat().state.setType(static_cast<CatStateType>(14));
  Global::view().OpenRoom(FirstCat());
  ExpectLobbyAfterAFailedRoom();
  EXPECT_NE(ShownLog().find("no cat state"), std::string::npos) << ShownLog();
}

TEST_F(ViewSwitchTest, ARoomWhoseCatTemplateIsMissingLeavesTheLobbyShown) {
  test::TempAssets assets;
  assets.Write("Prefabs/Cat/cat1.json", "{ not json");  // left out at boot
  Boot(assets.path());
  const std::string refName = FirstCat().data()->refName;
  ASSERT_EQ(refName, "cat1");
  Global::view().OpenRoom(FirstCat());
  ExpectLobbyAfterAFailedRoom();
  EXPECT_NE(ShownLog().find("Prefab [" + refName + "] is not exist"), std::string::npos) << ShownLog();
}

TEST_F(ViewSwitchTest, ALobbyThatCannotOpenLeavesThePlayerInTheRoom) {
  Boot();
  Global::view().OpenRoom(FirstCat());
  ASSERT_TRUE(Global::view().IsRoomOpened()) << ShownLog();
  // The lobby's texts cannot be looked up in a language the game lacks.
  Global::config().localeType = static_cast<LocaleType>(9);
  Global::view().OpenLobby();
  EXPECT_EQ(Global::view().viewState(), ViewMgr::ViewState::Room) << ShownLog();
  EXPECT_TRUE(RoomActive());
  EXPECT_FALSE(LobbyActive());
  EXPECT_NE(ShownLog().find("LocaleType 9"), std::string::npos) << ShownLog();
}

TEST_F(ViewSwitchTest, TheRulesReachTheShortcutRowOfTheRoomShown) {
  Boot();
  Global::view().OpenRoom(FirstCat());
  ASSERT_TRUE(Global::view().IsRoomOpened());
  const SceneObject& catGod = *Global::view().room().overlay()->panelShortcut->catGodButton->sceneObject();
  ASSERT_FALSE(catGod.activeSelf());
  Global::account().lobby.isCatGodOpened = true;
  Global::view().RefreshRoomShortcut();
  EXPECT_TRUE(catGod.activeSelf());
}

}  // namespace
}  // namespace lm
