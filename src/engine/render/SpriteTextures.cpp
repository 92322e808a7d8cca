#include "engine/render/SpriteTextures.h"

#include "engine/scene/Sprite.h"

#include <SDL.h>

#include <algorithm>

namespace lm {

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, RenderStats& stats, std::size_t budgetBytes)
    : m_renderer(renderer), m_stats(stats), m_budget(budgetBytes) {}

SpriteTextures::~SpriteTextures() { Clear(); }

void SpriteTextures::Clear() {
  for (auto& [sprite, e] : m_textures) {
    if (e.texture) SDL_DestroyTexture(e.texture);
  }
  m_textures.clear();
  m_bytes = 0;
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
    e.bytes = static_cast<std::size_t>(pixels->w) * static_cast<std::size_t>(pixels->h) * 4;
    m_bytes += e.bytes;
    sprite.ReleasePixels();
  }
  m_textures.emplace(&sprite, e);
  return e.texture;
}

void SpriteTextures::Trim(std::uint64_t frame) {
  if (m_bytes <= m_budget) return;
  m_oldest.clear();
  for (auto it = m_textures.begin(); it != m_textures.end(); ++it) {
    if (it->second.texture && it->second.lastFrame < frame) m_oldest.push_back(it);
  }
  std::sort(m_oldest.begin(), m_oldest.end(),
            [](const Map::iterator& a, const Map::iterator& b) { return a->second.lastFrame < b->second.lastFrame; });
  for (Map::iterator it : m_oldest) {
    if (m_bytes <= m_budget) break;
    Destroy(it);
  }
}

void SpriteTextures::Destroy(Map::iterator it) {
  SDL_DestroyTexture(it->second.texture);
  m_bytes -= it->second.bytes;
  m_textures.erase(it);
}

}  // namespace lm
