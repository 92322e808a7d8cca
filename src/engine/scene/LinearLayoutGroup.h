#pragma once

#include "engine/scene/LayoutGroup.h"

namespace lm {

// Children one after another along an axis (the base of the horizontal and vertical groups).
// Each child keeps its size, except that childControlWidth/Height stretches it across the cross
// axis; each is aligned across the cross axis by the child alignment.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return m_spacing; }
  void SetSpacing(float s) { m_spacing = s; }
  bool childControlWidth() const { return m_controlWidth; }
  void SetChildControlWidth(bool on) { m_controlWidth = on; }
  bool childControlHeight() const { return m_controlHeight; }
  void SetChildControlHeight(bool on) { m_controlHeight = on; }
  bool reverseArrangement() const { return m_reverse; }
  void SetReverseArrangement(bool on) { m_reverse = on; }

 protected:
  explicit LinearLayoutGroup(bool vertical) : m_vertical(vertical) {}
  void Compute(const std::vector<Cell>& cells, Vec2 area, std::vector<Slot>& out,
               Vec2& block) const override;

 private:
  bool m_vertical;
  float m_spacing = 0;
  bool m_controlWidth = false;
  bool m_controlHeight = false;
  bool m_reverse = false;
};

}  // namespace lm
