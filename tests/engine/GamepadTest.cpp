/*
 * Drives an SdlGamepad with SDL controller events and checks what reaches the InputSystem: the
 * focus ring, clicks, tab switches, slide steps, back and menu. Hand-built events go straight into
 * Handle, while the repeat of a held direction depends on the times passed to Tick. The scene and
 * the ring helpers come from RingScreenTest, and the layout is marked stale around events because
 * no frame loop runs. The last test takes its events from SDL's own queue through a virtual
 * controller instead.
 */
#include "RingScreen.h"

#include "engine/input/InputSystem.h"
#include "engine/input/SdlGamepad.h"
#include "engine/scene/Button.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Image.h"
#include "engine/scene/LayoutPass.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Toggle.h"
#include "engine/scene/ToggleGroup.h"
#include "engine/scene/World.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace lm {
namespace {

// Button, axis and removal events share this id, so the pad sees them as coming from one
// controller.
constexpr SDL_JoystickID kPad = 3;

// Two buttons and a row of two tabs on a 720×1280 screen, read by a controller through SDL's
// events as SDL delivers them.
class GamepadTest : public RingScreenTest {
 protected:
  GamepadTest() : pad(input, {}) {
    SceneObject& canvas = world.CreateRoot("Canvas");
    canvas.AddComponent<Canvas>();
    first = &ButtonAt(canvas, "first", 0, 0, firstClicks);
    ButtonAt(canvas, "second", 500, 0, secondClicks);
    ToggleGroup& group = canvas.AddComponent<ToggleGroup>();
    // The x value also picks the pointer: the tab at exactly 0 becomes tabA, the one at 200
    // becomes tabB.
    for (auto [name, x] : {std::pair{"tab_a", 0.0f}, std::pair{"tab_b", 200.0f}}) {
      SceneObject& o = ScreenBox(canvas, name, x, 1000, 100, 100);
      o.AddComponent<Image>();
      Toggle& t = o.AddComponent<Toggle>();
      t.SetGroup(&group);
      (x == 0 ? tabA : tabB) = &t;
    }
    // With tab_a selected at the start, the first right-shoulder tap has to land on tab_b.
    tabA->SetIsOnWithoutNotify(true);
    // Counts the call and returns true, as the count is at least 1 once incremented.
    input.SetMenuHook([this] { return ++menus > 0; });
  }

  void Hold(Uint8 button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = kPad;
    e.cbutton.button = button;
    input.MarkLayoutStale();
    // Handle must take the event even when it is a release that arrives after Unplug.
    EXPECT_TRUE(pad.Handle(e));
  }
  // No Tick comes between the two halves, so a tapped direction moves the ring once and gets no
  // chance to repeat.
  void Tap(Uint8 button) {
    Hold(button, true);
    Hold(button, false);
  }
  // Moves one axis and leaves the other where the last call put it, as SDL reports axes
  // separately.
  void Stick(Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = kPad;
    e.caxis.axis = axis;
    e.caxis.value = value;
    input.MarkLayoutStale();
    pad.Handle(e);
  }
  void Unplug() {
    SDL_Event e{};
    e.type = SDL_CONTROLLERDEVICEREMOVED;
    // In a removal event SDL puts the instance id here, the same id the button events carry; in an
    // added event it would be a device index.
    e.cdevice.which = kPad;
    pad.Handle(e);
  }

  SdlGamepad pad;
  SceneObject* first = nullptr;
  Toggle* tabA = nullptr;
  Toggle* tabB = nullptr;
  int firstClicks = 0, secondClicks = 0, menus = 0;
};

TEST_F(GamepadTest, ButtonsMoveTheRingPressGoBackSlideSwitchTabsAndOpenTheMenu) {
  Tap(SDL_CONTROLLER_BUTTON_X);
  EXPECT_EQ(Ringed(), "first") << "any button shows the ring";
  Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_EQ(Ringed(), "second");
  Tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
  EXPECT_EQ(Ringed(), "first");

  Hold(SDL_CONTROLLER_BUTTON_A, true);
  EXPECT_EQ(firstClicks, 0) << "A presses when let go";
  EXPECT_TRUE(first->GetComponent<Button>()->pressed());
  Hold(SDL_CONTROLLER_BUTTON_A, false);
  EXPECT_EQ(firstClicks, 1);
  EXPECT_FALSE(first->GetComponent<Button>()->pressed());

  Tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  EXPECT_EQ(input.horizontalStep(), 1) << "left and right slide as the arrow keys do";
  // A new frame clears the step, so the left tap is read on its own.
  input.BeginFrame();
  Tap(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  EXPECT_EQ(input.horizontalStep(), -1);

  Tap(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
  EXPECT_TRUE(tabB->isOn());
  EXPECT_FALSE(tabA->isOn());
  EXPECT_EQ(Ringed(), "tab_b") << "the ring follows the tab";
  Tap(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
  EXPECT_TRUE(tabA->isOn()) << "wraps";
  Tap(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
  EXPECT_TRUE(tabB->isOn());

  Tap(SDL_CONTROLLER_BUTTON_START);
  EXPECT_EQ(menus, 1);
  input.BeginFrame();
  Tap(SDL_CONTROLLER_BUTTON_B);
  EXPECT_TRUE(input.backPressed());
  input.BeginFrame();
  Tap(SDL_CONTROLLER_BUTTON_BACK);
  EXPECT_TRUE(input.backPressed());
  EXPECT_EQ(secondClicks, 0);
}

TEST_F(GamepadTest, TheStickHasADeadZoneAndAHeldDirectionRepeatsAtASteadyRate) {
  // Handle is given no time, so Tick sets the clock. This call and the first one in the loop both
  // say 10, so the hold counts from 10 s.
  pad.Tick(10);
  Stick(SDL_CONTROLLER_AXIS_LEFTY, SdlGamepad::kStickPress - 1);
  EXPECT_EQ(Ringed(), "") << "inside the dead zone";
  // A slight sideways lean stays on while the stick is pushed down, and must not turn the move
  // sideways.
  Stick(SDL_CONTROLLER_AXIS_LEFTX, 3000);
  Stick(SDL_CONTROLLER_AXIS_LEFTY, 30000);
  EXPECT_EQ(Ringed(), "first");
  int moves = 0;
  std::string last = Ringed();
  // Sixty frames a second for one second; the repeat after 0.85 would be due at 1.0, where the
  // loop ends.
  for (double t = 10; t < 11; t += 1.0 / 60) {
    pad.Tick(t);
    input.MarkLayoutStale();
    // A move shows only as a change of name, so each counted repeat must land on another control.
    if (Ringed() != last) {
      ++moves;
      last = Ringed();
    }
  }
  // 0.4 s before the first repeat, then one every 0.15 s: at 0.4, 0.55, 0.7, 0.85.
  EXPECT_EQ(moves, 4);
  // A direction starts at the press line but ends only below the release line. The tick at 11.2 is
  // past the repeat due at 11.0.
  Stick(SDL_CONTROLLER_AXIS_LEFTY, SdlGamepad::kStickRelease + 100);
  pad.Tick(11.2);
  input.MarkLayoutStale();
  EXPECT_NE(Ringed(), last) << "held above the release line, it still repeats";
  last = Ringed();
  Stick(SDL_CONTROLLER_AXIS_LEFTY, SdlGamepad::kStickRelease - 100);
  // Both ticks are far beyond the repeat interval, so a direction still held would move the ring.
  pad.Tick(12);
  pad.Tick(13);
  EXPECT_EQ(Ringed(), last) << "let go";
  Stick(SDL_CONTROLLER_AXIS_LEFTX, -20000);
  EXPECT_EQ(input.horizontalStep(), -1) << "the stronger axis wins";
}

TEST_F(GamepadTest, AControllerUnpluggedMidPressLetsGoWithoutActing) {
  Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  ASSERT_EQ(Ringed(), "first");
  Hold(SDL_CONTROLLER_BUTTON_A, true);
  ASSERT_TRUE(first->GetComponent<Button>()->pressed());
  // Adds a held direction to the held button, so unplugging has to end both.
  Stick(SDL_CONTROLLER_AXIS_LEFTY, 30000);
  // Taken after the push has already moved the ring, so only a later repeat could change it.
  const std::string held = Ringed();
  Unplug();
  EXPECT_FALSE(first->GetComponent<Button>()->pressed());
  Hold(SDL_CONTROLLER_BUTTON_A, false);  // a stale release from the gone controller
  EXPECT_EQ(firstClicks, 0);
  pad.Tick(5);
  pad.Tick(6);
  EXPECT_EQ(Ringed(), held) << "the held direction stopped repeating";
}

// The real path: SDL's virtual controller announces itself, and its buttons arrive as events.
TEST_F(GamepadTest, AControllerPluggedInWhileRunningWorksAtOnce) {
  // Returns a device index, or a negative number when SDL cannot make virtual joysticks.
  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                               SDL_CONTROLLER_BUTTON_MAX, 0);
  if (device < 0) GTEST_SKIP() << "no virtual joystick: " << SDL_GetError();
  // SDL_JoystickUpdate turns the virtual state into queued events, and the loop drains them into
  // the pad.
  auto pump = [this] {
    SDL_JoystickUpdate();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      input.MarkLayoutStale();
      pad.Handle(e);
    }
  };
  pump();
  EXPECT_EQ(pad.connected(), 1u);
  // SDL finds only opened joysticks by instance id, so a non-null result also shows that the pad
  // opened the device when it was announced.
  SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  ASSERT_NE(stick, nullptr);
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 1);
  // Must run between press and release; otherwise SDL would see the button up both times and send
  // no event.
  pump();
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0);
  pump();
  EXPECT_EQ(Ringed(), "first");
  SDL_JoystickDetachVirtual(device);
  pump();
  EXPECT_EQ(pad.connected(), 0u);
}

}  // namespace
}  // namespace lm
