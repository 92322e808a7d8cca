#include "engine/render/SpriteTextures.h"

#include "engine/scene/Sprite.h"

#include <SDL.h>

namespace lm {

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, RenderStats& stats)
    : m_renderer(renderer), m_stats(stats) {}

SpriteTextures::~SpriteTextures() { Clear(); }

void SpriteTextures::Clear() {
  for (auto& [sprite, tex] : m_textures) {
    if (tex) SDL_DestroyTexture(tex);
  }
  m_textures.clear();
}

SDL_Texture* SpriteTextures::Get(const Sprite& sprite) {
  auto it = m_textures.find(&sprite);
  if (it != m_textures.end()) return it->second;
  SDL_Surface* pixels = sprite.pixels();
  SDL_Texture* tex = pixels ? SDL_CreateTextureFromSurface(m_renderer, pixels) : nullptr;
  if (tex) {
    ++m_stats.textureCreations;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    sprite.ReleasePixels();
  }
  m_textures.emplace(&sprite, tex);
  return tex;
}

}  // namespace lm
