/*
 * Draws small scenes with the software renderer and checks the resulting pixels together with the
 * renderer's counters. The fixture builds a canvas from the test assets; a test adds boxes, images
 * and texts, then Draw lays out the world and renders it. DrawIfChanged does the same but lets the
 * renderer skip a frame that would look the same. The counters show what pixels cannot: how often
 * textures were made and texts rasterised, which is how the caching is checked.
 */
#include "FixtureAssets.h"
#include "ScreenBox.h"
#include "support/LogProbe.h"

#include "engine/io/Resources.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Image.h"
#include "engine/scene/LayoutPass.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/Text.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lm {
namespace {

// Alpha is in the top byte, then red, green and blue, as PixelAt returns them.
constexpr unsigned kBlack = 0xff000000;
constexpr unsigned kRed = 0xffff0000;
constexpr unsigned kBlue = 0xff0000ff;
constexpr unsigned kGreen = 0xff00ff00;

// A world drawn by the software renderer at 720×1280.
class RenderTest : public ::testing::Test {
 protected:
  RenderTest() : renderer(target.renderer(), res.DefaultFont()) {
    canvas = &world.CreateRoot("Canvas");
    canvas->AddComponent<Canvas>();
  }
  SceneObject& Box(SceneObject& parent, const char* name, float x, float y, float w, float h) {
    return ScreenBox(parent, name, x, y, w, h);
  }
  // Layout goes first because Render takes the rectangles from the pass; a change to the scene
  // shows only after this runs again.
  void Draw() {
    pass.Run(world, target.size());
    renderer.Render(pass, world);
  }
  // One frame through the window's rule: true when it was drawn.
  bool DrawIfChanged() {
    pass.Run(world, target.size());
    return renderer.RenderIfChanged(pass, world);
  }
  // A white text at size 40 on a red box 400 wide at the top left; `box` receives the box.
  Text& WhiteOnRed(const char* words, float h, SceneObject** box = nullptr) {
    // The backing has no green and the text has full green, so Bright can tell letters from
    // background.
    SceneObject& bg = Box(*canvas, "bg", 0, 0, 400, h);
    bg.AddComponent<Image>().SetColor({255, 0, 0, 255});
    if (box) *box = &bg;
    Text& t = Box(bg, "label", 0, 0, 400, h).AddComponent<Text>();
    t.SetText(words);
    t.SetFontSize(40);
    t.SetColor({255, 255, 255, 255});
    return t;
  }
  unsigned At(int x, int y) const { return target.PixelAt(x, y); }
  // Pixels in the rectangle whose green channel is bright (white text on red).
  int Bright(int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      // The comparison adds 1 or 0. Red 0xffff0000 gives green 0 and is not counted; white and
      // pure green give 255 and are. Faint edge pixels at 200 or less are left out, and x1 and y1
      // are exclusive.
      for (int x = x0; x < x1; ++x) n += ((At(x, y) >> 8) & 0xff) > 200;
    }
    return n;
  }

  // The order of these members matters: assets sets the root before res is built, and res and
  // target exist before the renderer that uses them. Destruction runs backwards, so the old assets
  // root comes back after the others are gone.
  FixtureAssets assets;
  Resources res;
  World world;
  LayoutPass pass;
  SoftwareTarget target;
  FrameRenderer renderer;
  SceneObject* canvas = nullptr;
};

TEST_F(RenderTest, ImagesDrawInOrderInsideTheirClips) {
  ASSERT_TRUE(target.ok());
  Box(*canvas, "red", 100, 100, 200, 100).AddComponent<Image>().SetSprite(res.FindSprite("red_box"));
  // Overlaps the red box from x 250 to 300 and y 150 to 200, so the pixel at 275, 175 shows which
  // of the two was drawn last.
  Image& plain = Box(*canvas, "plain", 250, 150, 100, 100).AddComponent<Image>();
  plain.SetColor({0, 0, 255, 255});
  Image& gauge = Box(*canvas, "gauge", 400, 100, 200, 50).AddComponent<Image>();
  gauge.SetSprite(res.FindSprite("red_box"));
  gauge.SetType(Image::Type::Filled);
  // A quarter of 200 is 50, so the gauge fills x 400 to 450: 410 is red and 460 stays black.
  gauge.SetFillAmount(0.25f);
  SceneObject& view = Box(*canvas, "view", 0, 400, 300, 100);
  view.AddComponent<ScrollRect>();
  // Twice as wide and three times as high as its view, so it would cover 350, 450 and 150, 550 if
  // it were not clipped.
  Box(view, "inside", 0, 0, 600, 300).AddComponent<Image>().SetColor({0, 255, 0, 255});
  Draw();

  EXPECT_EQ(At(10, 10), kBlack) << "no camera: a black background";
  EXPECT_EQ(At(150, 150), kRed);
  EXPECT_EQ(At(275, 175), kBlue) << "drawn later, on top";
  EXPECT_EQ(At(410, 125), kRed);
  EXPECT_EQ(At(460, 125), kBlack) << "a quarter filled from the left";
  EXPECT_EQ(At(150, 450), kGreen);
  EXPECT_EQ(At(350, 450), kBlack) << "clipped by the viewport";
  EXPECT_EQ(At(150, 550), kBlack);
}

TEST_F(RenderTest, SlicedImagesKeepTheirBorders) {
  Image& frame = Box(*canvas, "frame", 0, 0, 300, 90).AddComponent<Image>();
  frame.SetSprite(res.FindSprite("frame"));  // 30×30: blue border of 10, green centre
  frame.SetType(Image::Type::Sliced);
  frame.SetBorder({10, 10, 10, 10});
  world.CreateRoot("Camera").AddComponent<Camera>().SetBackgroundColor({255, 0, 0, 255});
  Draw();
  EXPECT_EQ(At(5, 45), kBlue);
  EXPECT_EQ(At(150, 5), kBlue);
  EXPECT_EQ(At(150, 45), kGreen) << "the centre stretches";
  // Stretched plainly from 30 to 300, the left border would be 100 wide and this pixel blue;
  // sliced, it ends at 10.
  EXPECT_EQ(At(20, 45), kGreen) << "the border stays 10 wide";
  EXPECT_EQ(At(295, 85), kBlue);
  EXPECT_EQ(At(500, 500), kRed) << "the camera's background";
}

TEST_F(RenderTest, SpritesAreDrawnAtTheirFirstFrameAndSettledFramesMakeNoTextures) {
  test::LogProbe log;  // the folder's broken files
  std::vector<const Sprite*> loaded = res.LoadSpriteFolder("Atlas/Test");
  int tries = 0;
  // A sprite whose draw function yields no surface, counting how often it is asked.
  Sprite unreadable("gone", "Atlas/Test/gone", {10, 10}, Sprite::Draw([&tries] {
                      ++tries;
                      return std::shared_ptr<SDL_Surface>();
                    }));
  Box(*canvas, "red", 0, 0, 100, 100).AddComponent<Image>().SetSprite(res.FindSprite("red_box"));
  Image& gone = Box(*canvas, "gone", 200, 0, 100, 100).AddComponent<Image>();
  gone.SetSprite(&unreadable);
  // A blue that would show up at 250, 50 if the renderer filled the rectangle without a picture.
  gone.SetColor({0, 0, 255, 255});
  // Loading the folder must not rasterise its sprites; that waits until a frame shows them.
  for (const Sprite* s : loaded) EXPECT_FALSE(s->drawn()) << s->name();
  Draw();
  EXPECT_EQ(At(50, 50), kRed);
  EXPECT_EQ(At(250, 50), kBlack) << "a sprite without pixels draws nothing, not its colour";
  EXPECT_TRUE(res.FindSprite("red_box")->drawn());
  EXPECT_FALSE(res.FindSprite("frame")->drawn()) << "not on screen, not drawn";
  // Only red_box got a texture; the sprite without pixels adds none.
  EXPECT_EQ(renderer.stats().textureCreations, 1u);

  Draw();
  Draw();
  EXPECT_EQ(renderer.stats().textureCreations, 1u) << "a settled frame makes no textures";
  EXPECT_EQ(tries, 1) << "a sprite that cannot be drawn is not tried again";
  EXPECT_EQ(At(50, 50), kRed);
}

// A sprite on screen is kept once, as its texture: its pixels go once the texture is made, and a
// second renderer (a screenshot's) or a device that lost its textures draws them again.
TEST_F(RenderTest, ASpriteKeepsOnlyItsTextureAndIsDrawnAgainWhereATextureIsMissing) {
  const Sprite& red = *res.FindSprite("red_box");
  Image& frame = Box(*canvas, "frame", 0, 0, 300, 90).AddComponent<Image>();
  frame.SetSprite(res.FindSprite("frame"));
  frame.SetType(Image::Type::Sliced);
  frame.SetBorder({10, 10, 10, 10});
  Box(*canvas, "red", 400, 0, 100, 100).AddComponent<Image>().SetSprite(&red);
  Draw();
  EXPECT_TRUE(red.drawn());
  EXPECT_FALSE(red.holdsPixels()) << "the texture holds the picture";
  EXPECT_FALSE(frame.sprite()->holdsPixels());

  SoftwareTarget shot;
  FrameRenderer other(shot.renderer(), res.DefaultFont());
  // Reuses the layout made by Draw. The first renderer's texture is of no use to this one, and the
  // pixels are already gone, so the sprites must be rasterised again.
  other.Render(pass, world);
  EXPECT_EQ(shot.PixelAt(450, 50), kRed) << "rasterised again for the other renderer";
  EXPECT_EQ(shot.PixelAt(5, 45), kBlue);
  EXPECT_EQ(shot.PixelAt(150, 45), kGreen) << "the sliced sprite keeps its borders";
  EXPECT_FALSE(red.holdsPixels());

  // The scene itself has not changed, so only the lost textures can make the next DrawIfChanged
  // draw.
  renderer.DropTextures();
  EXPECT_TRUE(DrawIfChanged()) << "a device reset draws the next frame";
  // Counts this renderer alone: red_box and frame at the first Draw and again after the drop. The
  // textures made for the screenshot are in the other renderer's stats.
  EXPECT_EQ(renderer.stats().textureCreations, 4u) << "two textures, made twice";
  EXPECT_EQ(At(450, 50), kRed);
  EXPECT_EQ(At(5, 45), kBlue);
}

TEST_F(RenderTest, TextsAreDrawnAlignedAndCachedUntilTheyChange) {
  SceneObject* bg = nullptr;
  Text& t = WhiteOnRed("Hello <color=#00ff00ff>cats</color>", 100, &bg);
  t.SetAlignment(TextAnchor::MiddleRight);
  Draw();
  EXPECT_EQ(renderer.stats().textRenders, 1u);
  // The green word counts as bright too, since only the green channel is looked at.
  EXPECT_GT(Bright(200, 20, 400, 80), 50) << "right-aligned glyphs";
  EXPECT_EQ(Bright(0, 0, 100, 100), 0);

  // A copy, so the draws that follow do not change the numbers compared against.
  RenderStats settled = renderer.stats();
  Draw();
  bg->rectTransform().SetAnchoredPosition({10, -200});  // moved, same size: same texture
  Draw();
  EXPECT_EQ(renderer.stats().textRenders, settled.textRenders);
  EXPECT_EQ(renderer.stats().textureCreations, settled.textureCreations);

  t.SetText("Hello");
  // Drawn before the colour changes as well; both changes in one frame could cost a single render,
  // and the test expects one for each.
  Draw();
  t.SetColor({0, 0, 0, 255});
  Draw();
  EXPECT_EQ(renderer.stats().textRenders, settled.textRenders + 2);
}

TEST_F(RenderTest, BestFitShrinksLongTextsToTheirRectangle) {
  Text& t = Box(*canvas, "fit", 0, 0, 200, 60).AddComponent<Text>();
  t.SetText("a rather long sentence that needs several lines");
  t.SetColor({255, 255, 255, 255});
  t.SetBestFit(true);
  t.SetMinSize(8);
  t.SetMaxSize(60);
  // Starts at the largest size allowed, far too big for this sentence in 200 by 60, so the fit has
  // to shrink it.
  t.SetFontSize(60);
  Draw();
  int inside = Bright(0, 0, 200, 60);
  EXPECT_GT(inside, 30);
  // Looks at the area right of the box and the area below it, where overflowing letters would
  // land.
  EXPECT_EQ(Bright(200, 0, 720, 300) + Bright(0, 60, 200, 300), 0) << "nothing outside the box";
}

// Ruled lines lie under each line's letters, at the text's own line step, and go on to the
// rectangle's bottom past the last line, as on writing paper.
TEST_F(RenderTest, RuledLinesLieUnderEachLineOfTheText) {
  // Capitals without descenders, so no part of a letter should reach down to its rule.
  Text& t = WhiteOnRed("HAH\nHAH", 400);
  t.SetRuleColor({0, 0, 255, 255});
  Draw();
  std::vector<int> rules;  // the first row of each rule, seen at the right edge (no letters there)
  // A rule's first row is blue with a row above that is not, so a rule several pixels thick is
  // listed once. The test for y == 0 keeps the lookup from reading row -1.
  for (int y = 0; y < 400; ++y)
    if (At(395, y) == kBlue && (y == 0 || At(395, y - 1) != kBlue)) rules.push_back(y);
  ASSERT_GE(rules.size(), 4u) << "the rules go on past the two lines of text";
  const int step = rules[1] - rules[0];
  for (std::size_t i = 2; i < rules.size(); ++i) EXPECT_EQ(rules[i] - rules[i - 1], step);
  // The next rule would start one step after the last; with 2 rows of slack that must lie beyond
  // the 400 rows of the box, or a rule is lacking at the bottom.
  EXPECT_GT(rules.back() + step + 2, 400) << "the rules reach the rectangle's bottom";
  // Every letter pixel of a line lies above that line's rule and below the rule before.
  for (int line = 0; line < 2; ++line) {
    // The second line's area starts two rows below the top of the first rule, which leaves that
    // rule out.
    const int top = line == 0 ? 0 : rules[0] + 2;
    EXPECT_GT(Bright(0, top, 200, rules[line]), 50) << "line " << line;
    // The rule's own blue has no green, so a bright pixel in these three rows could only be part
    // of a letter.
    EXPECT_EQ(Bright(0, rules[line], 200, rules[line] + 3), 0) << "a rule runs through line " << line;
  }
}

// A character no font of the chain has shows as a mark where it stands (the text is not dropped)
// and is logged once with the path of the text that showed it, however often it is drawn.
TEST_F(RenderTest, ACharacterNoFontHasShowsAMarkAndIsLoggedOnce) {
  test::LogProbe log;
  for (int i = 0; i < 2; ++i) {
    Text& t = Box(*canvas, i ? "second" : "first", 0, 100.0f * i, 200, 60).AddComponent<Text>();
    // A code point reserved for private use, for which the fonts here have no glyph.
    t.SetText("\U0010FFFD");
    t.SetFontSize(40);
    t.SetColor({255, 255, 255, 255});
  }
  Draw();
  EXPECT_GT(Bright(0, 0, 200, 60), 30) << "a visible mark";
  // Another size makes the text render again, which must not log the character a second time.
  canvas->Find("first")->GetComponent<Text>()->SetFontSize(30);
  Draw();
  int lines = 0;
  // Adds 1 for each log line that names the character; two texts and a redraw must still give one.
  for (const std::string& line : log.lines) lines += line.find("U+10FFFD") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(log.Contains("Canvas/first")) << "names the object";
}

// Every property the renderer reads makes a frame differ; anything else leaves it settled.
TEST_F(RenderTest, OnlyFramesThatDrawSomethingElseAreDrawn) {
  Time::Reset();
  // Pins the clock at zero, so the caret's blinking depends only on the times set below.
  Time::BeginFrame(0);
  Image& box = Box(*canvas, "box", 0, 0, 100, 100).AddComponent<Image>();
  box.SetSprite(res.FindSprite("red_box"));
  Text& label = Box(*canvas, "label", 0, 200, 300, 60).AddComponent<Text>();
  label.SetText("Tom");
  label.SetColor({255, 255, 255, 255});
  ASSERT_TRUE(DrawIfChanged()) << "the first frame";
  EXPECT_FALSE(DrawIfChanged());
  // The skipped frame must leave the earlier picture in place.
  EXPECT_EQ(At(50, 50), kRed);

  SceneObject* camera = nullptr;
  // Applied in this order, each on top of those before: the borders matter once the image is
  // sliced, the fill amount and origin once it is filled, and the blink once the caret is on.
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"moved", [&] { box.sceneObject()->rectTransform().SetAnchoredPosition({10, -10}); }},
      {"resized", [&] { box.sceneObject()->rectTransform().SetSizeDelta({90, 100}); }},
      {"recoloured", [&] { box.SetColor({200, 255, 255, 255}); }},
      {"tinted", [&] { box.SetTint({255, 255, 255, 128}); }},
      {"another sprite", [&] { box.SetSprite(res.FindSprite("frame")); }},
      {"sliced", [&] { box.SetType(Image::Type::Sliced); }},
      {"borders", [&] { box.SetBorder({10, 10, 10, 10}); }},
      {"filled", [&] { box.SetType(Image::Type::Filled); }},
      {"fill amount", [&] { box.SetFillAmount(0.5f); }},
      {"fill origin", [&] { box.SetFillOrigin(1); }},
      {"hidden", [&] { box.sceneObject()->SetActive(false); }},
      {"shown", [&] { box.sceneObject()->SetActive(true); }},
      {"disabled", [&] { box.SetEnabled(false); }},
      {"new text", [&] { label.SetText("Tommy"); }},
      {"text colour", [&] { label.SetColor({0, 255, 0, 255}); }},
      {"text fade", [&] { label.SetFade(0.5f); }},
      {"caret on", [&] { label.SetCaretVisible(true); }},
      {"caret blinks off", [&] { Time::BeginFrame(0.6); }},
      {"a camera's background", [&] {
         camera = &world.CreateRoot("Camera");
         camera->AddComponent<Camera>().SetBackgroundColor({0, 0, 255, 255});
       }},
      {"invalidated", [&] { renderer.Invalidate(); }},
  };
  for (const auto& [what, change] : changes) {
    change();
    // The first call must see the change and the second must find nothing new, which also gives
    // the next entry a settled frame to start from.
    EXPECT_TRUE(DrawIfChanged()) << what;
    EXPECT_FALSE(DrawIfChanged()) << "settled after: " << what;
  }
  // The clock moves on but the caret stays in the same phase, so passing time alone must not cause
  // a draw.
  Time::BeginFrame(0.7);
  EXPECT_FALSE(DrawIfChanged()) << "the caret is still off";
  // Only the layout gets the new size; the target keeps its own, and DrawIfChanged below lays out
  // for that again.
  pass.Run(world, {100, 100});
  EXPECT_TRUE(renderer.RenderIfChanged(pass, world)) << "a screen of another size";
  EXPECT_TRUE(DrawIfChanged()) << "and back";
  // This point lies outside both the box and the label, so only the background can colour it.
  EXPECT_EQ(At(500, 500), kBlue) << "the last drawn frame shows the camera's background";
}

}  // namespace
}  // namespace lm
