/*
 * Drives the engine frame by frame and checks what each frame leaves behind: loaded scenes,
 * delivered taps, time, sound, hit tests, saved pictures and render counts. The headless cases
 * need no window, while one case opens a window on SDL's dummy driver to count what is presented.
 * Asynchronous scene loads, destroyed objects and pushed window events take effect through
 * RunFrame, so the checks on them follow the frame that applies them. Where scenes or clips are
 * loaded, FixtureAssets is created before the Engine and so outlives it.
 */
#include "FixtureAssets.h"
#include "ScreenBox.h"

#include "engine/audio/SilentAudio.h"
#include "engine/input/InputSystem.h"
#include "engine/io/Resources.h"
#include "engine/platform/DevLog.h"
#include "engine/render/Engine.h"
#include "engine/render/RenderStats.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Button.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace lm {
namespace {

class Thrower final : public ComponentOf<Thrower, Behaviour> {
 public:
  static constexpr std::string_view kKind = "Thrower";
  int updates = 0;

 protected:
  void Update() override {
    // Counts before it throws, so that the tests can see the update being called again in later
    // frames.
    ++updates;
    throw std::runtime_error("boom");
  }
};

// Closes a pop-up and destroys another object in its first update.
class Closer final : public ComponentOf<Closer, Behaviour> {
 public:
  static constexpr std::string_view kKind = "Closer";
  SceneObject* popup = nullptr;
  SceneObject* shard = nullptr;

 protected:
  void Update() override {
    // Does nothing until a test sets popup; clearing popup at the end limits the work to one
    // update.
    if (!popup) return;
    popup->SetActive(false);
    shard->Destroy();
    popup = nullptr;
  }
};

EngineOptions Headless() {
  EngineOptions o;
  o.headless = true;
  return o;
}

TEST(Engine, LoadsScenesAtTheNextFrameAndRunsTheLoadedHandlers) {
  FixtureAssets assets;
  Engine engine(Headless());
  std::vector<std::string> seen;
  engine.AddSceneLoadedHandler([&](const std::string& name, const std::vector<SceneObject*>& roots) {
    for (SceneObject* r : roots) {
      if (r->CompareTag("EditorOnly")) r->Destroy();
    }
    // Still counts 2 roots, because the Destroy above only takes effect at the end of the frame.
    seen.push_back(name + ":" + std::to_string(roots.size()));
  });
  auto load = engine.LoadSceneAsync("Menu");
  EXPECT_FALSE(load->done);
  engine.RunFrame();
  EXPECT_TRUE(load->done);
  EXPECT_EQ(seen, (std::vector<std::string>{"Menu:2"}));
  EXPECT_EQ(engine.world().roots().size(), 1u) << "the editor-only root went at the end of the frame";

  // A tap at reference coordinates goes through the raycaster to the button.
  SceneObject* panel = engine.world().FindPath("Menu/pnl_job");
  InputSystem& in = engine.input();
  // The callback feeds the input inside the frame, and a press and release in one frame make a
  // tap. The point is given in reference coordinates and must be turned into screen ones.
  engine.RunFrame([&] {
    in.PointerDown(in.ReferenceToScreen({100, 60}));
    in.PointerUp(in.ReferenceToScreen({100, 60}));
  });
  EXPECT_TRUE(panel->activeSelf());

  engine.UnloadAll();
  engine.RunFrame();
  EXPECT_TRUE(engine.world().roots().empty());
}

TEST(Engine, HeadlessFramesAdvanceOneSixtiethAndSurviveThrowingUpdates) {
  DevLog::SetEchoToStderr(false);
  Engine engine(Headless());
  Thrower& t = engine.world().CreateRoot("t").AddComponent<Thrower>();
  Thrower& u = engine.world().CreateRoot("u").AddComponent<Thrower>();
  // 61 frames reach time 1.0 and not 61/60: the first frame is at time 0 and the other 60 add 1/60
  // each.
  engine.RunFrames(61);
  DevLog::SetEchoToStderr(true);
  EXPECT_EQ(t.updates, 61);
  EXPECT_EQ(u.updates, 61) << "one throwing behaviour does not stop the next";
  EXPECT_EQ(engine.frameCount(), 61);
  EXPECT_NEAR(Time::time(), 1.0, 1e-9);
  EXPECT_NEAR(Time::deltaTime(), 1.0 / 60, 1e-6);
  EXPECT_EQ(engine.screenSize(), (Vec2{720, 1280}));
}

TEST(Engine, HeadlessRunsPlaySilently) {
  FixtureAssets assets;
  Engine engine(Headless());
  auto* silent = dynamic_cast<SilentAudio*>(&engine.audio());
  ASSERT_NE(silent, nullptr);
  AudioSource& src = engine.world().CreateRoot("sfx").AddComponent<AudioSource>();
  src.SetClip(engine.resources().LoadClip("Audio/tick"));
  src.Play();
  EXPECT_TRUE(src.isPlaying());
  engine.RunFrame();
  EXPECT_FALSE(src.isPlaying());
  EXPECT_EQ(silent->played(), (std::vector<std::string>{"Audio/tick"}));
}

// A frame that frees a graphic and also closes a pop-up (which lays out again for the focus ring
// before the frees) leaves no freed graphic to a hit test before the next frame's layout: the
// next frame's taps, or a script's hit checks between frames.
TEST(Engine, AHitTestAfterAFrameThatFreedAGraphicFindsWhatIsLeft) {
  Engine engine(Headless());
  SceneObject& canvas = engine.world().CreateRoot("Canvas");
  canvas.AddComponent<Canvas>();
  Image& under = ScreenBox(canvas, "under", 0, 0, 720, 1280).AddComponent<Image>();
  SceneObject& popup = ScreenBox(canvas, "popup", 400, 400, 100, 100);
  popup.AddComponent<Image>();
  SceneObject& shard = ScreenBox(canvas, "shard", 0, 0, 200, 200);
  shard.AddComponent<Image>();
  // The scope follows the pop-up's active state, so when Closer hides the pop-up the scope turns
  // null in the middle of the frame.
  engine.input().SetFocusScope([&popup]() -> SceneObject* { return popup.activeSelf() ? &popup : nullptr; });
  engine.RunFrame();
  // shard covers this point and wins over the full-screen image below it; once shard is freed, the
  // same point must reach that image.
  ASSERT_EQ(engine.input().Raycast({100, 100}), shard.GetComponent<Image>());
  Closer& closer = canvas.AddComponent<Closer>();
  closer.popup = &popup;
  closer.shard = &shard;
  engine.RunFrame();
  EXPECT_EQ(engine.input().Raycast({100, 100}), &under);
}

TEST(Engine, ScreenshotsTakeTheScreenCanvasReferenceSize) {
  FixtureAssets assets;
  Engine engine(Headless());
  for (SceneObject* root : engine.LoadScene("Menu")) {
    if (Canvas* c = root->GetComponent<Canvas>()) c->SetReferenceResolution({360, 640});
  }
  engine.RunFrame();
  std::filesystem::path file = std::filesystem::temp_directory_path() / "lm_engine_shot_small.png";
  ASSERT_TRUE(engine.SaveScreenshot(file));
  SDL_Surface* png = IMG_Load(file.c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 360);
  EXPECT_EQ(png->h, 640);
  SDL_FreeSurface(png);
  std::filesystem::remove(file);
}

TEST(Engine, ScreenshotsAre720By1280PngsWithoutADisplay) {
  FixtureAssets assets;
  Engine engine(Headless());
  engine.LoadScene("Menu");
  engine.RunFrame();
  std::filesystem::path file = std::filesystem::temp_directory_path() / "lm_engine_shot.png";
  ASSERT_TRUE(engine.SaveScreenshot(file));
  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_NE(loaded, nullptr);
  // Converted to one known 32-bit layout, so that a pixel reads as 0xAARRGGBB whatever format the
  // PNG was loaded in.
  SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 720);
  EXPECT_EQ(png->h, 1280);
  auto at = [png](int x, int y) {
    // The pitch counts bytes and the array holds 4-byte pixels: with a pitch of 2880, the point
    // (30, 30) is at 30 * 2880 / 4 + 30 = 21630.
    return static_cast<const Uint32*>(png->pixels)[y * png->pitch / 4 + x];
  };
  EXPECT_EQ(at(30, 30), 0xffff0000u) << "the button's red sprite";
  EXPECT_EQ(at(230, 30), 0xff000000u) << "beside it, the background";
  int white = 0;
  // Only pure white counts, so blended glyph edges are left out. The bound of 20 among 4,800
  // pixels asks for a visible label without fixing its exact shape.
  for (int y = 50; y < 90; ++y) {
    for (int x = 60; x < 180; ++x) white += at(x, y) == 0xffffffffu;
  }
  EXPECT_GT(white, 20) << "the white label";
  SDL_FreeSurface(png);
  std::filesystem::remove(file);
}

// Only queues a copy of the event; the engine acts on it when a later frame runs.
void PushWindowEvent(SDL_WindowEventID event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = static_cast<Uint8>(event);
  SDL_PushEvent(&e);
}

TEST(Engine, AWindowPresentsOnlyFramesThatChangedAndNothingWhileHidden) {
  // Must come before the Engine opens its window. The 0 keeps a driver that the environment
  // already names.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  FixtureAssets assets;
  EngineOptions o;
  o.audio = false;
  Engine engine(o);
  ASSERT_FALSE(engine.headless());
  ASSERT_NE(engine.renderStats(), nullptr);
  EXPECT_EQ(Engine::Current(), &engine);
  const RenderStats& stats = *engine.renderStats();
  engine.LoadScene("Menu");
  engine.RunFrames(3);
  // A copy, while stats is a live reference: the later checks compare the running counters with
  // this snapshot.
  RenderStats settled = stats;
  EXPECT_GT(settled.drawCalls, 0u);
  EXPECT_GE(settled.presents, 1u);
  engine.RunFrames(3);
  EXPECT_EQ(stats.textRenders, settled.textRenders);
  EXPECT_EQ(stats.textureCreations, settled.textureCreations);
  EXPECT_EQ(stats.drawCalls, settled.drawCalls) << "a settled frame draws nothing";
  EXPECT_EQ(stats.presents, settled.presents) << "and presents nothing";
  // The wanted 540×960 does not fit the dummy driver's 1024×768 display: the window is cut to fit
  // it with room for a title bar, keeping 9:16.
  const Vec2 screen = engine.screenSize();
  // The height must stay under 736, which at 9:16 means a width under 414.
  EXPECT_LT(screen.y, 768 - 32);
  EXPECT_NEAR(screen.x / screen.y, 9.0f / 16.0f, 0.01f);

  PushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
  // Two frames for one extra present, so a redraw repeated in the second frame would fail the
  // check.
  engine.RunFrames(2);
  EXPECT_EQ(stats.presents, settled.presents + 1) << "an expose draws once";

  engine.LoadScene("Menu");
  engine.RunFrames(1);
  EXPECT_EQ(stats.presents, settled.presents + 2) << "a scene load draws";

  SceneObject* button = engine.world().FindPath("Menu/btn_open");
  ASSERT_NE(button, nullptr);
  button->rectTransform().SetAnchoredPosition({50, -50});
  engine.RunFrames(2);
  EXPECT_EQ(stats.presents, settled.presents + 3) << "a move draws once";

  PushWindowEvent(SDL_WINDOWEVENT_HIDDEN);
  engine.RunFrames(1);
  // A new baseline, taken after the hide event was handled. The move that follows must not be
  // presented while hidden, yet must not be lost either: the frames after SHOWN present exactly
  // once.
  const std::uint64_t hidden = stats.presents;
  button->rectTransform().SetAnchoredPosition({60, -60});
  engine.RunFrames(2);
  EXPECT_EQ(stats.presents, hidden) << "a hidden window presents nothing";
  PushWindowEvent(SDL_WINDOWEVENT_SHOWN);
  engine.RunFrames(2);
  EXPECT_EQ(stats.presents, hidden + 1) << "shown again, it draws what it missed";
}

TEST(Engine, HeadlessOffscreenFramesFollowTheWindowsRule) {
  FixtureAssets assets;
  Engine engine(Headless());
  EXPECT_EQ(engine.renderStats(), nullptr);
  engine.EnableOffscreenFrames();
  engine.LoadSceneAsync("Menu");
  // The scene is loaded and drawn once; the frames after that change nothing, so framesDrawn and
  // presents stay at 1 while frames reaches 3.
  engine.RunFrames(3);
  ASSERT_NE(engine.renderStats(), nullptr);
  EXPECT_EQ(engine.renderStats()->framesDrawn, 1u);
  EXPECT_EQ(engine.renderStats()->frames, 3u);
  EXPECT_EQ(engine.renderStats()->presents, 1u);
}

}  // namespace
}  // namespace lm
