#pragma once

#include "engine/input/SdlGamepad.h"
#include "engine/scene/Vec2.h"

#include <filesystem>
#include <memory>
#include <vector>

union SDL_Event;

namespace lm {

class InputSystem;

// Feeds SDL's mouse, touch, key and text events to the input system. Mouse positions come in
// window coordinates and are scaled to renderer pixels, then taken relative to the viewport the
// picture is drawn in; touches use the first finger only (the mouse events SDL synthesises from
// touches are ignored). Ctrl+V and Shift+Insert paste the clipboard. Game controllers go to an
// SdlGamepad once UseGamepads has started one.
class SdlInput {
 public:
  explicit SdlInput(InputSystem& input) : m_input(input) {}

  // Drawable pixels per window coordinate (high-DPI displays), the drawable size and where the
  // picture's viewport starts in it.
  void SetGeometry(Vec2 scale, Vec2 drawable, Vec2 viewportOrigin) {
    m_scale = scale;
    m_drawable = drawable;
    m_origin = viewportOrigin;
  }
  // Starts reading game controllers, with the mapping files of those that exist.
  void UseGamepads(const std::vector<std::filesystem::path>& mappingFiles) {
    m_gamepad = std::make_unique<SdlGamepad>(m_input, mappingFiles);
  }
  SdlGamepad* gamepad() const { return m_gamepad.get(); }
  // Returns whether the event was an input event.
  bool Handle(const SDL_Event& e);
  // Once a frame after its events: repeats held controller directions.
  void Tick(double now) {
    if (m_gamepad) m_gamepad->Tick(now);
  }

 private:
  Vec2 Scaled(float x, float y) const { return {x * m_scale.x - m_origin.x, y * m_scale.y - m_origin.y}; }
  template <class Touch>
  Vec2 FingerAt(const Touch& t) const {
    return {t.x * m_drawable.x - m_origin.x, t.y * m_drawable.y - m_origin.y};
  }
  void Key(const SDL_Event& e);

  InputSystem& m_input;
  Vec2 m_scale{1, 1};
  Vec2 m_drawable{720, 1280};
  Vec2 m_origin;
  long long m_finger = -1;
  // Space pressed a control (no field had the focus): the blank SDL sends with it is no text.
  bool m_spacePressed = false;
  std::unique_ptr<SdlGamepad> m_gamepad;
};

}  // namespace lm
