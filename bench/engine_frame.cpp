// One frame of the engine on a synthetic screen of about 3,000 objects (20 nested panels of 5 rows
// of 5 slots: 1,000 images, 500 texts): update and layout, a full software render at 720×1280
// against a bare loop of SDL_RenderCopy over the same textures and rectangles, and the work a
// settled frame does (text renders, texture creations, heap allocations: all should be zero).

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/io/Resources.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/GridLayoutGroup.h"
#include "engine/scene/HorizontalLayoutGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/LayoutPass.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Text.h"
#include "engine/scene/VerticalLayoutGroup.h"
#include "engine/scene/World.h"
#include "support/BareBlitLoop.h"
#include "support/CountingNew.h"

namespace {

using namespace lm;

// Must stay equal to the size given to the SoftwareTarget in Scene: layout runs against this one,
// drawing goes to that one.
constexpr Vec2 kScreen{720, 1280};

// The fill value goes in unmapped because the surface format is ARGB8888, the same byte layout as
// argb. The custom deleter is needed since SDL surfaces must be released with SDL_FreeSurface, not
// delete.
std::shared_ptr<SDL_Surface> Pixels(int w, int h, Uint32 argb) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, argb);
  return std::shared_ptr<SDL_Surface>(s, [](SDL_Surface* p) { SDL_FreeSurface(p); });
}

SceneObject& Child(SceneObject& parent, std::string name, Vec2 size) {
  SceneObject& o = parent.CreateChild(std::move(name));
  o.rectTransform().SetSizeDelta(size);
  return o;
}

// The synthetic screen, its renderer and a warmed-up state (every texture made).
struct Scene {
  Resources resources;
  World world;
  LayoutPass layout;
  SoftwareTarget target{720, 1280};
  // Stays empty until the constructor has built the tree. It draws through the target's SDL
  // renderer and the default font of resources, so both are declared before it and outlive it.
  std::unique_ptr<FrameRenderer> renderer;
  // Images receive raw pointers into this list. Holding each sprite by unique_ptr keeps its
  // address fixed when the vector grows.
  std::vector<std::unique_ptr<Sprite>> sprites;
  BareBlitLoop bare;
  int objects = 0;
  int images = 0;
  int texts = 0;

  Scene() {
    for (int i = 0; i < 10; ++i) {
      // Each step adds 0x10 to red, green and blue. From i = 8 blue carries into green (0x204080 +
      // 0x808080 = 0xA0C100), but red peaks at 0xB0 for i = 9, so nothing reaches the alpha byte
      // and every sprite stays opaque.
      sprites.push_back(std::make_unique<Sprite>("s" + std::to_string(i), "", Vec2{32, 32},
                                                 Pixels(32, 32, 0xff204080u + i * 0x101010u)));
    }
    SceneObject& canvas = world.CreateRoot("Canvas");
    canvas.AddComponent<Canvas>();
    GridLayoutGroup& grid = canvas.AddComponent<GridLayoutGroup>();
    // 720 / 180 = 4 columns and 1280 / 256 = 5 rows, so the 20 panels match the screen area
    // exactly.
    grid.SetCellSize({180, 256});
    for (int p = 0; p < 20; ++p) AddPanel(canvas, p);
    // Count includes the root itself, hence the - 1 against the starting 1. One canvas + 20 panels
    // + 100 rows + 400 separators + 500 slots of 5 objects each gives 3,021.
    objects = 1;
    for (const auto& r : world.roots()) objects += Count(*r) - 1;
    renderer = std::make_unique<FrameRenderer>(target.renderer(), resources.DefaultFont());
    // These frames create the textures up front, so the benchmarks time the steady state. The
    // layout then runs once more, so that Record works from a current one.
    Frame();
    Frame();
    UpdateAndLayout();
    bare.Record(*renderer, layout, world);
  }

  static int Count(const SceneObject& o) {
    int n = 1;
    for (const auto& c : o.children()) n += Count(*c);
    return n;
  }

  void AddPanel(SceneObject& canvas, int p) {
    SceneObject& panel = Child(canvas, "pnl_" + std::to_string(p), {180, 256});
    panel.AddComponent<VerticalLayoutGroup>().SetSpacing(2);
    for (int r = 0; r < 5; ++r) {
      SceneObject& row = Child(panel, "row" + std::to_string(r), {180, 48});
      row.AddComponent<HorizontalLayoutGroup>().SetSpacing(2);
      // Separators 0 and 2 stay active, 1 and 3 are switched off, so the layout groups also meet
      // inactive children.
      for (int k = 0; k < 4; ++k) Child(row, "sep" + std::to_string(k), {0, 0}).SetActive(k % 2 == 0);
      // Numbers the slots 0 to 499 without gaps or repeats: the last is 19 * 25 + 4 * 5 + 4 = 499.
      for (int s = 0; s < 5; ++s) AddSlot(row, p * 25 + r * 5 + s);
    }
  }

  void AddSlot(SceneObject& row, int n) {
    SceneObject& slot = Child(row, "slot (" + std::to_string(n) + ")", {34, 48});
    Image& bg = slot.AddComponent<Image>();
    bg.SetSprite(sprites[n % 10].get());
    SceneObject& icon = Child(slot, "icon", {24, 24});
    // The offset of 3 gives the icon a different sprite from its background: slot 8 uses sprites 8
    // and 1.
    icon.AddComponent<Image>().SetSprite(sprites[(n + 3) % 10].get());
    SceneObject& label = Child(slot, "label", {34, 16});
    label.rectTransform().SetAnchoredPosition({0, -14});
    Text& t = label.AddComponent<Text>();
    // Every slot shows its own number, so no two labels have the same text.
    t.SetText(std::to_string(n));
    t.SetFontSize(12);
    t.SetColor({255, 255, 255, 255});
    t.SetAlignment(TextAnchor::MiddleCenter);
    Child(slot, "mark", {8, 8});
    Child(slot, "stack", {8, 8}).SetActive(false);
    images += 2;
    texts += 1;
  }

  void UpdateAndLayout() {
    world.UpdateBehaviours();
    layout.Run(world, kScreen);
  }
  void Frame() {
    UpdateAndLayout();
    renderer->Render(layout, world);
  }
};

// Built on first use, ahead of the caller's timed loop, and shared by all the benchmarks. It is
// deliberately not deleted, so no destructor of it runs at exit.
Scene& TheScene() {
  static Scene* scene = new Scene();
  return *scene;
}

void UpdateAndLayout(benchmark::State& state) {
  Scene& s = TheScene();
  for (auto _ : state) s.UpdateAndLayout();
  state.counters["objects"] = s.objects;
  state.counters["images"] = s.images;
  state.counters["texts"] = s.texts;
}

void SoftwareRender(benchmark::State& state) {
  Scene& s = TheScene();
  // Brings the layout up to date outside the timing; the loop then measures drawing alone.
  s.UpdateAndLayout();
  for (auto _ : state) {
    s.renderer->Render(s.layout, s.world);
    // SDL may queue draw commands; flushing makes the actual pixel work fall inside the measured
    // iteration.
    SDL_RenderFlush(s.target.renderer());
  }
  state.counters["copies"] = static_cast<double>(s.bare.copies());
}

void BareRenderCopies(benchmark::State& state) {
  Scene& s = TheScene();
  for (auto _ : state) s.bare.Run(s.target.renderer());
  state.counters["copies"] = static_cast<double>(s.bare.copies());
}

// Both loops in turn within one run; reports our render's time over the bare loop's.
void RenderVersusBare(benchmark::State& state) {
  Scene& s = TheScene();
  s.UpdateAndLayout();
  // The state is handed over because RatioAgainst runs the iterations itself. The callback flushes
  // too, so that queued drawing is charged to our render.
  state.counters["ratio"] = s.bare.RatioAgainst(state, s.target.renderer(), [&s] {
    s.renderer->Render(s.layout, s.world);
    SDL_RenderFlush(s.target.renderer());
  });
}

// One settled frame (update, layout, render): what it renders, creates and allocates.
void SettledFrame(benchmark::State& state) {
  Scene& s = TheScene();
  // One untimed frame first, so that leftovers of an earlier benchmark on the shared scene don't
  // count.
  s.Frame();
  // A copy, not a reference: the renderer's totals keep growing, and only the difference belongs
  // to this run.
  RenderStats before = s.renderer->stats();
  long long allocations = 0;
  for (auto _ : state) {
    // Sampled tightly around the frame, which keeps allocations of the benchmark loop out of the
    // sum.
    long long a0 = lm::test::HeapAllocations();
    s.Frame();
    allocations += lm::test::HeapAllocations() - a0;
  }
  RenderStats after = s.renderer->stats();
  double frames = static_cast<double>(state.iterations());
  // Averages per frame: a single text render in 100 frames shows as 0.01, so anything above zero
  // means that some frame was not settled.
  state.counters["text_renders"] = static_cast<double>(after.textRenders - before.textRenders) / frames;
  state.counters["texture_creations"] =
      static_cast<double>(after.textureCreations - before.textureCreations) / frames;
  state.counters["allocations"] = static_cast<double>(allocations) / frames;
}

}  // namespace

BENCHMARK(UpdateAndLayout)->Unit(benchmark::kMicrosecond);
BENCHMARK(SoftwareRender)->Unit(benchmark::kMillisecond);
BENCHMARK(BareRenderCopies)->Unit(benchmark::kMillisecond);
BENCHMARK(RenderVersusBare)->Unit(benchmark::kMillisecond);
BENCHMARK(SettledFrame)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
