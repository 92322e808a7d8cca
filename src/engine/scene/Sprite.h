#pragma once

#include "engine/scene/Vec2.h"

#include <memory>
#include <string>

struct SDL_Surface;

namespace lm {

// A picture loaded from a sprite file (SVG or PNG), rasterised once. `size` is its size in
// reference pixels (the file's own size); the pixels may be rasterised at another scale for the
// window. The renderer makes one texture per sprite from the pixels.
class Sprite {
 public:
  Sprite(std::string name, std::string path, Vec2 size, std::shared_ptr<SDL_Surface> pixels)
      : m_name(std::move(name)), m_path(std::move(path)), m_size(size), m_pixels(std::move(pixels)) {}

  // The file stem ("btn_ok").
  const std::string& name() const { return m_name; }
  // The resource path ("Atlas/Common/btn_ok").
  const std::string& path() const { return m_path; }
  Vec2 size() const { return m_size; }
  SDL_Surface* pixels() const { return m_pixels.get(); }

 private:
  std::string m_name;
  std::string m_path;
  Vec2 m_size;
  std::shared_ptr<SDL_Surface> m_pixels;
};

}  // namespace lm
