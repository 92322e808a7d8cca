#pragma once

#include "engine/render/RenderStats.h"

#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace lm {

class Sprite;

// One texture per sprite for one renderer, made at the sprite's first draw; the sprite's pixels
// are released once its texture holds them.
class SpriteTextures {
 public:
  SpriteTextures(SDL_Renderer* renderer, RenderStats& stats);
  ~SpriteTextures();
  SpriteTextures(const SpriteTextures&) = delete;
  SpriteTextures& operator=(const SpriteTextures&) = delete;

  // Null when the sprite has no pixels or the texture cannot be made.
  SDL_Texture* Get(const Sprite& sprite);
  // Destroys every texture (the device lost them); the next draws make them again.
  void Clear();

 private:
  SDL_Renderer* m_renderer;
  RenderStats& m_stats;
  std::unordered_map<const Sprite*, SDL_Texture*> m_textures;
};

}  // namespace lm
