#pragma once

#include "engine/scene/Vec2.h"

#include <functional>
#include <memory>
#include <string>

struct SDL_Surface;

namespace lm {

// A picture from a sprite file (SVG or PNG). `size` is its size in reference pixels (the file's
// own size), known from the start; the pixels, possibly rasterised at another scale for the
// window, are drawn at the first call of pixels(). The renderer makes one texture per sprite from
// them and then releases them, so a sprite on screen is kept once, as its texture; another
// renderer (a screenshot's) or a lost device draws the pixels again.
class Sprite {
 public:
  // Makes the pixels; null when the file cannot be drawn (the sprite then draws nothing).
  using Draw = std::function<std::shared_ptr<SDL_Surface>()>;

  // A sprite whose pixels are already made (and kept: they cannot be drawn again).
  Sprite(std::string name, std::string path, Vec2 size, std::shared_ptr<SDL_Surface> pixels);
  // A sprite whose pixels `draw` makes when they are needed. A drawing that makes nothing is not
  // tried again.
  Sprite(std::string name, std::string path, Vec2 size, Draw draw);

  // The file stem ("btn_ok").
  const std::string& name() const { return m_name; }
  // The resource path ("Atlas/Common/btn_ok").
  const std::string& path() const { return m_path; }
  Vec2 size() const { return m_size; }
  // Draws the pixels when they are not held; null when they cannot be drawn.
  SDL_Surface* pixels() const;
  // Whether the pixels have been drawn (or their drawing tried) at least once.
  bool drawn() const { return m_tried; }
  // Whether the pixels are held now.
  bool holdsPixels() const { return m_pixels != nullptr; }
  // Lets the pixels go when they can be drawn again (their texture holds the picture).
  void ReleasePixels() const;

 private:
  std::string m_name;
  std::string m_path;
  Vec2 m_size;
  Draw m_draw;
  mutable bool m_tried = false;
  mutable bool m_failed = false;
  mutable std::shared_ptr<SDL_Surface> m_pixels;
};

}  // namespace lm
