#pragma once

#include "engine/scene/RectF.h"
#include "engine/scene/Vec2.h"

#include <filesystem>

struct SDL_Renderer;
struct SDL_Texture;

namespace lm {

// The picture's surroundings in the bars a window of another aspect leaves beside (or above and
// below) the picture: one wide SVG scaled to cover the window at the picture's height, centred on
// it, so that the picture's horizon carries on into the bars. It is rasterised once per window
// size and drawn only into the bars, before a frame is presented; without its file the bars stay
// black (logged once).
class WindowSurroundings {
 public:
  explicit WindowSurroundings(std::filesystem::path file) : m_file(std::move(file)) {}
  ~WindowSurroundings();
  WindowSurroundings(const WindowSurroundings&) = delete;
  WindowSurroundings& operator=(const WindowSurroundings&) = delete;

  // The rectangle (drawable pixels) the art covers for a picture in `viewport` of a `drawable`
  // window, for art of `size`: the picture's height (or width, for bars above and below) scaled
  // up to cover the window, centred on the picture.
  static RectF Cover(Vec2 drawable, const RectF& viewport, Vec2 size);
  // Fills the bars around `viewport`; leaves the renderer's viewport and clip as they were.
  void Draw(SDL_Renderer* renderer, Vec2 drawable, const RectF& viewport);

 private:
  bool Prepare(SDL_Renderer* renderer, Vec2 drawable, const RectF& viewport);

  std::filesystem::path m_file;
  Vec2 m_size;
  bool m_failed = false;
  SDL_Texture* m_texture = nullptr;
  RectF m_cover;
  Vec2 m_drawable;
};

}  // namespace lm
