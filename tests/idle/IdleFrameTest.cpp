// What a settled frame of the real game costs, headless with offscreen frames drawn by the window's
// rule: no heap allocation, no text render, no texture, no draw and no present. The binary
// replaces operator new to count allocations, so it holds only these tests.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

#include "core/Game.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/LocalDateTime.h"
#include "engine/render/Engine.h"
#include "engine/render/RenderStats.h"
#include "engine/scene/InputField.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "support/TempDir.h"
#include "support/CountingNew.h"

namespace lm {
namespace {

constexpr const char* kFirstDoor = "LobbyOverlay/Root/pnl_rooms/Scroll View/Viewport/Content/floor (1)/door (1)/btn_catslot";
// The first start's greeting over the lobby: its next page, and the name entry of that page.
constexpr const char* kGreetingNext = "LobbyOverlay/Root/forTutorial/LobbyTutorial1/tuto1_pnl_buttler (1)/btn_next";
constexpr const char* kNameEntry = "LobbyOverlay/Root/forTutorial/LobbyTutorial1/tuto1_pnl_buttler (2)/InputField";
constexpr const char* kNameEnter =
    "LobbyOverlay/Root/forTutorial/LobbyTutorial1/tuto1_pnl_buttler (2)/InputField/btn_enter";
constexpr const char* kCloudPanel =
    "RoomOverlay/Root/BotPnl/tbtn_managing/pnl_managing/pnl_manage_btns/btn_cloud/pnl_cloud_popout/pnl_andro";

class IdleFrameTest : public ::testing::Test {
 protected:
  IdleFrameTest() {
    Game::Options options;
    options.platform.headless = true;
    options.platform.dataDir = m_data.path();
    options.platform.clock = LocalDateTime{2026, 3, 1, 9};
    options.platform.seed = 7;
    options.assets = LM_SOURCE_ASSETS;
    game = std::make_unique<Game>(options);
    game->engine().EnableOffscreenFrames();
  }

  void Tap(const char* path) {
    SceneObject* target = game->engine().world().FindPath(path);
    ASSERT_NE(target, nullptr) << path;
    InputSystem& in = game->engine().input();
    InputSystem::HitCheck hit = in.CheckHittable(*target);
    ASSERT_TRUE(hit.hittable) << hit.reason;
    game->RunFrame([&] {
      in.PointerDown(hit.point);
      in.PointerUp(hit.point);
    });
  }

  // Runs `frames` frames after `settle` others; what they did in all.
  struct Cost {
    long long allocations = 0;
    std::uint64_t textRenders = 0;
    std::uint64_t textures = 0;
    std::uint64_t drawn = 0;
    std::uint64_t presents = 0;
  };
  Cost Measure(int settle, int frames) {
    for (int i = 0; i < settle; ++i) game->RunFrame();
    const RenderStats before = *game->engine().renderStats();
    const long long allocations = lm::test::HeapAllocations();
    for (int i = 0; i < frames; ++i) game->RunFrame();
    const RenderStats& after = *game->engine().renderStats();
    return {lm::test::HeapAllocations() - allocations, after.textRenders - before.textRenders,
            after.textureCreations - before.textureCreations, after.framesDrawn - before.framesDrawn,
            after.presents - before.presents};
  }
  void ExpectSettled(const Cost& c, const std::string& where) {
    EXPECT_EQ(c.allocations, 0) << where;
    EXPECT_EQ(c.textRenders, 0u) << where;
    EXPECT_EQ(c.textures, 0u) << where;
    EXPECT_EQ(c.drawn, 0u) << where;
    EXPECT_EQ(c.presents, 0u) << where;
  }

  test::TempDir m_data;
  std::unique_ptr<Game> game;
};

TEST_F(IdleFrameTest, SettledLobbyAndRoomFramesCostNothing) {
  const long long start = lm::test::HeapAllocations();
  ASSERT_TRUE(game->RunUntilLobby(1200));
  ASSERT_GT(lm::test::HeapAllocations(), start + 1000) << "the counter counts the boot's allocations";
  const RenderStats& stats = *game->engine().renderStats();
  EXPECT_GT(stats.framesDrawn, 10u) << "the loading gauge animates";
  ExpectSettled(Measure(60, 30), "lobby");

  Tap(kGreetingNext);
  game->engine().world().FindPath(kNameEntry)->GetComponent<InputField>()->SetText("Robin");
  game->RunFrame();
  Tap(kNameEnter);
  Tap(kFirstDoor);
  ASSERT_TRUE(game->engine().world().FindPath("RoomOverlay/Root")->activeInHierarchy());
  const std::uint64_t entered = stats.presents;
  ExpectSettled(Measure(120, 30), "room");
  EXPECT_GT(stats.presents, entered) << "entering the room drew it";

  // A bottom tab left open with nothing counting down settles too (the shop's restock timer
  // changes every second by design).
  for (const char* tab : {"tbtn_inventory", "tbtn_job", "tbtn_charging", "tbtn_managing"}) {
    Tap((std::string("RoomOverlay/Root/BotPnl/") + tab).c_str());
    ExpectSettled(Measure(120, 30), tab);
  }

  // The cloud panel over a copy the cloud check refuses reads it once, not every frame.
  std::filesystem::create_directories(m_data.path() / "cloud");
  std::ofstream(m_data.path() / "cloud" / "Lindenmoor_userdata") << "{\"inCreated\": true, \"house\": 7}";
  Tap("RoomOverlay/Root/BotPnl/tbtn_managing/pnl_managing/pnl_manage_btns/btn_cloud");
  ASSERT_TRUE(game->engine().world().FindPath(kCloudPanel)->activeInHierarchy());
  ExpectSettled(Measure(120, 30), "cloud panel");
}

}  // namespace
}  // namespace lm
