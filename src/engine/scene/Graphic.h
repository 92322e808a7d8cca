#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Color.h"

namespace lm {

enum class GraphicKind { Image, Text, Invisible };

// Something drawn in a rectangle: the base of Image and Text, and of invisible hit areas (a game
// component deriving from Graphic with kind Invisible takes hits and draws nothing). Only enabled
// graphics on active objects under a canvas are drawn and hit.
class Graphic : public Behaviour {
 public:
  virtual GraphicKind graphicKind() const = 0;

  Color color() const { return m_color; }
  void SetColor(Color c) { m_color = c; }
  bool raycastTarget() const { return m_raycastTarget; }
  void SetRaycastTarget(bool on) { m_raycastTarget = on; }
  // A multiplier set by the widget that owns this graphic (pressed and disabled tints).
  Color tint() const { return m_tint; }
  void SetTint(Color c) { m_tint = c; }
  // Drawn opacity 0..1 set by a toggle for its check graphic; hits ignore it.
  float fade() const { return m_fade; }
  void SetFade(float f) { m_fade = f; }
  // The colour drawing uses: colour × tint, alpha × fade.
  Color drawColor() const;

 protected:
  Graphic() = default;
  explicit Graphic(Color c) : m_color(c) {}

 private:
  Color m_color{255, 255, 255, 255};
  Color m_tint{255, 255, 255, 255};
  float m_fade = 1;
  bool m_raycastTarget = true;
};

}  // namespace lm
