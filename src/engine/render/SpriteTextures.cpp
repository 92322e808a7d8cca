/*
 * Uploads a sprite's pixels to the renderer on first request and returns the same texture
 * afterwards, keyed by the sprite's address. A failure is stored as a null entry, so later calls
 * return null without trying again while that entry lasts.
 */
#include "engine/render/SpriteTextures.h"

#include "engine/scene/Sprite.h"

#include <SDL.h>

namespace lm {

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, RenderStats& stats, std::size_t budgetBytes)
    : m_renderer(renderer), m_stats(stats), m_budget(budgetBytes) {}

SpriteTextures::~SpriteTextures() { Clear(); }

void SpriteTextures::Clear() {
  for (auto& [sprite, e] : m_textures) {
    if (e.texture) SDL_DestroyTexture(e.texture);
  }
  m_textures.clear();
  m_budget.Reset();
}

SDL_Texture* SpriteTextures::Get(const Sprite& sprite, std::uint64_t frame) {
  auto it = m_textures.find(&sprite);
  if (it != m_textures.end()) {
    it->second.lastFrame = frame;
    return it->second.texture;
  }
  Entry e;
  e.lastFrame = frame;
  SDL_Surface* pixels = sprite.pixels();
  e.texture = pixels ? SDL_CreateTextureFromSurface(m_renderer, pixels) : nullptr;
  if (e.texture) {
    ++m_stats.textureCreations;
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    // A 100 × 50 sprite counts as 20000 bytes. The size is read before ReleasePixels, after which
    // `pixels` may no longer be valid.
    e.bytes = static_cast<std::size_t>(pixels->w) * static_cast<std::size_t>(pixels->h) * 4;
    m_budget.Add(e.bytes);
    sprite.ReleasePixels();
  }
  m_textures.emplace(&sprite, e);
  return e.texture;
}

}  // namespace lm
