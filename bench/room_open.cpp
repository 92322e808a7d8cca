// The room screen of the real game, headless on the shipped content with all eight cats living:
// OpenRoom (every room placed and refreshed, thirteen instances each), a room switch
// (RefreshForSlide), and a settled room frame (the whole frame loop: update, model, messages and
// layout) with the work it does as counters: text renders, texture creations and heap
// allocations, all of which should be zero; and the room's own update alone.

#include <benchmark/benchmark.h>

#include <string>

#include "core/Game.h"
#include "core/Global.h"
#include "core/ViewMgr.h"
#include "engine/render/Engine.h"
#include "engine/render/RenderStats.h"
#include "engine/scene/LayoutPass.h"
#include "engine/scene/World.h"
#include "room/RoomFieldMgr.h"
#include "room/RoomOverlayRoot.h"
#include "state/AccountInfo.h"
#include "support/BenchHouse.h"
#include "support/CountingNew.h"

namespace {

BenchHouse& SharedHouse() {
  static BenchHouse house;
  return house;
}

bool Ready(benchmark::State& state, BenchHouse& house) {
  if (!house.booted()) state.SkipWithError("the game did not reach the lobby");
  return house.booted();
}

void BM_OpenRoomEightCats(benchmark::State& state) {
  BenchHouse& house = SharedHouse();
  if (!Ready(state, house)) return;
  for (auto _ : state) {
    house.room().OpenRoom(house.catId(3));
    state.PauseTiming();
    house.game().engine().world().FlushDestroyed();
    state.ResumeTiming();
  }
  state.counters["rooms"] = house.room().maxRoomIndex();
}
BENCHMARK(BM_OpenRoomEightCats)->Unit(benchmark::kMillisecond);

void BM_RefreshForSlide(benchmark::State& state) {
  BenchHouse& house = SharedHouse();
  if (!Ready(state, house)) return;
  house.room().OpenRoom(house.catId(3));
  for (auto _ : state) {
    house.room().RefreshForSlide();
    state.PauseTiming();
    house.game().engine().world().FlushDestroyed();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RefreshForSlide)->Unit(benchmark::kMillisecond);

// A whole settled frame of the room screen (the frame loop's update and layout; nothing to draw).
void BM_SettledRoomFrame(benchmark::State& state) {
  BenchHouse& house = SharedHouse();
  if (!Ready(state, house)) return;
  house.OpenSettledRoom(3);
  const lm::RenderStats before = *house.game().engine().renderStats();
  const long long allocations = lm::test::HeapAllocations();
  for (auto _ : state) house.game().RunFrame();
  const lm::RenderStats& after = *house.game().engine().renderStats();
  const auto n = static_cast<double>(state.iterations());
  state.counters["allocations"] = static_cast<double>(lm::test::HeapAllocations() - allocations) / n;
  state.counters["text_renders"] = static_cast<double>(after.textRenders - before.textRenders) / n;
  state.counters["textures"] = static_cast<double>(after.textureCreations - before.textureCreations) / n;
}
BENCHMARK(BM_SettledRoomFrame)->Unit(benchmark::kMicrosecond);

// The room's own part of that frame: the field manager's update (current room and overlay trees).
void BM_SettledRoomUpdate(benchmark::State& state) {
  BenchHouse& house = SharedHouse();
  if (!Ready(state, house)) return;
  house.OpenSettledRoom(3);
  const long long allocations = lm::test::HeapAllocations();
  for (auto _ : state) house.room().UpdateAll();
  state.counters["allocations"] = static_cast<double>(lm::test::HeapAllocations() - allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SettledRoomUpdate)->Unit(benchmark::kMicrosecond);

// Scrolling the inventory tab with every item of the table owned: each iteration moves the list
// one step, then runs the room's update and the layout pass (drawing is left out: the software
// renderer repaints the moved list). Once settled, no allocation should happen.
void BM_InventoryScrollFrame(benchmark::State& state) {
  BenchHouse& house = SharedHouse();
  if (!Ready(state, house)) return;
  for (lm::ItemSlotInfo& slot : lm::Global::account().inven.itemz) slot.amount = 1;
  lm::Global::view().OpenRoom(lm::Global::account().house.catz.at(3));
  lm::RoomOverlayRoot& overlay = *house.room().overlay();
  overlay.SelectInven();
  lm::ScrollRect& scroll = *overlay.bottomInven->scrollRect;
  lm::Engine& engine = house.game().engine();
  house.game().RunFrame();
  constexpr int kSteps = 60;
  int step = 0;
  const auto scrollOnce = [&] {
    const int phase = step++ % (2 * kSteps);  // down, then back up
    scroll.SetVerticalNormalizedPosition(1.0f - static_cast<float>(phase < kSteps ? phase : 2 * kSteps - phase) / kSteps);
    house.room().UpdateAll();
    engine.layout().Run(engine.world(), engine.screenSize());
  };
  for (int i = 0; i < 4 * kSteps; ++i) scrollOnce();
  const long long allocations = lm::test::HeapAllocations();
  for (auto _ : state) scrollOnce();
  const auto n = static_cast<double>(state.iterations());
  state.counters["slots"] = static_cast<double>(overlay.bottomInven->slotz.size());
  state.counters["allocations"] = static_cast<double>(lm::test::HeapAllocations() - allocations) / n;
  overlay.TogglesOff();
}
BENCHMARK(BM_InventoryScrollFrame)->Unit(benchmark::kMicrosecond);

// Switching between the inventory and the office tab, one whole frame (update, layout, drawing)
// per switch. Once both tabs have been shown, a switch renders no text and creates no texture:
// the frame redraws from the cached pictures, and only the panels that changed are laid out anew.
void BM_TabSwitchFrame(benchmark::State& state) {
  BenchHouse& house = SharedHouse();
  if (!Ready(state, house)) return;
  lm::Global::view().OpenRoom(lm::Global::account().house.catz.at(3));
  lm::RoomOverlayRoot& overlay = *house.room().overlay();
  bool inven = false;
  const auto switchOnce = [&] {
    inven = !inven;
    if (inven) overlay.SelectInven();
    else overlay.SelectJob();
    house.game().RunFrame();
  };
  for (int i = 0; i < 8; ++i) switchOnce();
  const lm::RenderStats before = *house.game().engine().renderStats();
  for (auto _ : state) switchOnce();
  const lm::RenderStats& after = *house.game().engine().renderStats();
  const auto n = static_cast<double>(state.iterations());
  state.counters["frames_drawn"] = static_cast<double>(after.framesDrawn - before.framesDrawn) / n;
  state.counters["text_renders"] = static_cast<double>(after.textRenders - before.textRenders) / n;
  state.counters["textures"] = static_cast<double>(after.textureCreations - before.textureCreations) / n;
  overlay.TogglesOff();
}
BENCHMARK(BM_TabSwitchFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
