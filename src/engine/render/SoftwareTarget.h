#pragma once

#include "engine/scene/Vec2.h"

#include <filesystem>

struct SDL_Surface;
struct SDL_Renderer;

namespace lm {

// An offscreen picture drawn by SDL's software renderer: no window, no display needed. Used for
// screenshots (720×1280 by default).
class SoftwareTarget {
 public:
  explicit SoftwareTarget(int width = 720, int height = 1280);
  ~SoftwareTarget();
  SoftwareTarget(const SoftwareTarget&) = delete;
  SoftwareTarget& operator=(const SoftwareTarget&) = delete;

  bool ok() const { return m_renderer != nullptr; }
  SDL_Renderer* renderer() const { return m_renderer; }
  SDL_Surface* surface() const { return m_surface; }
  Vec2 size() const;
  // Writes the picture as PNG; false (logged) on failure.
  bool SavePng(const std::filesystem::path& file) const;
  // The pixel at x, y as 0xAARRGGBB (0 outside).
  unsigned PixelAt(int x, int y) const;

 private:
  SDL_Surface* m_surface = nullptr;
  SDL_Renderer* m_renderer = nullptr;
};

}  // namespace lm
