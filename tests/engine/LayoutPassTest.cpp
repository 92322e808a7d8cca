/*
 * Checks the window rectangles and clips that LayoutPass computes for small scenes built in
 * memory, without looking at pixels. Each test makes a World, hangs objects under a canvas, runs
 * the pass for a chosen window size and reads screenRect() or screenClip() back from the
 * RectTransforms. Those results are as fresh as the last Run, so a test that changes the scene,
 * the canvas or the camera runs the pass again before it looks. Anchors and positions are given
 * with y up, while the expected rectangles are window pixels with y down.
 */
#include "engine/scene/Camera.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/ContentSizeFitter.h"
#include "engine/scene/GridLayoutGroup.h"
#include "engine/scene/HorizontalLayoutGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/LayoutPass.h"
#include "engine/scene/RectMask2D.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/VerticalLayoutGroup.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace lm {
namespace {

// A hundredth of a pixel absorbs the float rounding of scales and anchor fractions. Failures are
// reported at these lines, not at the caller's, so a caller that loops over cases has to name the
// case with SCOPED_TRACE.
void ExpectRect(const RectF& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 0.01f);
  EXPECT_NEAR(r.y, y, 0.01f);
  EXPECT_NEAR(r.w, w, 0.01f);
  EXPECT_NEAR(r.h, h, 0.01f);
}

// The canvas keeps its default settings, and the expected numbers depend on them: the reference
// size is 720×1280, so a 720×1280 window gives a scale of 1.
SceneObject& ScreenCanvas(World& world) {
  SceneObject& root = world.CreateRoot("Canvas");
  root.AddComponent<Canvas>();
  return root;
}

// Where the two anchors coincide, size is the box's own size. Where they differ it is added to the
// anchored span: {-40, -80} between {0, 0} and {1, 1} of 720×1280 gives 680×1200. The Image makes
// the box count in the draw list.
SceneObject& Box(SceneObject& parent, const char* name, Vec2 amin, Vec2 amax, Vec2 pivot, Vec2 pos,
                 Vec2 size) {
  SceneObject& o = parent.CreateChild(name);
  RectTransform& rt = o.rectTransform();
  rt.SetAnchors(amin, amax);
  rt.SetPivot(pivot);
  rt.SetAnchoredPosition(pos);
  rt.SetSizeDelta(size);
  o.AddComponent<Image>();
  return o;
}

// Window rectangles (y down) of boxes on a 720×1280 screen canvas shown at 720×1280.
TEST(LayoutPass, PlacesRectanglesByAnchorsPivotPositionAndSize) {
  // Expected y values are turned over from y up. The bottom strip starts 10 above the lower edge
  // and is 100 high, so its top is at 1280 - 10 - 100 = 1170. The right-pivot box has its right
  // edge at 720 - 10 = 710 and its centre 100 above the middle, at 540, which gives x 660 and y
  // 515.
  struct Case {
    const char* name;
    Vec2 amin, amax, pivot, pos, size;
    RectF expected;
  } cases[] = {
      {"centred box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {310, 615, 100, 50}},
      {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {100, 50}, {20, 30, 100, 50}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -80}, {20, 40, 680, 1200}},
      {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 100}, {0, 1170, 720, 100}},
      {"right-pivot box moved up", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-10, 100}, {50, 50}, {660, 515, 50, 50}},
  };
  World world;
  SceneObject& canvas = ScreenCanvas(world);
  for (const Case& c : cases) Box(canvas, c.name, c.amin, c.amax, c.pivot, c.pos, c.size);
  LayoutPass pass;
  pass.Run(world, {720, 1280});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RectF& r = canvas.Find(c.name)->rectTransform().screenRect();
    ExpectRect(r, c.expected.x, c.expected.y, c.expected.w, c.expected.h);
  }
  // One entry per box: the canvas object has no Image and adds none.
  EXPECT_EQ(pass.drawList().size(), std::size(cases));
}

TEST(LayoutPass, ScalesScreenCanvasesFromTheReferenceToTheWindow) {
  World world;
  SceneObject& canvas = ScreenCanvas(world);
  SceneObject& corner = Box(canvas, "corner", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {360, 640});
  LayoutPass pass;

  // 540/720 and 960/1280 are both 0.75, so the match setting cannot matter here and 360×640
  // becomes 270×480.
  pass.Run(world, {540, 960});  // same aspect: a plain 0.75 scale
  ExpectRect(corner.rectTransform().screenRect(), 0, 0, 270, 480);

  // A wider window: match 0 follows the width, match 1 the height, 0.5 blends logarithmically.
  Canvas& c = *canvas.GetComponent<Canvas>();
  // The window is now twice the reference width but exactly the reference height, so the two
  // candidate scales are 2 and 1. Matching the width gives 360 * 2 = 720, matching the height
  // leaves 360, and the blend gives 2^0.5 * 1^0.5, about 1.414.
  c.SetMatchWidthOrHeight(0);
  pass.Run(world, {1440, 1280});
  EXPECT_NEAR(corner.rectTransform().screenRect().w, 720, 0.01f);
  c.SetMatchWidthOrHeight(1);
  pass.Run(world, {1440, 1280});
  EXPECT_NEAR(corner.rectTransform().screenRect().w, 360, 0.01f);
  c.SetMatchWidthOrHeight(0.5f);
  pass.Run(world, {1440, 1280});
  EXPECT_NEAR(corner.rectTransform().screenRect().w, 360 * 1.41421356f, 0.01f);
}

TEST(LayoutPass, WorldCanvasIsSeenThroughTheOrthographicCamera) {
  World world;
  SceneObject& camObj = world.CreateRoot("Main Camera");
  Camera& cam = camObj.AddComponent<Camera>();
  SceneObject& field = world.CreateRoot("RoomField");
  // In World mode the canvas is not fitted to the window: its rectangle is in world units, and the
  // camera decides where it lands.
  field.AddComponent<Canvas>().SetRenderMode(Canvas::RenderMode::World);
  field.rectTransform().SetSizeDelta({720, 1280});
  SceneObject& room1 = field.CreateChild("room1");
  room1.rectTransform().SetAnchoredPosition({700, 0});
  room1.rectTransform().SetSizeDelta({100, 100});
  room1.AddComponent<Image>();
  LayoutPass pass;

  // The camera stands on the room's centre, so that centre falls on the window's middle, (360,
  // 640), and the 100×100 room starts 50 to the left and 50 above it.
  cam.SetPosition({700, 0, -10});  // looking at the second room
  pass.Run(world, {720, 1280});
  ExpectRect(room1.rectTransform().screenRect(), 310, 590, 100, 100);

  // The orthographic size is half the visible height, so 2560 units now share 1280 pixels, a scale
  // of 0.5. The room's centre, 700 units right of the camera, lands 350 pixels right of the middle
  // and the room is 50 wide.
  cam.SetOrthographicSize(1280);  // twice the view: half the size on screen
  cam.SetPosition({0, 0, -10});
  pass.Run(world, {720, 1280});
  ExpectRect(room1.rectTransform().screenRect(), 360 + 350 - 25, 640 - 25, 50, 50);
}

TEST(LayoutPass, LayoutGroupsArrangeActiveChildren) {
  World world;
  SceneObject& canvas = ScreenCanvas(world);
  SceneObject& column = Box(canvas, "column", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {300, 1000});
  auto& v = column.AddComponent<VerticalLayoutGroup>();
  // The third value is the top padding: it puts "a" at y 20. The equal 10s at the sides leave 280
  // for the children, and a 100-wide child centred in that starts at 10 + 90 = 100.
  v.SetPadding({10, 10, 20, 0});
  v.SetSpacing(5);
  v.SetChildAlignment(TextAnchor::UpperCenter);
  for (const char* n : {"a", "hidden", "b"}) Box(column, n, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40});
  // An inactive child takes neither room nor spacing, so "b" follows "a" directly at 20 + 40 + 5 =
  // 65. Were it counted, "b" would be at 110.
  column.Find("hidden")->SetActive(false);

  SceneObject& row = Box(canvas, "row", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {500, 60});
  auto& h = row.AddComponent<HorizontalLayoutGroup>();
  h.SetSpacing(10);
  // With the height controlled, the children's own 20 is replaced by the row's 60. Their widths
  // stay 50, so with the spacing they need 110 and start at 500 - 110 = 390.
  h.SetChildControlHeight(true);
  h.SetChildAlignment(TextAnchor::MiddleRight);
  for (const char* n : {"x", "y"}) Box(row, n, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {50, 20});

  SceneObject& grid = Box(canvas, "grid", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {250, 400});
  auto& g = grid.AddComponent<GridLayoutGroup>();
  g.SetCellSize({100, 100});
  g.SetSpacing({10, 10});
  // The children ask for stretching anchors and a zero size; the grid overrides both with its cell
  // size. It spans x 470 to 720, and three cells would need 320 of its 250.
  for (const char* n : {"g0", "g1", "g2"}) Box(grid, n, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});

  LayoutPass pass;
  pass.Run(world, {720, 1280});
  ExpectRect(column.Find("a")->rectTransform().screenRect(), 100, 20, 100, 40);
  ExpectRect(column.Find("b")->rectTransform().screenRect(), 100, 65, 100, 40);
  // Right-aligned row of two 50-wide children, stretched to the row's height.
  ExpectRect(row.Find("x")->rectTransform().screenRect(), 390, 1220, 50, 60);
  ExpectRect(row.Find("y")->rectTransform().screenRect(), 450, 1220, 50, 60);
  // Two cells fit in 250: the third starts the next row.
  ExpectRect(grid.Find("g1")->rectTransform().screenRect(), 580, 0, 100, 100);
  ExpectRect(grid.Find("g2")->rectTransform().screenRect(), 470, 110, 100, 100);
}

TEST(LayoutPass, ContentSizeFitterGrowsWithClonedSlots) {
  World world;
  SceneObject& canvas = ScreenCanvas(world);
  // Content starts with no height of its own, so what is measured later comes from the fitter. The
  // pivot at the top edge keeps that edge in place while the height grows downwards.
  SceneObject& content = Box(canvas, "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
  content.AddComponent<VerticalLayoutGroup>().SetSpacing(10);
  content.AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::Fit::PreferredSize);
  SceneObject& slot = Box(content, "slot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50});
  LayoutPass pass;
  pass.Run(world, {720, 1280});
  EXPECT_NEAR(content.rectTransform().screenRect().h, 50, 0.01f);
  // Two clones make three slots: 3 * 50 + 2 * 10 = 170 high, with the third at 2 * (50 + 10) =
  // 120. The same pass object runs again and has to notice the new children.
  slot.Clone(&content);
  slot.Clone(&content);
  pass.Run(world, {720, 1280});
  EXPECT_NEAR(content.rectTransform().screenRect().h, 170, 0.01f);
  EXPECT_NEAR(content.child(2)->rectTransform().screenRect().y, 120, 0.01f);
}

TEST(LayoutPass, ScrollViewportsAndMasksClipTheirSubtrees) {
  World world;
  SceneObject& canvas = ScreenCanvas(world);
  SceneObject& view = Box(canvas, "Scroll View", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {300, 300});
  SceneObject& viewport = Box(view, "Viewport", {0, 0}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
  SceneObject& content = Box(viewport, "Content", {0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 900});
  ScrollRect& sr = view.AddComponent<ScrollRect>();
  // The scroll view is told which objects are its viewport and content; it does not rely on their
  // names.
  sr.SetViewport(&viewport.rectTransform());
  sr.SetContent(&content.rectTransform());
  SceneObject& masked = Box(canvas, "masked", {1, 0}, {1, 0}, {1, 0}, {0, 0}, {100, 100});
  masked.AddComponent<RectMask2D>();
  Box(masked, "inner", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {500, 500});
  LayoutPass pass;
  pass.Run(world, {720, 1280});

  // A clip applies to what lies below the clipping object, not to the object itself: view and
  // viewport still have the whole window, content has the viewport's 300×300. The 500×500 inner
  // box is cut to its mask, whose corner is at 720 - 100 and 1280 - 100.
  ExpectRect(view.rectTransform().screenClip(), 0, 0, 720, 1280);
  ExpectRect(viewport.rectTransform().screenClip(), 0, 0, 720, 1280);
  ExpectRect(content.rectTransform().screenClip(), 0, 0, 300, 300);
  ExpectRect(masked.Find("inner")->rectTransform().screenClip(), 620, 1180, 100, 100);

  // Half-way down: the content moved up by half of what is hidden (600 of 900).
  sr.SetVerticalNormalizedPosition(0.5f);
  pass.Run(world, {720, 1280});
  EXPECT_NEAR(content.rectTransform().screenRect().y, -300, 0.01f);
  // The position still reads back as set after the layout has run.
  EXPECT_NEAR(sr.verticalNormalizedPosition(), 0.5f, 1e-4);
}

}  // namespace
}  // namespace lm
