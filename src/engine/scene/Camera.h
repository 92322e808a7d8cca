#pragma once

#include "engine/scene/Affine2.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vec3.h"

namespace lm {

// An orthographic camera looking at world canvases: the window's centre shows `position` and its
// height shows 2 × orthographicSize world units.
class Camera final : public ComponentOf<Camera> {
 public:
  static constexpr std::string_view kKind = "Camera";

  Vec3 position() const { return m_position; }
  void SetPosition(Vec3 p) { m_position = p; }
  float orthographicSize() const { return m_orthographicSize; }
  void SetOrthographicSize(float s) { m_orthographicSize = s > 0 ? s : m_orthographicSize; }
  Color backgroundColor() const { return m_background; }
  void SetBackgroundColor(Color c) { m_background = c; }

  // World units (y up) to window pixels (y down) for a window of that size.
  Affine2 WorldToScreen(Vec2 screen) const;

 private:
  Vec3 m_position{0, 0, -10};
  float m_orthographicSize = 640;
  Color m_background{0, 0, 0, 255};
};

}  // namespace lm
