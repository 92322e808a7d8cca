#include "engine/render/SoftwareTarget.h"
#include "engine/render/SpriteTextures.h"
#include "engine/scene/Sprite.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace lm {
namespace {

constexpr std::size_t kSpriteBytes = 100 * 100 * 4;

// A 100×100 sprite that counts how often its pixels are drawn.
struct CountedSprite {
  explicit CountedSprite(const std::string& name)
      : sprite(name, "Atlas/Test/" + name, {100, 100}, Sprite::Draw([this] {
                 ++draws;
                 return std::shared_ptr<SDL_Surface>(
                     SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
               })) {}
  int draws = 0;
  Sprite sprite;
};

// The textures stay within their budget by dropping the ones drawn longest ago; a dropped sprite
// is drawn from its file again at its next draw, and the textures of the frame being drawn are
// never dropped, however far over the budget they are.
TEST(SpriteTexturesTest, TexturesOverTheBudgetAreDroppedOldestFirstAndMadeAgainWhenDrawn) {
  SoftwareTarget target;
  RenderStats stats;
  SpriteTextures textures(target.renderer(), stats, kSpriteBytes * 5 / 2);
  CountedSprite a("a"), b("b"), c("c");
  ASSERT_NE(textures.Get(a.sprite, 1), nullptr);
  ASSERT_NE(textures.Get(b.sprite, 2), nullptr);
  textures.Trim(2);
  EXPECT_EQ(textures.bytes(), 2 * kSpriteBytes) << "within the budget, nothing goes";
  ASSERT_NE(textures.Get(c.sprite, 3), nullptr);
  textures.Trim(3);
  EXPECT_EQ(textures.bytes(), 2 * kSpriteBytes) << "the oldest one goes";

  EXPECT_NE(textures.Get(b.sprite, 4), nullptr);
  EXPECT_NE(textures.Get(c.sprite, 4), nullptr);
  EXPECT_EQ(b.draws + c.draws, 2) << "kept textures are not made again";
  EXPECT_NE(textures.Get(a.sprite, 4), nullptr);
  EXPECT_EQ(a.draws, 2) << "a dropped sprite is drawn again";
  textures.Trim(4);
  EXPECT_EQ(textures.bytes(), 3 * kSpriteBytes) << "all three are on this frame";
  EXPECT_EQ(stats.textureCreations, 4u);

  textures.Clear();
  EXPECT_EQ(textures.bytes(), 0u);
}

}  // namespace
}  // namespace lm
