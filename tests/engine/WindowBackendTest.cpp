#include "engine/render/WindowBackend.h"

#include "support/TempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <stdlib.h>

namespace lm {
namespace {

// Real windows on SDL's dummy video driver: one 1024×768 display, software drawing.
class WindowBackendTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 1); }

  std::unique_ptr<WindowBackend> Open(bool byHand) {
    WindowBackend::Options o;
    o.title = "test";
    o.placementFile = m_dir.path() / (byHand ? "by-hand.json" : "desktop.json");
    o.fullscreenByHand = byHand;
    return WindowBackend::Open(o);
  }
  static void Pump(WindowBackend& w) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) w.Handle(e);
  }

 private:
  test::TempDir m_dir;
};

constexpr Vec2 kDisplay{1024, 768};

// Both ways of going fullscreen: the desktop's, and covering the display by hand as done where
// no window manager runs.
TEST_F(WindowBackendTest, FullscreenCoversTheDisplayGoesBackAndIsRestoredAtTheNextStart) {
  for (bool byHand : {false, true}) {
    SCOPED_TRACE(byHand ? "by hand" : "desktop fullscreen");
    std::unique_ptr<WindowBackend> w = Open(byHand);
    ASSERT_TRUE(w);
    Pump(*w);
    const Vec2 windowed = w->outputSize();
    const WindowPlacement::Box box = w->placement().box;
    ASSERT_NE(windowed, kDisplay);
    w->TakeDamage();

    w->ToggleFullscreen();
    Pump(*w);
    EXPECT_TRUE(w->fullscreen());
    EXPECT_EQ(w->outputSize(), kDisplay);
    EXPECT_TRUE(w->TakeDamage()) << "the next frame draws";
    w->ToggleFullscreen();
    Pump(*w);
    EXPECT_FALSE(w->fullscreen());
    EXPECT_EQ(w->outputSize(), windowed);

    w->ToggleFullscreen();
    Pump(*w);
    EXPECT_EQ(w->placement().box, box) << "the windowed size is kept while fullscreen";
    w.reset();
    w = Open(byHand);
    ASSERT_TRUE(w);
    Pump(*w);
    EXPECT_TRUE(w->fullscreen());
    EXPECT_EQ(w->outputSize(), kDisplay);
    w->ToggleFullscreen();
    Pump(*w);
    EXPECT_EQ(w->outputSize(), windowed) << "back to the remembered window";
    w.reset();
  }
}

// SDL puts the renderer's viewport back to the whole window on every size event, also one that
// reports the size the window already had (as X11 does after a fullscreen switch).
TEST_F(WindowBackendTest, TheViewportOutlivesASizeEvent) {
  std::unique_ptr<WindowBackend> w = Open(false);
  ASSERT_TRUE(w);
  Pump(*w);
  w->SetViewport({10, 0, 300, 600});
  const Vec2 size = w->outputSize();
  for (SDL_WindowEventID id : {SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_RESIZED}) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    e.window.windowID = 1;
    e.window.data1 = static_cast<int>(size.x);
    e.window.data2 = static_cast<int>(size.y);
    SDL_PushEvent(&e);
    Pump(*w);
    SDL_Rect vp{};
    SDL_RenderGetViewport(w->renderer(), &vp);
    EXPECT_EQ(vp.x, 10) << id;
    EXPECT_EQ(vp.w, 300) << id;
    EXPECT_EQ(vp.h, 600) << id;
  }
}

}  // namespace
}  // namespace lm
