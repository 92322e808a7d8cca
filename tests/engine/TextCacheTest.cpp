/*
 * Checks how a text cache counts its textures and gives them up, with two texts of the same size
 * on one canvas. A throwaway cache first measures what one texture costs, and the budget of the
 * real one is set from that. Get renders or reuses a texture for a frame, Trim drops what is over
 * the budget, and the shared stats tell whether a text was rendered again.
 */
#include "FixtureAssets.h"
#include "ScreenBox.h"

#include "engine/io/Resources.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/render/TextCache.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace lm {
namespace {

// Four bytes a pixel; the cast comes first so that the whole product is worked out in size_t.
std::size_t BytesOf(const TextCache::Entry& e) { return static_cast<std::size_t>(e.texW) * e.texH * 4; }

// The cache counts the bytes of the textures it holds (a text made again counts once), keeps them
// within its budget by dropping the texts drawn longest ago, and renders a dropped text again
// when it is drawn.
TEST(TextCacheTest, TexturesOverTheBudgetAreDroppedOldestFirstAndTheirBytesCountedOnce) {
  FixtureAssets assets;
  Resources res;
  World world;
  SceneObject& canvas = world.CreateRoot("Canvas");
  canvas.AddComponent<Canvas>();
  Text& first = ScreenBox(canvas, "first", 0, 0, 300, 60).AddComponent<Text>();
  Text& second = ScreenBox(canvas, "second", 0, 100, 300, 60).AddComponent<Text>();
  for (Text* t : {&first, &second}) {
    t->SetText("Mochi naps");
    t->SetFontSize(30);
  }
  SoftwareTarget target;
  RenderStats stats;
  std::size_t one = 0;
  {
    TextCache probe(target.renderer(), stats, res.DefaultFont());
    one = BytesOf(probe.Get(first, 300, 60, 1, 1));
  }
  ASSERT_GT(one, 0u);
  // One texture fits in one and a half, two do not, so a trim has to drop exactly one.
  TextCache cache(target.renderer(), stats, res.DefaultFont(), one * 3 / 2);
  cache.Get(first, 300, 60, 1, 1);
  first.SetText("Mochi naps again");
  const std::size_t longer = BytesOf(cache.Get(first, 300, 60, 1, 1));
  EXPECT_EQ(cache.bytes(), longer) << "the texture made again replaces the old one's bytes";
  first.SetText("Mochi naps");
  cache.Get(first, 300, 60, 1, 1);
  cache.Get(second, 300, 60, 1, 2);
  // Get may go over the budget: both textures stay until Trim runs.
  EXPECT_EQ(cache.bytes(), 2 * one);

  cache.Trim(2);
  EXPECT_EQ(cache.bytes(), one) << "the text drawn longest ago goes";
  // Compared with a snapshot, because the draws above have already added to the count.
  const std::uint64_t renders = stats.textRenders;
  cache.Get(second, 300, 60, 1, 3);
  EXPECT_EQ(stats.textRenders, renders) << "the kept one is not rendered again";
  EXPECT_NE(cache.Get(first, 300, 60, 1, 3).texture, nullptr);
  EXPECT_EQ(stats.textRenders, renders + 1) << "the dropped one is rendered again";
  cache.Trim(3);
  EXPECT_EQ(cache.bytes(), 2 * one) << "both are on this frame";

  cache.Sweep(std::numeric_limits<std::uint64_t>::max(), 0);
  EXPECT_EQ(cache.bytes(), 0u);
}

}  // namespace
}  // namespace lm
