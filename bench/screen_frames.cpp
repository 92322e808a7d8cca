// Whole frames of the real screens, headless on the shipped content with the software renderer
// drawing offscreen what changed (as a window does): the lobby with every visitor, and a room with
// each panel of its bottom bar open in turn (none, inventory, office, shop, gem store, management,
// its achievements and its cloud panel). Each screen twice:
//   settled  nothing on the screen changes: update, rules, messages and layout; nothing is drawn
//   busy     a balance changes every frame: its text is rendered anew and the frame redrawn whole
// with counters per frame (frames drawn, text renders, heap allocations), and the process's peak
// resident set after each case. Then, for each screen, a full software draw of its picture against
// a bare loop of SDL_RenderCopy over the same textures and rectangles, in turn within one run.
//
//   bench_screen_frames [benchmark flags]

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/Global.h"
#include "core/ViewMgr.h"
#include "data/ConstValue.h"
#include "engine/io/Resources.h"
#include "engine/render/Engine.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderStats.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Toggle.h"
#include "lobby/LobbyOverlayRoot.h"
#include "lobby/LobbyPanelTopBar.h"
#include "room/RoomFieldMgr.h"
#include "room/RoomOverlayRoot.h"
#include "state/AccountInfo.h"
#include "support/BareBlitLoop.h"
#include "support/BenchHouse.h"
#include "support/CountingNew.h"

namespace {

BenchHouse& TheHouse() {
  static BenchHouse house;
  return house;
}

// A room panel and the toggles that open it, outermost first (paths below the room overlay).
struct RoomPanelCase {
  const char* name;
  std::vector<const char*> toggles;
};

const char* const kManage = "Root/BotPnl/tbtn_managing";
const std::vector<RoomPanelCase> kRoomPanels = {
    {"none", {}},
    {"inventory", {"Root/BotPnl/tbtn_inventory"}},
    {"office", {"Root/BotPnl/tbtn_job"}},
    {"shop", {"Root/BotPnl/tbtn_shop"}},
    {"gem_store", {"Root/BotPnl/tbtn_charging"}},
    {"management", {kManage}},
    {"achievements", {kManage, "Root/BotPnl/tbtn_managing/pnl_managing/pnl_manage_btns/btn_achiv"}},
    {"cloud", {kManage, "Root/BotPnl/tbtn_managing/pnl_managing/pnl_manage_btns/btn_cloud"}},
};

// The per-frame work of the timed loop, as counters.
class FrameCounters {
 public:
  explicit FrameCounters(lm::Engine& engine) : m_engine(engine), m_before(Stats()), m_allocations(lm::test::HeapAllocations()) {}
  void Report(benchmark::State& state) const {
    const lm::RenderStats after = Stats();
    const auto n = static_cast<double>(state.iterations());
    state.counters["drawn"] = static_cast<double>(after.framesDrawn - m_before.framesDrawn) / n;
    state.counters["text_renders"] = static_cast<double>(after.textRenders - m_before.textRenders) / n;
    state.counters["allocations"] = static_cast<double>(lm::test::HeapAllocations() - m_allocations) / n;
    state.counters["peak_rss_mib"] = BenchHouse::PeakRssMiB();
  }

 private:
  lm::RenderStats Stats() const {
    const lm::RenderStats* s = m_engine.renderStats();
    return s ? *s : lm::RenderStats{};
  }
  lm::Engine& m_engine;
  lm::RenderStats m_before;
  long long m_allocations;
};

// Times whole frames, each after `change`, which is timed with it as part of the frame.
template <class Change>
void TimeFrames(benchmark::State& state, BenchHouse& house, Change change) {
  FrameCounters counters(house.game().engine());
  for (auto _ : state) {
    change();
    house.game().RunFrame();
  }
  counters.Report(state);
}

// The next value of a balance that differs from the last every frame.
int NextGold() {
  static int gold = 1000;
  return ++gold;
}

// The visitors standing in the lobby (the shown buttons of the visitors' zone).
int VisitorsIn(const lm::LobbyOverlayRoot& lobby) {
  const lm::SceneObject* zone = lobby.sceneObject()->Find("Root/pnl_npczone");
  int n = 0;
  if (zone)
    for (const auto& child : zone->children()) n += child->activeInHierarchy() ? 1 : 0;
  return n;
}

bool Booted(benchmark::State& state) {
  if (!TheHouse().booted()) state.SkipWithError("the game did not reach the lobby");
  return TheHouse().booted();
}

void LobbyFrame(benchmark::State& state, bool busy) {
  if (!Booted(state)) return;
  BenchHouse& house = TheHouse();
  lm::Global::view().OpenLobby();
  house.RunFrames(120);
  lm::LobbyOverlayRoot& lobby = *lm::Global::view().lobby();
  house.Shoot("lobby");
  if (busy) TimeFrames(state, house, [&lobby] { lobby.topBar->SetGold(NextGold()); });
  else TimeFrames(state, house, [] {});
  state.counters["visitors"] = VisitorsIn(lobby);
}

// Opens the case's panel in the settled room of the fourth cat; false (and a skip) when a toggle
// is missing from the layout.
bool OpenRoomPanel(benchmark::State& state, BenchHouse& house, const RoomPanelCase& c) {
  house.OpenSettledRoom(3);
  lm::RoomOverlayRoot& overlay = *house.room().overlay();
  for (const char* path : c.toggles) {
    lm::SceneObject* o = overlay.sceneObject()->Find(path);
    lm::Toggle* toggle = o ? o->GetComponent<lm::Toggle>() : nullptr;
    if (!toggle) {
      state.SkipWithError((std::string("no toggle at ") + path).c_str());
      return false;
    }
    toggle->SetIsOn(true);
    house.RunFrames(30);
  }
  house.RunFrames(120);
  house.Shoot(std::string("room-") + c.name);
  return true;
}

void RoomFrame(benchmark::State& state, const RoomPanelCase& c, bool busy) {
  BenchHouse& house = TheHouse();
  if (!Booted(state) || !OpenRoomPanel(state, house, c)) return;
  lm::RoomOverlayRoot& overlay = *house.room().overlay();
  if (busy) {
    TimeFrames(state, house, [&overlay] {
      lm::Global::account().money.setGold(std::int64_t{NextGold()} + lm::ConstValue::MONEY_JAMMER);
      overlay.RefreshTopPanelCurrency();
    });
  } else {
    TimeFrames(state, house, [] {});
  }
  overlay.TogglesOff();
}

// Draws the screen as it stands with a renderer of our own into a 720x1280 picture, against the
// bare loop of the same copies.
void DrawVersusBare(benchmark::State& state) {
  lm::Engine& engine = TheHouse().game().engine();
  lm::SoftwareTarget target;
  lm::FrameRenderer renderer(target.renderer(), engine.resources().DefaultFont());
  renderer.Render(engine.layout(), engine.world());  // makes every texture
  BareBlitLoop bare;
  bare.Record(renderer, engine.layout(), engine.world());
  state.counters["ratio"] = bare.RatioAgainst(state, target.renderer(), [&] {
    renderer.Render(engine.layout(), engine.world());
    SDL_RenderFlush(target.renderer());
  });
  state.counters["copies"] = static_cast<double>(bare.copies());
}

void LobbyDraw(benchmark::State& state) {
  if (!Booted(state)) return;
  lm::Global::view().OpenLobby();
  TheHouse().RunFrames(120);
  DrawVersusBare(state);
}

void RoomDraw(benchmark::State& state, const RoomPanelCase& c) {
  if (!Booted(state) || !OpenRoomPanel(state, TheHouse(), c)) return;
  DrawVersusBare(state);
  TheHouse().room().overlay()->TogglesOff();
}

void RegisterAll() {
  for (bool busy : {false, true}) {
    const std::string kind = busy ? "busy" : "settled";
    benchmark::RegisterBenchmark(("LobbyFrame/" + kind).c_str(), LobbyFrame, busy)->Unit(benchmark::kMicrosecond);
  }
  for (const RoomPanelCase& c : kRoomPanels)
    for (bool busy : {false, true}) {
      const std::string name = std::string("RoomFrame/") + c.name + (busy ? "/busy" : "/settled");
      benchmark::RegisterBenchmark(name.c_str(), [&c, busy](benchmark::State& s) { RoomFrame(s, c, busy); })
          ->Unit(benchmark::kMicrosecond);
    }
  benchmark::RegisterBenchmark("DrawVersusBare/lobby", LobbyDraw)->Unit(benchmark::kMillisecond);
  for (const RoomPanelCase& c : kRoomPanels)
    benchmark::RegisterBenchmark((std::string("DrawVersusBare/room/") + c.name).c_str(),
                                 [&c](benchmark::State& s) { RoomDraw(s, c); })
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  RegisterAll();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
