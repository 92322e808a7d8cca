#pragma once

#include "ScreenBox.h"

#include "engine/input/InputSystem.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/LayoutPass.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <string>

namespace lm {

// A fixture for driving the focus ring on a 720×1280 screen: the world, its layout pass, and
// the input system that lays the world out again when it needs fresh rectangles.
class RingScreenTest : public ::testing::Test {
 protected:
  RingScreenTest() : input(world, pass, [this] { pass.Run(world, {720, 1280}); }) {}

  // A 100×100 drawn button at x, y that counts its clicks.
  SceneObject& ButtonAt(SceneObject& parent, const char* name, float x, float y, int& clicks) {
    SceneObject& o = ScreenBox(parent, name, x, y, 100, 100);
    o.AddComponent<Image>();
    o.AddComponent<Button>().onClick().AddListener([&clicks] { ++clicks; });
    return o;
  }
  // Lays the screen out and names the control the ring is on ("" when none).
  std::string Ringed() {
    pass.Run(world, {720, 1280});
    SceneObject* o = input.ringedControl();
    return o ? o->name() : "";
  }

  World world;
  LayoutPass pass;
  InputSystem input;
};

}  // namespace lm
