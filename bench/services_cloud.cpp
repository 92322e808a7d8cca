// Opening the cloud panel of the real game (headless, shipped content, the room of the fourth
// cat with the management tab open) on cloud copies the cloud check accepts: today's account, and
// copies grown to just under the 4 MiB a cloud text may have in each of the lists the check lets
// through (read memos, eaten foods, tutorial marks) or with the longest names. One iteration is the
// panel shown, its first frame, and any further frames until it shows the cloud column (a sign-in
// not yet answered takes a frame of its own); the hiding is timed too but not counted. `ratio` is each case against today's account in the same
// run; the figure to hold is the absolute time per open (under 50 ms).
//
//   bench_services_cloud [benchmark flags]

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "core/Global.h"
#include "engine/platform/CloudStore.h"
#include "engine/platform/DeviceServices.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"
#include "engine/scene/Toggle.h"
#include "room/RoomFieldMgr.h"
#include "room/RoomOverlayRoot.h"
#include "services/CloudAccountCheck.h"
#include "services/CloudDataMgr.h"
#include "state/AccountInfo.h"
#include "support/BenchHouse.h"

namespace {

using Clock = std::chrono::steady_clock;

const char* const kManage = "Root/BotPnl/tbtn_managing";
const char* const kCloud = "Root/BotPnl/tbtn_managing/pnl_managing/pnl_manage_btns/btn_cloud";
const char* const kCloudGold = "Root/BotPnl/tbtn_managing/pnl_managing/pnl_manage_btns/btn_cloud/pnl_cloud_popout/"
                               "pnl_andro/pnl_cloud/row_gold/txt_value";
constexpr std::size_t kBudget = lm::CloudAccountCheck::kMaxTextBytes - 4096;

BenchHouse& TheHouse() {
  static BenchHouse house;
  return house;
}

// The player's account with `grow(account, n)` applied, n chosen so that its text lies just
// under the size bound.
std::string Grown(const std::function<void(lm::AccountInfo&, int)>& grow) {
  const lm::AccountInfo base = lm::Global::account();
  int n = 1000;
  std::string text;
  for (int tries = 0; tries < 10; ++tries) {
    lm::AccountInfo a = base;
    grow(a, n);
    text = a.ToIndentedJson();
    if (text.size() <= kBudget && text.size() * 100 >= kBudget * 97) break;
    n = static_cast<int>(n * (static_cast<double>(kBudget) * 0.985 / static_cast<double>(text.size())));
  }
  return text;
}

struct CloudCopy {
  const char* name;
  std::function<std::string()> make;
};

const std::vector<CloudCopy>& Copies() {
  static const std::vector<CloudCopy> copies = {
      {"today", [] { return lm::Global::account().ToIndentedJson(); }},
      {"longest_names",
       [] {
         lm::AccountInfo a = lm::Global::account();
         a.hall.playerName = std::string(16, '<');
         for (lm::CatInfo& cat : a.house.catz) cat.name = std::string(16, '<');
         return a.ToIndentedJson();
       }},
      {"read_memos", [] {
         return Grown([](lm::AccountInfo& a, int n) {
           for (int i = 0; i < n; ++i) a.house.catz.front().memory.readMemoz.push_back(100000 + i);
         });
       }},
      {"eaten_foods", [] {
         return Grown([](lm::AccountInfo& a, int n) {
           for (int i = 0; i < n; ++i) a.house.catz.front().eatenFoodz.push_back({"Food_" + std::to_string(i), 1});
         });
       }},
      {"tutorial_marks", [] {
         return Grown([](lm::AccountInfo& a, int n) {
           for (int i = 0; i < n; ++i) a.hall.tutorialClearz.push_back("Mark" + std::to_string(i));
         });
       }},
  };
  return copies;
}

lm::Toggle* ToggleAt(lm::RoomOverlayRoot& overlay, const char* path) {
  lm::SceneObject* o = overlay.sceneObject()->Find(path);
  return o ? o->GetComponent<lm::Toggle>() : nullptr;
}

// Shows the panel and runs frames until the cloud column shows the copy (at most 10); the time.
double OpenOnce(BenchHouse& house, lm::RoomOverlayRoot& overlay, lm::Toggle& cloud) {
  const lm::SceneObject* gold = overlay.sceneObject()->Find(kCloudGold);
  const lm::Text* text = gold ? gold->GetComponent<lm::Text>() : nullptr;
  const Clock::time_point start = Clock::now();
  cloud.SetIsOn(true);
  house.RunFrames(1);  // the panel drawn
  for (int i = 0; i < 10 && text && text->text().empty(); ++i) house.RunFrames(1);
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  cloud.SetIsOn(false);
  house.RunFrames(1);
  return ms;
}

// Milliseconds per open of `copy`, over `n` opens.
double TimeOpens(BenchHouse& house, lm::RoomOverlayRoot& overlay, lm::Toggle& cloud, const std::string& copy, int n) {
  lm::DeviceServices::cloud()->SetString(lm::CloudDataMgr::kCloudKey, copy);
  double total = 0;
  for (int i = 0; i < n; ++i) total += OpenOnce(house, overlay, cloud);
  return total / n;
}

void BM_OpenCloudPanel(benchmark::State& state, const CloudCopy& c) {
  BenchHouse& house = TheHouse();
  if (!house.booted()) return state.SkipWithError("the game did not reach the lobby");
  house.OpenSettledRoom(3);
  lm::RoomOverlayRoot& overlay = *house.room().overlay();
  lm::Toggle* manage = ToggleAt(overlay, kManage);
  lm::Toggle* cloud = ToggleAt(overlay, kCloud);
  if (!manage || !cloud || !lm::DeviceServices::cloud()) return state.SkipWithError("no cloud panel or store");
  manage->SetIsOn(true);
  house.RunFrames(30);
  const std::string text = c.make();
  if (const auto checked = lm::CloudAccountCheck::Read(text, lm::Global::data()); !checked.account)
    return state.SkipWithError(("the check refuses the copy: " + checked.why).c_str());
  const std::string today = lm::Global::account().ToIndentedJson();
  double copyMs = 0, todayMs = 0;
  for (auto _ : state) {
    todayMs += TimeOpens(house, overlay, *cloud, today, 1);
    const double ms = TimeOpens(house, overlay, *cloud, text, 1);
    copyMs += ms;
    state.SetIterationTime(ms / 1000.0);
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["open_ms"] = copyMs / n;
  state.counters["ratio"] = todayMs > 0 ? copyMs / todayMs : 0;
  state.counters["text_mib"] = static_cast<double>(text.size()) / (1 << 20);
  overlay.TogglesOff();
}

void RegisterAll() {
  for (const CloudCopy& c : Copies())
    benchmark::RegisterBenchmark((std::string("OpenCloudPanel/") + c.name).c_str(), BM_OpenCloudPanel, c)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
}

const bool kRegistered = (RegisterAll(), true);

}  // namespace

BENCHMARK_MAIN();
