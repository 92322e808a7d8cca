/*
 * Holds a picture's pixels, either handed in ready-made or produced by m_draw on first demand,
 * released and produced again.
 */
#include "engine/scene/Sprite.h"

#include <utility>

namespace lm {

Sprite::Sprite(std::string name, std::string path, Vec2 size, std::shared_ptr<SDL_Surface> pixels)
    : m_name(std::move(name)), m_path(std::move(path)), m_size(size), m_tried(true), m_pixels(std::move(pixels)) {}

Sprite::Sprite(std::string name, std::string path, Vec2 size, Draw draw)
    : m_name(std::move(name)), m_path(std::move(path)), m_size(size), m_draw(std::move(draw)) {}

SDL_Surface* Sprite::pixels() const {
  // m_failed, not m_tried, blocks another attempt: m_tried stays true after a success, when
  // released pixels must be drawn again.
  if (!m_pixels && m_draw && !m_failed) {
    m_tried = true;
    m_pixels = m_draw();
    m_failed = !m_pixels;
  }
  return m_pixels.get();
}

void Sprite::ReleasePixels() const {
  if (m_draw) m_pixels.reset();
}

}  // namespace lm
