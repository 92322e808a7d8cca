// The per-frame cost of the lobby visitors on the shipped tables, against a bare read of the game
// clock (the ratio is the figure to watch), and the cost of the restocks that draw products: the
// shop (with its save into an in-memory store) and the peddler's goods.
//
//   LM_ASSETS=DIR bench_rules_visitors [benchmark flags]   (default: the source tree's assets)

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "core/Global.h"
#include "data/DataMgr.h"
#include "data/TableLoader.h"
#include "engine/platform/AssetFiles.h"
#include "engine/platform/PrefsStore.h"
#include "engine/platform/Random.h"
#include "engine/platform/VirtualWallClock.h"
#include "messages/MessageMgr.h"
#include "rules/ModelMgr.h"
#include "state/AccountInfo.h"

namespace {

// The shipped tables and a new account, at 09:30 local time on an ordinary day: no window
// visitor is due, the cat god has just arrived and stays.
struct World {
  World() : clock(lm::LocalDateTime{2026, 3, 2, 9, 30, 0}), scope(clock) {
    lm::PrefsStore::SetCurrent(lm::PrefsStore::InMemory());
    lm::Random::Seed(11);
    const char* assets = std::getenv("LM_ASSETS");
    lm::AssetFiles::SetRoot(assets && *assets ? assets : LM_BENCH_ASSETS);
    loader.LoadingAllTables();
    data.Init(loader);
    lm::Global::SetData(&data);
    lm::Global::SetModel(&model);
    lm::Global::SetMessage(&message);
    message.Init();
    model.Init();
    clock.AdvanceSeconds(2);
    for (int i = 0; i < 3; ++i) model.Internal_RefreshLobby(model.GetCurSec(), true);
    message.Update();
  }
  lm::VirtualWallClock clock;
  lm::WallClock::Scope scope;
  lm::TableLoader loader;
  lm::DataMgr data;
  lm::ModelMgr model;
  lm::MessageMgr message;
};

World& TheWorld() {
  static World world;
  return world;
}

void ClockRead(benchmark::State& state) {
  lm::ModelMgr& model = TheWorld().model;
  for (auto _ : state) benchmark::DoNotOptimize(model.GetCurSec());
}

void LobbyRefreshIdle(benchmark::State& state) {
  World& w = TheWorld();
  const std::string before = lm::Global::account().ToJson();
  for (auto _ : state) w.model.Internal_RefreshLobby(w.model.GetCurSec(), true);
  if (!w.message.lobbyActions().empty() || lm::Global::account().ToJson() != before)
    state.SkipWithError("a visitor changed: the frame was not idle");
}

void ShopRestockWithSave(benchmark::State& state) {
  World& w = TheWorld();
  for (auto _ : state) w.model.Internel_RefreshShop(w.model.GetCurSec(), false);
}

void PeddlerGoods(benchmark::State& state) {
  World& w = TheWorld();
  for (auto _ : state) w.model.Internel_RefreshPeddlerProduct();
}

}  // namespace

BENCHMARK(ClockRead)->Unit(benchmark::kNanosecond);
BENCHMARK(LobbyRefreshIdle)->Unit(benchmark::kNanosecond);
BENCHMARK(ShopRestockWithSave)->Unit(benchmark::kMicrosecond);
BENCHMARK(PeddlerGoods)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
