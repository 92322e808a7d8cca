// The rules' share of a frame on the shipped tables: ModelMgr::Update on a frame where nothing is
// due (against a bare read of the game clock, with the virtual and with the real wall clock), and
// one house refresh of eight living cats including its save (into an in-memory store, and into
// the durable store file the game uses).
//
//   LM_ASSETS=DIR bench_rules_update [benchmark flags]   (default: the source tree's assets)

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <unistd.h>

#include "core/Global.h"
#include "engine/platform/PrefsStore.h"
#include "engine/platform/RealWallClock.h"
#include "rules/RulesSession.h"
#include "state/AccountInfo.h"

namespace {

std::filesystem::path Assets() {
  const char* assets = std::getenv("LM_ASSETS");
  return assets && *assets ? assets : LM_BENCH_ASSETS;
}

// A new account at 03:00 (outside every visitor window) on an ordinary day, with all eight cats
// living, after its first frames have settled.
struct World {
  World() : session(Assets(), 11, lm::LocalDateTime{2026, 3, 2, 3, 0, 0}) {
    for (lm::CatInfo& cat : lm::Global::account().house.catz) {
      if (cat.level == 0) {
        cat.level = 1;
        session.model().Internel_InitCat(0, cat);
      }
    }
    session.clock().AdvanceSeconds(2);
    session.Frame();
  }

  // Nothing of the shop, the cat god or the house falls due from here on.
  void MakeIdle() {
    lm::AccountInfo& account = lm::Global::account();
    const int now = session.model().GetCurSec();
    const int far = std::numeric_limits<int>::max() / 2;
    account.shop.lastRefreshSec = now;
    account.house.lastRefreshSec = now;
    account.lobby.isCatGodOpened = false;
    account.lobby.catGodNextSec = far;
    session.Frame();  // a window visitor who is due arrives now, once
    account.shop.lastRefreshSec = std::max(now, session.model().GetCurSec());
    account.house.lastRefreshSec = account.shop.lastRefreshSec + far / 2;
    account.shop.lastRefreshSec += far / 2;
  }

  lm::RulesSession session;
};

World& TheWorld() {
  static World world;
  return world;
}

void ClockRead(benchmark::State& state) {
  lm::ModelMgr& model = TheWorld().session.model();
  for (auto _ : state) benchmark::DoNotOptimize(model.GetCurSec());
}

void UpdateIdle(benchmark::State& state) {
  World& w = TheWorld();
  w.MakeIdle();
  const std::string before = lm::Global::account().ToJson();
  for (auto _ : state) w.session.model().Update();
  if (lm::Global::account().ToJson() != before) state.SkipWithError("something fell due: the frame was not idle");
}

void ClockReadRealClock(benchmark::State& state) {
  lm::WallClock::Scope real(lm::RealWallClock::Instance());
  lm::ModelMgr& model = TheWorld().session.model();
  for (auto _ : state) benchmark::DoNotOptimize(model.GetCurSec());
}

void UpdateIdleRealClock(benchmark::State& state) {
  lm::WallClock::Scope real(lm::RealWallClock::Instance());
  World& w = TheWorld();
  w.MakeIdle();
  for (auto _ : state) w.session.model().Update();
}

// Keeps every cat fed and healthy between the timed refreshes, so that each one takes the
// everyday path (hunger, free state, memo check) instead of idling on hungry cats.
void Revive() {
  for (lm::CatInfo& cat : lm::Global::account().house.catz) {
    cat.setHunger(50);
    cat.state.sickStateNextSec = std::numeric_limits<int>::max() / 2;
    if (cat.state.type() == lm::CatStateType::Hungry) cat.state.setType(lm::CatStateType::Idle);
  }
}

// One refresh period after the last one, as in play.
void RefreshLoop(benchmark::State& state) {
  World& w = TheWorld();
  lm::ModelMgr& model = w.session.model();
  for (auto _ : state) {
    state.PauseTiming();
    Revive();
    state.ResumeTiming();
    model.Internel_RefreshHouse(lm::Global::account().house.lastRefreshSec + 10, false);
  }
  w.session.messages().Update();
}

void HouseRefresh(benchmark::State& state) { RefreshLoop(state); }

void HouseRefreshDurableStore(benchmark::State& state) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("lm_bench_rules_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  {
    lm::PrefsStore::SetCurrent(lm::PrefsStore::OpenFile(dir / lm::PrefsStore::kFileName));
    RefreshLoop(state);
    lm::PrefsStore::SetCurrent(lm::PrefsStore::InMemory());
  }
  std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(ClockRead)->Unit(benchmark::kNanosecond);
BENCHMARK(UpdateIdle)->Unit(benchmark::kNanosecond);
BENCHMARK(ClockReadRealClock)->Unit(benchmark::kNanosecond);
BENCHMARK(UpdateIdleRealClock)->Unit(benchmark::kNanosecond);
BENCHMARK(HouseRefresh)->Unit(benchmark::kMicrosecond);
BENCHMARK(HouseRefreshDurableStore)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
