#include "RingScreen.h"

#include "engine/input/InputSystem.h"
#include "engine/input/SdlInput.h"
#include "engine/scene/Button.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/ConfirmButton.h"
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

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>

#include <string>
#include <utility>
#include <vector>

namespace lm {
namespace {

using Key = InputSystem::Key;

// A 720×1280 screen with two buttons, a tap blocker, and a dialog (a full-screen veil that
// confirms, its frame, and an OK marked as its confirm) that starts hidden.
class KeyboardTest : public RingScreenTest {
 protected:
  KeyboardTest() {
    canvas = &world.CreateRoot("Canvas");
    canvas->AddComponent<Canvas>();
    ButtonAt(*canvas, "left", 0, 0, leftClicks);
    Box(*canvas, "blocker", 300, 0, 100, 100).AddComponent<Button>();  // no listener: not a control
    ButtonAt(*canvas, "right", 500, 0, rightClicks);
    dialog = &Box(*canvas, "dialog", 0, 0, 720, 1280);
    dialog->AddComponent<Button>().onClick().AddListener([this] { ++veilClicks; });
    Box(*dialog, "frame", 100, 400, 520, 400);
    ok = &ButtonAt(*dialog, "ok", 300, 700, okClicks);
    dialog->SetActive(false);
  }

  SceneObject& Box(SceneObject& parent, const char* name, float x, float y, float w, float h) {
    SceneObject& o = ScreenBox(parent, name, x, y, w, h);
    o.AddComponent<Image>();
    return o;
  }
  // As a frame does: the tree may have changed since the last layout.
  void Press(Key key, bool shift = false) {
    input.MarkLayoutStale();
    input.PressKey(key, shift);
  }

  SceneObject* canvas = nullptr;
  SceneObject* dialog = nullptr;
  SceneObject* ok = nullptr;
  int leftClicks = 0, rightClicks = 0, veilClicks = 0, okClicks = 0;
};

TEST_F(KeyboardTest, TabRingsTheReachableControlsInDrawingOrderAndSpacePressesTheRinged) {
  Press(Key::Tab);
  EXPECT_EQ(Ringed(), "left");
  Press(Key::Tab);
  EXPECT_EQ(Ringed(), "right") << "a listener-less tap blocker is skipped";
  Press(Key::Tab);
  EXPECT_EQ(Ringed(), "left") << "wraps";
  Press(Key::Tab, true);
  EXPECT_EQ(Ringed(), "right") << "Shift+Tab goes back";
  Press(Key::Space);
  Press(Key::Enter);
  EXPECT_EQ(rightClicks, 2);
  const std::optional<RectF> ring = input.focusRing();
  ASSERT_TRUE(ring);
  EXPECT_LT(ring->x, 500);
  EXPECT_GT(ring->xMax(), 600) << "the ring stands around its control";

  // A dialog over everything: the ring hides, and Tab steps only over the dialog's own controls
  // (the full-screen veil is no control).
  dialog->SetActive(true);
  EXPECT_EQ(Ringed(), "");
  EXPECT_FALSE(input.focusRing());
  Press(Key::Tab);
  EXPECT_EQ(Ringed(), "ok");
  Press(Key::Tab);
  EXPECT_EQ(Ringed(), "ok");
  // Closed and opened again, the dialog starts without a ring (Enter goes to its confirm).
  dialog->SetActive(false);
  input.BeginFrame();
  dialog->SetActive(true);
  EXPECT_EQ(Ringed(), "");
  Press(Key::Tab);
  EXPECT_EQ(Ringed(), "ok");

  input.PointerDown({10, 10});
  input.PointerUp({10, 10});
  EXPECT_EQ(Ringed(), "") << "the pointer takes over from the keyboard";
}

TEST_F(KeyboardTest, EnterPressesTheTopDialogsConfirmAndNothingWithoutOne) {
  Press(Key::Enter);
  EXPECT_EQ(leftClicks + rightClicks + veilClicks + okClicks, 0) << "no dialog: Enter does nothing";

  dialog->SetActive(true);
  Press(Key::Enter);
  EXPECT_EQ(veilClicks + okClicks, 0) << "a dialog without a marked confirm";

  dialog->AddComponent<ConfirmButton>();
  Press(Key::Enter);
  EXPECT_EQ(veilClicks, 1) << "the veil marked as the confirm";

  ok->AddComponent<ConfirmButton>();
  Press(Key::Enter);
  EXPECT_EQ(okClicks, 1) << "the topmost marked control wins";

  // A second dialog over the first: the first's confirm is covered.
  SceneObject& top = Box(*canvas, "top", 0, 0, 720, 1280);
  Press(Key::Enter);
  EXPECT_EQ(okClicks, 1);
  top.SetActive(false);
  ok->GetComponent<Button>()->SetInteractable(false);
  Press(Key::Enter);
  EXPECT_EQ(veilClicks, 2) << "a disabled confirm passes to the next marked one below it";
}

// The name page of a first start: typing goes in as the page opens, and Enter sends it.
TEST_F(KeyboardTest, AFieldMarkedToFocusOnOpenTakesTheKeysAsItsDialogOpensAndEnterSendsIt) {
  ok->AddComponent<ConfirmButton>();
  InputField& field = Box(*dialog, "name", 150, 450, 400, 80).AddComponent<InputField>();
  field.SetFocusOnOpen(true);
  for (int opening = 1; opening <= 2; ++opening) {
    dialog->SetActive(true);
    input.BeginFrame();
    ASSERT_TRUE(field.focused()) << "opening " << opening;
    EXPECT_EQ(Ringed(), "name");
    EXPECT_TRUE(input.TypeText("Mo"));
    Press(Key::Enter);
    EXPECT_FALSE(field.focused());
    EXPECT_EQ(okClicks, opening) << "Enter ends the edit and presses the dialog's confirm";
    EXPECT_EQ(Ringed(), "name") << "the keyboard goes on from the field";
    dialog->SetActive(false);
  }
  EXPECT_EQ(field.text(), "MoMo");
}

TEST_F(KeyboardTest, AfterEscapeTypingGoesOnInTheFieldTheRingStaysOn) {
  InputField& field = Box(*dialog, "name", 150, 450, 400, 80).AddComponent<InputField>();
  field.SetFocusOnOpen(true);
  std::vector<bool> textInput;
  input.SetTextInputHook([&textInput](bool on) { textInput.push_back(on); });
  dialog->SetActive(true);
  input.BeginFrame();
  ASSERT_TRUE(field.focused());
  Press(Key::Escape);
  EXPECT_FALSE(field.focused());
  EXPECT_FALSE(input.backPressed()) << "Escape only ended the edit";
  EXPECT_EQ(Ringed(), "name");
  EXPECT_EQ(textInput, std::vector<bool>{true}) << "text keeps coming while the ring is on the field";
  for (const char* typed : {"a", "b", "c", " ", "d", "e", "f"}) EXPECT_TRUE(input.TypeText(typed));
  EXPECT_EQ(field.text(), "abc def");
  EXPECT_TRUE(field.focused());
  Press(Key::Escape);
  Press(Key::Tab);
  EXPECT_EQ(Ringed(), "ok");
  EXPECT_EQ(textInput, (std::vector<bool>{true, false})) << "the ring left the field";
  EXPECT_FALSE(input.TypeText("x"));
  EXPECT_EQ(field.text(), "abc def");

  // Back on the field, Space takes it up; the blank SDL sends with that key is no text.
  Press(Key::Tab, true);
  ASSERT_EQ(Ringed(), "name");
  SdlInput sdl(input);
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_SPACE;
  sdl.Handle(e);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  for (const char* typed : {" ", "g", " "}) {
    std::snprintf(text.text.text, sizeof text.text.text, "%s", typed);
    sdl.Handle(text);
  }
  EXPECT_TRUE(field.focused());
  EXPECT_EQ(field.text(), "abc defg ");
}

// Space on the selected tab, by the kind of group: one that needs a selection and one that keeps
// it against presses (its pages close by their own control) leave it on and re-run nothing; a
// group that may be empty lets it go. A group that keeps its selection still lets code switch
// the tab off, as a page's close control does.
TEST_F(KeyboardTest, SpaceSwitchesOffTheSelectedTabOnlyInAGroupThatMayBeEmpty) {
  ToggleGroup& group = canvas->AddComponent<ToggleGroup>();
  std::vector<std::pair<std::string, bool>> changes;
  auto tab = [&](const char* name, float x) -> Toggle& {
    Toggle& t = Box(*canvas, name, x, 600, 100, 100).AddComponent<Toggle>();
    t.SetGroup(&group);
    t.onValueChanged().AddListener([&changes, name](bool on) { changes.emplace_back(name, on); });
    return t;
  };
  Toggle& first = tab("first", 0);
  Toggle& second = tab("second", 200);
  first.SetIsOnWithoutNotify(true);
  struct Case {
    bool allowOff, keep, staysOn;
  };
  for (const Case c : {Case{false, false, true}, Case{true, true, true}, Case{true, false, false}}) {
    SCOPED_TRACE(testing::Message() << "allowOff " << c.allowOff << ", keep " << c.keep);
    group.SetAllowSwitchOff(c.allowOff);
    group.SetKeepSelection(c.keep);
    changes.clear();
    input.MarkLayoutStale();
    input.BeginFrame();
    while (Ringed() != "first") Press(Key::Tab);
    Press(Key::Space);
    EXPECT_EQ(first.isOn(), c.staysOn);
    if (c.staysOn) {
      EXPECT_TRUE(changes.empty()) << "nothing re-runs or switches off";
    }
    first.SetIsOnWithoutNotify(true);
    first.Press();
    EXPECT_EQ(first.isOn(), c.staysOn) << "a tap does as Space";
    if (c.keep) {
      first.SetIsOn(false);
      EXPECT_FALSE(first.isOn()) << "a close control still switches the tab off";
    }
    first.SetIsOnWithoutNotify(true);
  }
  Press(Key::Tab);
  ASSERT_EQ(Ringed(), "second");
  Press(Key::Space);
  EXPECT_TRUE(second.isOn());
  EXPECT_FALSE(first.isOn());
}

TEST_F(KeyboardTest, TheRingEntersTheTopPopupStaysInsideItAndComesBackWhenItCloses) {
  // A pop-up that covers only part of the screen: the buttons beside it stay reachable by a tap.
  SceneObject& popup = Box(*canvas, "popup", 100, 300, 500, 500);
  int useClicks = 0, closeClicks = 0;
  ButtonAt(popup, "close", 480, 310, closeClicks);
  SceneObject& use = ButtonAt(popup, "use", 300, 650, useClicks);
  use.AddComponent<ConfirmButton>();
  popup.SetActive(false);
  SceneObject* scope = nullptr;
  input.SetFocusScope([&scope] { return scope; });

  Press(Key::Tab);
  ASSERT_EQ(Ringed(), "left");
  popup.SetActive(true);
  scope = &popup;
  input.MarkLayoutStale();
  input.BeginFrame();
  EXPECT_EQ(Ringed(), "use") << "the ring moves onto the pop-up's confirm";
  std::vector<std::string> seen;
  for (int i = 0; i < 4; ++i) {
    Press(Key::Tab);
    seen.push_back(Ringed());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"close", "use", "close", "use"})) << "Tab cycles inside the pop-up";
  Press(Key::Space);
  EXPECT_EQ(useClicks, 1);

  popup.SetActive(false);
  scope = nullptr;
  input.MarkLayoutStale();
  input.BeginFrame();
  EXPECT_EQ(Ringed(), "left") << "the ring goes back where it was";

  // Opened without a ring (the pointer was in use), the pop-up gets none.
  input.PointerDown({5, 1200});
  input.PointerUp({5, 1200});
  popup.SetActive(true);
  scope = &popup;
  input.MarkLayoutStale();
  input.BeginFrame();
  EXPECT_EQ(Ringed(), "");
  Press(Key::Tab);
  EXPECT_EQ(Ringed(), "close");
}

TEST_F(KeyboardTest, ArrowsStepTheFrameUnlessAFieldIsEdited) {
  Press(Key::Right);
  EXPECT_EQ(input.horizontalStep(), 1);
  input.BeginFrame();
  EXPECT_EQ(input.horizontalStep(), 0);
  Press(Key::Left);
  EXPECT_EQ(input.horizontalStep(), -1);
  input.BeginFrame();

  SceneObject& box = Box(*canvas, "field", 0, 200, 400, 80);
  InputField& field = box.AddComponent<InputField>();
  input.PointerDown({10, 210});
  input.PointerUp({10, 210});
  ASSERT_TRUE(field.focused());
  Press(Key::Right);
  Press(Key::Space);
  EXPECT_EQ(input.horizontalStep(), 0);
  EXPECT_EQ(leftClicks + rightClicks, 0);
  // Tab leaves the field for the control drawn after it.
  ButtonAt(*canvas, "after", 500, 200, leftClicks);
  Press(Key::Tab);
  EXPECT_FALSE(field.focused());
  EXPECT_EQ(Ringed(), "after");
}

TEST(InputFieldLimits, PasteIsCutAtTheByteLimitOnACharacterBoundary) {
  struct Case {
    const char* typed;
    const char* pasted;
    int bytes;
    int chars;
    const char* kept;
    int cuts;  // times the field said it cut
  };
  const Case cases[] = {
      {"Mo", "ちゃんこねこ", 16, 16, "Moちゃんこ", 1},      // 17 bytes would split ね
      {"", "abcdefghijklmnopqrstu", 16, 16, "abcdefghijklmnop", 1},
      {"abcdefghijklmnop", "q", 16, 0, "abcdefghijklmnop", 1},  // full already: nothing changes, still cut
      {"", "ねこねこ", 0, 3, "ねこね", 1},                // the code point limit alone
      {"a", "line\none\ttab", 0, 0, "alineonetab", 0},  // control characters dropped, nothing cut
      {"", "é", 1, 0, "", 1},                          // a two-byte letter does not fit one byte
      {"ab", "cd", 16, 16, "abcd", 0},
  };
  for (const Case& c : cases) {
    World world;
    InputField& f = world.CreateRoot("f").AddComponent<InputField>();
    f.SetByteLimit(c.bytes);
    f.SetCharacterLimit(c.chars);
    f.Insert(c.typed);
    int cuts = 0;
    f.onCut().AddListener([&cuts] { ++cuts; });
    f.Insert(c.pasted);
    EXPECT_EQ(f.text(), c.kept) << c.typed << " + " << c.pasted;
    EXPECT_EQ(cuts, c.cuts) << c.typed << " + " << c.pasted;
  }
}

TEST_F(KeyboardTest, TheWheelScrollsEachViewUnderThePointerAlongItsOwnAxes) {
  // A vertical list holding a sideways strip: the wheel over the strip scrolls the list.
  SceneObject& list = Box(*canvas, "list", 0, 300, 400, 400);
  ScrollRect& outer = list.AddComponent<ScrollRect>();
  outer.SetHorizontal(false);
  outer.SetInertia(false);
  SceneObject& rows = Box(list, "rows", 0, 0, 400, 1200);
  outer.SetContent(&rows.rectTransform());
  SceneObject& stripView = Box(rows, "strip", 0, 0, 400, 100);
  ScrollRect& strip = stripView.AddComponent<ScrollRect>();
  strip.SetVertical(false);
  strip.SetHorizontal(true);
  strip.SetInertia(false);
  SceneObject& cells = Box(stripView, "cells", 0, 0, 1600, 100);
  strip.SetContent(&cells.rectTransform());
  pass.Run(world, {720, 1280});

  // Only a sideways strip under the pointer (the list is fixed for now): the wheel goes
  // sideways, down the wheel on to the right.
  outer.SetVertical(false);
  input.PointerMove({200, 350});
  input.Wheel({0, -1});
  pass.Run(world, {720, 1280});
  const float stripX = cells.rectTransform().screenRect().x;
  EXPECT_LT(stripX, 0);
  EXPECT_EQ(rows.rectTransform().screenRect().y, 300);

  // The list scrolls again: the wheel over the strip moves the list, not the strip.
  outer.SetVertical(true);
  input.MarkLayoutStale();
  input.Wheel({0, -1});
  pass.Run(world, {720, 1280});
  EXPECT_LT(rows.rectTransform().screenRect().y, 300) << "the list moved up";
  EXPECT_EQ(cells.rectTransform().screenRect().x, stripX) << "the strip kept its place";
}

}  // namespace
}  // namespace lm
