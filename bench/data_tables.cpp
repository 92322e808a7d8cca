// Reading the thirteen tables through the game's reader against a bare RapidJSON parse of the
// same bytes, in one run. Pass --assets DIR to read another assets folder.

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "data/DataMgr.h"
#include "data/JsonReader.h"
#include "data/TableLoader.h"
#include "engine/platform/AssetFiles.h"
#include "engine/platform/DevLog.h"

namespace {

const char* kTables[] = {"Common", "Cat",  "LevelUp", "Item",     "Shop",     "Job",   "CatState",
                         "Memo",   "Event", "Mileage", "NpcSpeak", "Achieve", "Locale"};

// The bytes of every table, read once, so both sides parse the same input from memory.
std::vector<std::string> TableTexts() {
  std::vector<std::string> texts;
  for (const char* t : kTables)
    if (auto text = lm::AssetFiles::ReadText(std::string("Data/") + t)) texts.push_back(std::move(*text));
  return texts;
}

// Parses every table's bytes with `parse` once per iteration.
template <class Parse>
void ParseTables(benchmark::State& state, Parse parse) {
  const auto texts = TableTexts();
  std::size_t bytes = 0;
  for (const auto& t : texts) bytes += t.size();
  for (auto _ : state) {
    for (const auto& t : texts) {
      rapidjson::Document doc;
      parse(t, doc);
      benchmark::DoNotOptimize(doc.IsObject());
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes * state.iterations()));
}

void BareParse(benchmark::State& state) {
  ParseTables(state, [](const std::string& t, rapidjson::Document& doc) { doc.Parse(t.data(), t.size()); });
}

// The game's parse of the same bytes: iterative, depth-bounded, surrogate escapes checked.
void BoundedParse(benchmark::State& state) {
  ParseTables(state, [](const std::string& t, rapidjson::Document& doc) { lm::JsonReader::Parse(t, doc); });
}

// Both parses of every table in turn within one run; reports the game's time over the bare one,
// which the machine's load cannot tilt as it can two separate runs.
void BoundedVersusBare(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const auto texts = TableTexts();
  Clock::duration bounded{};
  Clock::duration bare{};
  bool boundedFirst = true;  // the order swaps every round, so neither side gets the warmer cache
  const auto timeOne = [](const std::string& t, bool ours) {
    rapidjson::Document doc;
    const auto t0 = Clock::now();
    if (ours) lm::JsonReader::Parse(t, doc);
    else doc.Parse(t.data(), t.size());
    const auto spent = Clock::now() - t0;
    benchmark::DoNotOptimize(doc.IsObject());
    return spent;
  };
  for (auto _ : state) {
    for (const auto& t : texts) {
      (boundedFirst ? bounded : bare) += timeOne(t, boundedFirst);
      (boundedFirst ? bare : bounded) += timeOne(t, !boundedFirst);
    }
    boundedFirst = !boundedFirst;
  }
  state.counters["ratio"] = static_cast<double>(bounded.count()) / static_cast<double>(bare.count());
}

// The reader including its file reads (that is what boot does).
void ReadTables(benchmark::State& state) {
  for (auto _ : state) {
    lm::TableLoader loader;
    loader.LoadingAllTables();
    lm::DataMgr data;
    data.Init(loader);
    benchmark::DoNotOptimize(data.cat().size());
  }
}

// File reads alone, to tell parsing and binding apart from disk access.
void ReadFilesOnly(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(TableTexts().size());
}

}  // namespace

BENCHMARK(BareParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BoundedParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BoundedVersusBare)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadFilesOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadTables)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  lm::AssetFiles::SetRoot(LM_BENCH_ASSETS);
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--assets") == 0) lm::AssetFiles::SetRoot(argv[i + 1]);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
