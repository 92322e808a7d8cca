#pragma once

#include "engine/scene/Vec2.h"

union SDL_Event;

namespace lm {

class InputSystem;

// Feeds SDL's mouse, touch, key and text events to the input system. Mouse positions come in
// window coordinates and are scaled to renderer pixels; touches use the first finger only (the
// mouse events SDL synthesises from touches are ignored).
class SdlInput {
 public:
  explicit SdlInput(InputSystem& input) : m_input(input) {}

  // Window pixels per window coordinate (high-DPI displays) and the renderer's output size.
  void SetPixelScale(Vec2 scale) { m_scale = scale; }
  // Returns whether the event was an input event.
  bool Handle(const SDL_Event& e);

 private:
  Vec2 Scaled(float x, float y) const { return {x * m_scale.x, y * m_scale.y}; }

  InputSystem& m_input;
  Vec2 m_scale{1, 1};
  long long m_finger = -1;
};

}  // namespace lm
