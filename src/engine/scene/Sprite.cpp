#include "engine/scene/Sprite.h"

#include <utility>

namespace lm {

Sprite::Sprite(std::string name, std::string path, Vec2 size, std::shared_ptr<SDL_Surface> pixels)
    : m_name(std::move(name)), m_path(std::move(path)), m_size(size), m_pixels(std::move(pixels)) {}

Sprite::Sprite(std::string name, std::string path, Vec2 size, Draw draw)
    : m_name(std::move(name)), m_path(std::move(path)), m_size(size), m_draw(std::move(draw)) {}

SDL_Surface* Sprite::pixels() const {
  if (m_draw) {
    // Taken out first: a failed drawing is not tried again.
    Draw draw = std::exchange(m_draw, nullptr);
    m_pixels = draw();
  }
  return m_pixels.get();
}

}  // namespace lm
