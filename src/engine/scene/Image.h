#pragma once

#include "engine/scene/Graphic.h"
#include "engine/scene/Vec4.h"

namespace lm {

class Sprite;

// A sprite (or a plain colour when it has none) drawn in the object's rectangle: stretched, cut
// into nine slices by `border`, or partly filled for gauges.
class Image final : public ComponentOf<Image, Graphic> {
 public:
  static constexpr std::string_view kKind = "Image";
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical };

  GraphicKind graphicKind() const override { return GraphicKind::Image; }

  const Sprite* sprite() const { return m_sprite; }
  void SetSprite(const Sprite* sprite) { m_sprite = sprite; }
  Type type() const { return m_type; }
  void SetType(Type t) { m_type = t; }
  // Slice borders in sprite pixels: left, bottom, right, top.
  Vec4 border() const { return m_border; }
  void SetBorder(Vec4 b) { m_border = b; }
  FillMethod fillMethod() const { return m_fillMethod; }
  void SetFillMethod(FillMethod m) { m_fillMethod = m; }
  // 0: from the left or bottom; 1: from the right or top.
  int fillOrigin() const { return m_fillOrigin; }
  void SetFillOrigin(int o) { m_fillOrigin = o; }
  float fillAmount() const { return m_fillAmount; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);
  bool preserveAspect() const { return m_preserveAspect; }
  void SetPreserveAspect(bool on) { m_preserveAspect = on; }

 private:
  const Sprite* m_sprite = nullptr;
  Type m_type = Type::Simple;
  Vec4 m_border;
  FillMethod m_fillMethod = FillMethod::Horizontal;
  int m_fillOrigin = 0;
  float m_fillAmount = 1;
  bool m_preserveAspect = false;
};

}  // namespace lm
