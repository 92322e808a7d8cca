/*
 * Drives an InputSystem with made-up pointer, wheel, key and text events and checks which scene
 * components react and how. The fixture owns the world, the layout pass and the input system, and
 * hands the input system a callback that lays the world out at 720×1280. A test that changes the
 * tree after a layout calls MarkLayoutStale before its next tap, and one that reads a screenRect
 * after scrolling runs the pass itself first. Listeners write into locals of the test, which the
 * checks then compare.
 */
#include "ScreenBox.h"

#include "engine/input/InputSystem.h"
#include "engine/scene/Button.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/EventTrigger.h"
#include "engine/scene/Image.h"
#include "engine/scene/InputField.h"
#include "engine/scene/LayoutPass.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/Text.h"
#include "engine/scene/Toggle.h"
#include "engine/scene/ToggleGroup.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lm {
namespace {

// A 720×1280 screen canvas and an input system reading its layout.
class InputTest : public ::testing::Test {
 protected:
  InputTest() : input(world, pass, [this] { pass.Run(world, {720, 1280}); }) {
    canvas = &world.CreateRoot("Canvas");
    canvas->AddComponent<Canvas>();
  }

  // An image box with its upper-left corner at x, y (window pixels, y down).
  SceneObject& Box(SceneObject& parent, const char* name, float x, float y, float w, float h) {
    // Coordinates are window pixels for a nested box too: a label meant to cover a button at 50, 0
    // is itself given 50, 0.
    SceneObject& o = ScreenBox(parent, name, x, y, w, h);
    o.AddComponent<Image>();
    return o;
  }
  // The listener keeps a reference to the counter. Counters local to a test are gone before the
  // fixture's world is, so nothing may click the button after the test body ends.
  Button& ButtonAt(const char* name, float x, float y, int& clicks) {
    Button& b = Box(*canvas, name, x, y, 100, 100).AddComponent<Button>();
    b.onClick().AddListener([&clicks] { ++clicks; });
    return b;
  }
  void Tap(Vec2 p) {
    input.PointerDown(p);
    input.PointerUp(p);
  }
  // Moves in equal parts and releases where the last move ended, so the release adds no distance.
  // From 600 by -300 in 6 steps the pointer visits 550, 500 and so on to 300. Without the float
  // cast, i / steps would be 0 until the last step.
  void Drag(Vec2 from, Vec2 by, int steps) {
    input.PointerDown(from);
    for (int i = 1; i <= steps; ++i) input.PointerMove(from + by * (static_cast<float>(i) / steps));
    input.PointerUp(from + by);
  }

  // The order matters: the layout callback given to input uses world and pass, so both are built
  // before it and destroyed after it.
  World world;
  LayoutPass pass;
  InputSystem input;
  SceneObject* canvas = nullptr;
};

TEST_F(InputTest, ReferenceCoordinatesFollowTheScreenCanvasGrid) {
  // The screen is 0.75 of the grid: 360 × 0.75 = 270 and 640 × 0.75 = 480.
  input.SetScreenSize({540, 960});
  EXPECT_EQ(input.ReferenceToScreen({360, 640}), (Vec2{270, 480})) << "the default 720x1280 grid";
  // The new grid counts without any call on the input system. The scale is now 540 / 1080 = 0.5,
  // so 1080 maps to 540 and, going back, 270 maps to 540.
  canvas->GetComponent<Canvas>()->SetReferenceResolution({1080, 1920});
  EXPECT_EQ(input.reference(), (Vec2{1080, 1920}));
  EXPECT_EQ(input.ReferenceToScreen({1080, 1920}), (Vec2{540, 960}));
  EXPECT_EQ(input.ScreenToReference({270, 480}), (Vec2{540, 960}));
}

TEST_F(InputTest, TheTopmostTargetTakesTheTapAndCoveredOrHiddenOnesNothing) {
  int under = 0;
  int over = 0;
  ButtonAt("under", 0, 0, under);
  Button& top = ButtonAt("over", 50, 0, over);
  // "under" spans x 0 to 100 and "over" 50 to 150, so 75 lies in both and 25 in "under" alone.
  Tap({75, 50});  // where both overlap: the later one is drawn on top
  Tap({25, 50});
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 1);

  top.sceneObject()->SetActive(false);
  input.MarkLayoutStale();
  Tap({75, 50});
  EXPECT_EQ(under, 2) << "a hidden object takes nothing";

  // A text child passes the tap to its button; a graphic that is no raycast target lets it through.
  top.sceneObject()->SetActive(true);
  // Box adds an Image as well, so that one is switched off as a target to leave the Text as the
  // label's only graphic that can be hit. The tap at 140 lies beyond "under", so it counts for
  // "over" only if it gets through the glass and then up from the label.
  Box(*top.sceneObject(), "label", 50, 0, 100, 100).AddComponent<Text>();
  top.sceneObject()->Find("label")->GetComponent<Image>()->SetRaycastTarget(false);
  Box(*canvas, "glass", 0, 0, 720, 1280).GetComponent<Image>()->SetRaycastTarget(false);
  input.MarkLayoutStale();
  Tap({140, 50});
  EXPECT_EQ(over, 2);
}

TEST_F(InputTest, ClicksNeedAReleaseOverTheSameInteractableTarget) {
  int clicks = 0;
  int other = 0;
  Button& b = ButtonAt("b", 0, 0, clicks);
  ButtonAt("c", 300, 0, other);
  input.PointerDown({50, 50});
  EXPECT_TRUE(b.pressed());
  // 350 lies inside "c", so this is a release over a real button; neither the pressed one nor the
  // one released over may count it.
  input.PointerUp({350, 50});
  EXPECT_FALSE(b.pressed());
  EXPECT_EQ(clicks + other, 0) << "released elsewhere";

  b.SetInteractable(false);
  Tap({50, 50});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(b.sceneObject()->GetComponent<Image>()->tint(), b.disabledColor());
  // The release is reported for the pointer itself, even though the disabled button ignored the
  // tap.
  EXPECT_TRUE(input.primaryReleased());
}

TEST_F(InputTest, HittableChecksExplainWhyNot) {
  int clicks = 0;
  Button& b = ButtonAt("target", 0, 0, clicks);
  SceneObject& hidden = Box(*canvas, "hidden", 300, 300, 50, 50);
  hidden.SetActive(false);
  EXPECT_TRUE(input.CheckHittable(*b.sceneObject()).hittable);
  EXPECT_EQ(input.CheckHittable(hidden).reason, "not active");

  // Added later than the button, the cover is drawn above it. The reason gives the cover's path
  // from its root, and the point tested is the middle of the 100×100 target.
  Box(*canvas, "cover", 0, 0, 200, 200);
  input.MarkLayoutStale();
  InputSystem::HitCheck h = input.CheckHittable(*b.sceneObject());
  EXPECT_FALSE(h.hittable);
  EXPECT_EQ(h.reason, "covered by Canvas/cover");
  EXPECT_EQ(h.point, (Vec2{50, 50}));

  SceneObject& loose = world.CreateRoot("no canvas");
  EXPECT_EQ(input.CheckHittable(loose).reason, "not under an active canvas");
}

TEST_F(InputTest, TogglesInAGroupSwitchEachOtherOff) {
  SceneObject& bar = Box(*canvas, "bar", 0, 0, 720, 100);
  ToggleGroup& group = bar.AddComponent<ToggleGroup>();
  std::vector<std::string> log;
  Toggle* tabs[3];
  for (int i = 0; i < 3; ++i) {
    tabs[i] = &Box(bar, ("tab" + std::to_string(i)).c_str(), i * 200.0f, 0, 100, 100).AddComponent<Toggle>();
    tabs[i]->SetGroup(&group);
    tabs[i]->onValueChanged().AddListener(
        [&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
  }
  Tap({50, 50});
  Tap({250, 50});
  // The group switches the old tab off, and tells its listener, before the new tab reports that it
  // is on.
  EXPECT_EQ(log, (std::vector<std::string>{"0+", "0-", "1+"}));
  EXPECT_TRUE(tabs[1]->isOn());

  // Tapping the tab that is on: it stays on and tells its listeners so again.
  log.clear();
  Tap({250, 50});
  EXPECT_TRUE(tabs[1]->isOn());
  EXPECT_EQ(log, (std::vector<std::string>{"1+"}));

  group.SetAllowSwitchOff(true);
  Tap({250, 50});
  EXPECT_FALSE(group.AnyTogglesOn());

  // Switched on silently and with the log cleared, so an entry could only come from the group
  // call, whose false asks for no notifications.
  tabs[2]->SetIsOnWithoutNotify(true);
  log.clear();
  group.SetAllTogglesOff(false);
  EXPECT_FALSE(tabs[2]->isOn());
  EXPECT_TRUE(log.empty());
}

TEST_F(InputTest, DragsGoToEventTriggersWithPointerMovement) {
  SceneObject& layer = Box(*canvas, "Slide", 0, 0, 720, 1280);
  EventTrigger& trigger = layer.AddComponent<EventTrigger>();
  float moved = 0;
  int ends = 0;
  int clicks = 0;
  trigger.AddListener(EventTrigger::Type::Drag, [&](const PointerData& d) { moved += d.delta.x; });
  trigger.AddListener(EventTrigger::Type::EndDrag, [&](const PointerData&) { ++ends; });
  trigger.AddListener(EventTrigger::Type::PointerClick, [&](const PointerData&) { ++clicks; });

  // Six moves of -50 must add up to -300, so the movement that crosses the threshold has to be
  // passed on rather than swallowed.
  Drag({600, 600}, {-300, 0}, 6);
  EXPECT_NEAR(moved, -300, 0.01f) << "every movement after the threshold, the first included";
  EXPECT_EQ(ends, 1);
  Drag({600, 600}, {4, 0}, 2);
  EXPECT_EQ(ends, 1) << "below the threshold there is no drag";
  // One click comes from the long drag, which was released over the same full-screen target, and
  // one from the four-pixel movement.
  EXPECT_EQ(clicks, 2) << "the trigger takes both the drag and the click";
}

TEST_F(InputTest, ScrollViewsDragAndClipTheirContent) {
  SceneObject& view = Box(*canvas, "Scroll View", 0, 0, 300, 300);
  ScrollRect& sr = view.AddComponent<ScrollRect>();
  // With clamping and no inertia the content's place depends on the moves alone, so exact
  // positions can be checked.
  sr.SetMovementType(ScrollRect::MovementType::Clamped);
  sr.SetInertia(false);
  SceneObject& content = Box(view, "Content", 0, 0, 300, 900);
  sr.SetContent(&content.rectTransform());
  int clicks = 0;
  Box(content, "row", 0, 400, 300, 100).AddComponent<Button>().onClick().AddListener([&] { ++clicks; });

  Tap({150, 450});
  EXPECT_EQ(clicks, 0) << "the row lies below the viewport: clipped, not hittable";
  // Moves the content up by 200, which brings the row from 400–500 to 200–300, inside the
  // 300-pixel viewport and under the next tap.
  Drag({150, 250}, {0, -200}, 4);
  pass.Run(world, {720, 1280});
  EXPECT_NEAR(content.rectTransform().screenRect().y, -200, 0.01f);
  Tap({150, 250});
  EXPECT_EQ(clicks, 1);
  // The content can travel 900 - 300 = 600 at most, so it stops at -600, where the normalized
  // position is 0.
  Drag({150, 250}, {0, -2000}, 4);
  pass.Run(world, {720, 1280});
  EXPECT_NEAR(content.rectTransform().screenRect().y, -600, 0.01f) << "clamped at the end";
  EXPECT_NEAR(sr.verticalNormalizedPosition(), 0, 1e-4);
  // The last drag left the pointer at y -1750, outside the view; the wheel acts on what is under
  // the pointer. One notch up then moves the content by 40.
  input.PointerMove({150, 150});
  input.Wheel({0, 1});
  pass.Run(world, {720, 1280});
  EXPECT_NEAR(content.rectTransform().screenRect().y, -560, 0.01f);
}

TEST_F(InputTest, WidgetsForgetPartsThatWereDestroyed) {
  SceneObject& view = Box(*canvas, "Scroll View", 0, 0, 300, 300);
  ScrollRect& sr = view.AddComponent<ScrollRect>();
  SceneObject& content = Box(view, "Content", 0, 0, 300, 900);
  sr.SetContent(&content.rectTransform());
  Toggle& toggle = Box(*canvas, "toggle", 400, 0, 100, 100).AddComponent<Toggle>();
  SceneObject& check = Box(*toggle.sceneObject(), "check", 400, 0, 50, 50);
  toggle.SetCheckGraphic(check.GetComponent<Image>());
  content.Destroy();
  check.Destroy();
  // Destroyed objects go away in this flush. The scroll view and the toggle must have dropped
  // their pointers by then, as the update, drag and switch below run without those parts.
  world.FlushDestroyed();
  EXPECT_EQ(sr.content(), nullptr);
  EXPECT_EQ(toggle.checkGraphic(), nullptr);
  world.UpdateBehaviours();
  Drag({150, 250}, {0, -200}, 4);
  toggle.SetIsOn(true);
  EXPECT_TRUE(toggle.isOn());
}

TEST_F(InputTest, InputFieldsTakeFocusTextAndEndTheirEdit) {
  SceneObject& box = Box(*canvas, "InputField", 0, 0, 400, 80);
  InputField& field = box.AddComponent<InputField>();
  Text& shown = Box(box, "Text", 0, 0, 400, 80).AddComponent<Text>();
  field.SetTextComponent(&shown);
  field.SetCharacterLimit(4);
  std::vector<std::string> ended;
  field.onEndEdit().AddListener([&](const std::string& s) { ended.push_back(s); });
  std::vector<bool> hook;
  input.SetTextInputHook([&](bool on) { hook.push_back(on); });

  EXPECT_FALSE(input.TypeText("x")) << "nothing focused";
  Tap({100, 40});
  ASSERT_EQ(input.focusedField(), &field);
  // Text still being composed is shown but not stored: had it been kept, the field would start
  // with it twice after the TypeText below.
  input.Composition("나");
  EXPECT_EQ(shown.text(), "나");
  EXPECT_TRUE(input.TypeText("나비야 고양이"));
  // The limit counts code points, not bytes: three syllables and the space make four, though they
  // take ten bytes in UTF-8. Backspace then removes the space.
  EXPECT_EQ(field.text(), "나비야 ") << "cut to four code points";
  input.Backspace();
  EXPECT_EQ(shown.text(), "나비야");
  EXPECT_TRUE(shown.caretVisible());
  // A tap on empty canvas ends the edit: the listener gets the final text once, and the hook goes
  // from true to false.
  Tap({600, 600});
  EXPECT_EQ(input.focusedField(), nullptr);
  EXPECT_FALSE(shown.caretVisible());
  EXPECT_EQ(ended, (std::vector<std::string>{"나비야"}));
  EXPECT_EQ(hook, (std::vector<bool>{true, false}));
}

TEST_F(InputTest, BackInputIsEscapeOrTheSecondaryButtonForOneFrame) {
  // Button 1 counts on its release, with no press before it, and the flag lasts until BeginFrame.
  input.PointerUp({10, 10}, 1);
  EXPECT_TRUE(input.backPressed());
  input.BeginFrame();
  EXPECT_FALSE(input.backPressed());
  input.Escape();
  EXPECT_TRUE(input.backPressed());
  EXPECT_EQ(input.ReferenceToScreen({720, 640}), (Vec2{720, 640}));
}

}  // namespace
}  // namespace lm
