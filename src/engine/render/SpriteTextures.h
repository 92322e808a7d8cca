#pragma once

#include "engine/render/RenderStats.h"
#include "engine/render/TextureBudget.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace lm {

class Sprite;

// One texture per sprite for one renderer, made at the sprite's first draw; the sprite's pixels
// are released once its texture holds them. The textures are kept within a byte budget: after a
// drawn frame, the textures drawn longest ago (never those of that frame) are destroyed until the
// rest fits, and a sprite drawn again later is drawn from its file again.
class SpriteTextures {
 public:
  static constexpr std::size_t kDefaultBudget = std::size_t{8} << 20;

  SpriteTextures(SDL_Renderer* renderer, RenderStats& stats, std::size_t budgetBytes = kDefaultBudget);
  ~SpriteTextures();
  SpriteTextures(const SpriteTextures&) = delete;
  SpriteTextures& operator=(const SpriteTextures&) = delete;

  // Null when the sprite has no pixels or the texture cannot be made; `frame` marks it as drawn.
  SDL_Texture* Get(const Sprite& sprite, std::uint64_t frame);
  // Destroys the textures drawn longest ago, none of `frame`, while the total is over the budget.
  void Trim(std::uint64_t frame) { m_budget.Trim(m_textures, frame); }
  // Destroys every texture (the device lost them); the next draws make them again.
  void Clear();
  // The pixel bytes the textures hold now (four a pixel).
  std::size_t bytes() const { return m_budget.bytes(); }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    std::size_t bytes = 0;
    std::uint64_t lastFrame = 0;
  };
  using Map = std::unordered_map<const Sprite*, Entry>;

  SDL_Renderer* m_renderer;
  RenderStats& m_stats;
  Map m_textures;
  TextureBudget<Map> m_budget;
};

}  // namespace lm
