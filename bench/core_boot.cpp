// Boot headless on the shipped content: the time from the start of a run (device services,
// engine, the start scene) to the end of the last loading step, before the fixed three-second
// gauge walk, with the time of each step as counters (milliseconds); the same for a restart from
// the open lobby. For scale, a raw read of the bytes of every file the boot reads.
//
//   LM_ASSETS=DIR bench_core_boot [benchmark flags]   (default: the source tree's assets)

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "core/Game.h"
#include "core/Loader.h"
#include "engine/platform/DevLog.h"
#include "engine/platform/LocalDateTime.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path Assets() {
  const char* assets = std::getenv("LM_ASSETS");
  return assets && *assets ? assets : LM_BENCH_ASSETS;
}

struct TempData {
  TempData() {
    std::string tmpl = (fs::temp_directory_path() / "lm-bench-XXXXXX").string();
    if (mkdtemp(tmpl.data())) path = tmpl;
  }
  ~TempData() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path path;
};

lm::Game::Options BenchOptions(const fs::path& dataDir) {
  lm::Game::Options options;
  options.platform.headless = true;
  options.platform.dataDir = dataDir;
  options.platform.clock = lm::LocalDateTime{2026, 3, 1, 9};
  options.platform.seed = 7;
  options.assets = Assets();
  return options;
}

// Frames until the loader has run its last step (at most 60); false when it has not.
bool RunToLastStep(lm::Game& game) {
  for (int frame = 0; frame < 60; ++frame) {
    game.RunFrame();
    const lm::Loader* loader = lm::Loader::inst();
    if (loader && loader->phase() != lm::Loader::Phase::Waiting && loader->phase() != lm::Loader::Phase::Steps) return true;
  }
  return false;
}

// Per-step averages over the iterations, as counters.
struct StepTotals {
  std::map<std::string, double> stepMs;
  double loaderMs = 0;
  void Add(const lm::Loader& loader) {
    loaderMs += loader.stepsSeconds() * 1000;
    for (const auto& t : loader.stepTimings()) stepMs[t.name] += t.seconds * 1000;
  }
  void Report(benchmark::State& state) const {
    const double n = static_cast<double>(state.iterations());
    state.counters["steps_ms"] = loaderMs / n;
    for (const auto& [name, ms] : stepMs) state.counters[name] = ms / n;
  }
};

void BM_BootToLastStep(benchmark::State& state) {
  lm::DevLog::SetEchoToStderr(false);
  StepTotals totals;
  for (auto _ : state) {
    TempData data;
    const Clock::time_point start = Clock::now();
    lm::Game game(BenchOptions(data.path));
    const bool done = RunToLastStep(game);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    if (!done) {
      state.SkipWithError("the boot did not finish its steps");
      break;
    }
    totals.Add(*lm::Loader::inst());
  }
  totals.Report(state);
  lm::DevLog::SetEchoToStderr(true);
}
BENCHMARK(BM_BootToLastStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// A restart from the open lobby: from Loader::Restart to the end of the new boot's last step.
void BM_RestartToLastStep(benchmark::State& state) {
  lm::DevLog::SetEchoToStderr(false);
  TempData data;
  lm::Game game(BenchOptions(data.path));
  if (!game.RunUntilLobby(600)) {
    state.SkipWithError("the first boot did not open the lobby");
    return;
  }
  StepTotals totals;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    lm::Loader::Restart();
    const bool done = RunToLastStep(game);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    if (!done) {
      state.SkipWithError("the restart did not finish its steps");
      break;
    }
    totals.Add(*lm::Loader::inst());
    state.PauseTiming();
    game.RunUntilLobby(600);
    state.ResumeTiming();
  }
  totals.Report(state);
  lm::DevLog::SetEchoToStderr(true);
}
BENCHMARK(BM_RestartToLastStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Every byte of the folders the boot reads, read raw.
void BM_RawReadOfTheBootFiles(benchmark::State& state) {
  std::vector<fs::path> files;
  for (const char* folder : {"Data", "Atlas", "Prefabs", "Scenes", "Locale"})
    for (const auto& entry : fs::recursive_directory_iterator(Assets() / folder))
      if (entry.is_regular_file()) files.push_back(entry.path());
  std::size_t bytes = 0;
  for (auto _ : state) {
    for (const fs::path& file : files) {
      std::ifstream in(file, std::ios::binary);
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      bytes += text.size();
      benchmark::DoNotOptimize(text.data());
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
  state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(BM_RawReadOfTheBootFiles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
