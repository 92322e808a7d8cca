/*
 * Checks the art that fills the window around the picture: where Cover places it, and which pixels
 * Draw changes. The placement is plain arithmetic on three window shapes, while the drawing goes
 * through a software renderer into a surface in memory. That surface starts with black bars and a
 * red picture, so a few single pixels show what was drawn over and what was not.
 */
#include "engine/render/WindowSurroundings.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

namespace lm {
namespace {

TEST(WindowSurroundings, TheArtCoversTheWindowWithItsHorizonAtThePicturesHeight) {
  struct Case {
    Vec2 drawable;
    RectF viewport;
    RectF cover;
  };
  const Vec2 art{2560, 1280};
  // The first case worked through: 1080 / 1280 scales the art's 2560 to 2160, the picture's centre
  // is 656 + 304 = 960, and 960 - 2160 / 2 = -120.
  const Case cases[] = {
      // 16:9 fullscreen: the art at the picture's height, its middle 720 on the picture.
      {{1920, 1080}, {656, 0, 608, 1080}, {-120, 0, 2160, 1080}},
      // Wider than the art: scaled up to the window's width, still centred on the picture.
      {{3440, 1000}, {1438, 0, 563, 1000}, {0, -360, 3440, 1720}},
      // A tall window, bars above and below: at least the window's height.
      {{1000, 2000}, {0, 111, 1000, 1778}, {-1500, 111 + 889 - 1000, 4000, 2000}},
  };
  for (const Case& c : cases) {
    const RectF r = WindowSurroundings::Cover(c.drawable, c.viewport, art);
    EXPECT_EQ(r, c.cover) << c.drawable.x << "x" << c.drawable.y;
    EXPECT_LE(r.x, 0);
    EXPECT_LE(r.y, 0);
    EXPECT_GE(r.xMax(), c.drawable.x);
    EXPECT_GE(r.yMax(), c.drawable.y);
  }
  EXPECT_TRUE(WindowSurroundings::Cover({100, 100}, {}, art).Empty());
}

// The pitch is in bytes, so y * pitch / 4 counts 32-bit pixels; x and y must lie inside the
// surface.
Uint32 PixelAt(SDL_Surface* s, int x, int y) {
  return static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x];
}

TEST(WindowSurroundings, OnlyTheBarsAreDrawnAndAMissingFileLeavesThemAsTheyWere) {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> target(
      SDL_CreateRGBSurfaceWithFormat(0, 960, 540, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
  ASSERT_TRUE(target);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
  ASSERT_TRUE(renderer);
  const RectF viewport{328, 0, 304, 540};
  const Uint32 black = SDL_MapRGB(target->format, 0, 0, 0);
  const Uint32 red = SDL_MapRGB(target->format, 255, 0, 0);
  auto frame = [&] {
    SDL_FillRect(target.get(), nullptr, black);
    const SDL_Rect vp{328, 0, 304, 540};
    SDL_FillRect(target.get(), &vp, red);
    SDL_RenderSetViewport(renderer, &vp);
  };

  frame();
  WindowSurroundings(LM_SOURCE_ASSETS "/Atlas/Common/surroundings.svg").Draw(renderer, {960, 540}, viewport);
  // SDL may hold draw commands back, so the surface is read after a flush.
  SDL_RenderFlush(renderer);
  Uint8 r, g, b;
  SDL_GetRGB(PixelAt(target.get(), 10, 10), target->format, &r, &g, &b);
  EXPECT_GT(b, 180) << "sky in the left bar";
  SDL_GetRGB(PixelAt(target.get(), 950, 530), target->format, &r, &g, &b);
  EXPECT_GT(g, r) << "garden at the bottom of the right bar";
  EXPECT_EQ(PixelAt(target.get(), 480, 270), red) << "the picture is left alone";
  SDL_Rect vp{};
  SDL_RenderGetViewport(renderer, &vp);
  EXPECT_EQ(vp.x, 328) << "the viewport is given back";

  frame();
  WindowSurroundings("/nonexistent/surroundings.svg").Draw(renderer, {960, 540}, viewport);
  SDL_RenderFlush(renderer);
  EXPECT_EQ(PixelAt(target.get(), 10, 10), black);
  // The renderer draws into target, so it goes before the surface is freed at the end of the
  // scope.
  SDL_DestroyRenderer(renderer);
}

}  // namespace
}  // namespace lm
