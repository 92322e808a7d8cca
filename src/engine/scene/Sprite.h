#pragma once

#include "engine/scene/Vec2.h"

#include <functional>
#include <memory>
#include <string>

struct SDL_Surface;

namespace lm {

// A picture from a sprite file (SVG or PNG). `size` is its size in reference pixels (the file's
// own size), known from the start; the pixels, possibly rasterised at another scale for the
// window, are drawn at the first call of pixels() and kept. The renderer makes one texture per
// sprite from them.
class Sprite {
 public:
  // Makes the pixels; null when the file cannot be drawn (the sprite then draws nothing).
  using Draw = std::function<std::shared_ptr<SDL_Surface>()>;

  // A sprite whose pixels are already made.
  Sprite(std::string name, std::string path, Vec2 size, std::shared_ptr<SDL_Surface> pixels);
  // A sprite whose pixels `draw` makes when they are first needed; it runs once, even when it
  // makes nothing.
  Sprite(std::string name, std::string path, Vec2 size, Draw draw);

  // The file stem ("btn_ok").
  const std::string& name() const { return m_name; }
  // The resource path ("Atlas/Common/btn_ok").
  const std::string& path() const { return m_path; }
  Vec2 size() const { return m_size; }
  // Draws the pixels the first time; null when they cannot be drawn.
  SDL_Surface* pixels() const;
  // Whether the pixels have been drawn (or their drawing tried).
  bool drawn() const { return !m_draw; }

 private:
  std::string m_name;
  std::string m_path;
  Vec2 m_size;
  // Both filled by the first pixels() call of a sprite drawn on first use.
  mutable Draw m_draw;
  mutable std::shared_ptr<SDL_Surface> m_pixels;
};

}  // namespace lm
