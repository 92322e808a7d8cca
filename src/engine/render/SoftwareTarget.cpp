/*
 * Pairs a 32-bit ARGB surface with a software renderer that draws into it, so SavePng and PixelAt
 * read the picture from the surface itself. If either creation fails, the renderer stays null and
 * ok() is false.
 */
#include "engine/render/SoftwareTarget.h"

#include "engine/platform/DevLog.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace lm {

SoftwareTarget::SoftwareTarget(int width, int height) {
  m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (m_surface) m_renderer = SDL_CreateSoftwareRenderer(m_surface);
  if (!m_renderer) DevLog::Error(std::string("Render: no software renderer: ") + SDL_GetError());
}

SoftwareTarget::~SoftwareTarget() {
  // The renderer goes first because it draws into the surface and must not outlive it.
  if (m_renderer) SDL_DestroyRenderer(m_renderer);
  if (m_surface) SDL_FreeSurface(m_surface);
}

Vec2 SoftwareTarget::size() const {
  if (!m_surface) return {};
  return {static_cast<float>(m_surface->w), static_cast<float>(m_surface->h)};
}

bool SoftwareTarget::SavePng(const std::filesystem::path& file) const {
  if (!m_surface) return false;
  if (IMG_SavePNG(m_surface, file.c_str()) != 0) {
    DevLog::Error("Render: cannot write " + file.string() + ": " + IMG_GetError());
    return false;
  }
  return true;
}

unsigned SoftwareTarget::PixelAt(int x, int y) const {
  if (!m_surface || x < 0 || y < 0 || x >= m_surface->w || y >= m_surface->h) return 0;
  std::uint32_t px = 0;
  // Rows are pitch bytes apart, which may be more than width * 4.
  const auto* row = static_cast<const unsigned char*>(m_surface->pixels) + y * m_surface->pitch;
  std::memcpy(&px, row + x * 4, 4);
  return px;
}

}  // namespace lm
