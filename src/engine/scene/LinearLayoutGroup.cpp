/*
 * Places children in a line with one routine for both directions. Sizes are read as along and
 * across the axis; the total length and greatest thickness are measured first, then the line is
 * aligned as a whole and each child is aligned across it on its own.
 */
#include "engine/scene/LinearLayoutGroup.h"

#include <algorithm>

namespace lm {

void LinearLayoutGroup::Compute(const std::vector<Cell>& cells, Vec2 area,
                                std::vector<Slot>& out, Vec2& block) const {
  // Work in (along, across) coordinates; the vertical group runs along y.
  auto along = [this](Vec2 v) { return m_vertical ? v.y : v.x; };
  auto across = [this](Vec2 v) { return m_vertical ? v.x : v.y; };
  bool controlAcross = m_vertical ? m_controlWidth : m_controlHeight;
  TextAnchor a = childAlignment();
  float alignAlong = m_vertical ? AnchorFractionDown(a) : AnchorFractionX(a);
  float alignAcross = m_vertical ? AnchorFractionX(a) : AnchorFractionDown(a);

  float length = 0;
  float widest = 0;
  for (const Cell& c : cells) {
    length += along(c.size);
    widest = std::max(widest, controlAcross ? across(area) : across(c.size));
  }
  // Gaps lie only between children; the empty check keeps size() - 1 from wrapping around.
  if (!cells.empty()) length += m_spacing * static_cast<float>(cells.size() - 1);

  float pos = (along(area) - length) * alignAlong;
  out.resize(cells.size());
  for (std::size_t k = 0; k < cells.size(); ++k) {
    // Reversing changes the order of placement, while out stays indexed by child: with 3 children,
    // k = 0 places child 2 first.
    std::size_t i = m_reverse ? cells.size() - 1 - k : k;
    float len = along(cells[i].size);
    float thick = controlAcross ? across(area) : across(cells[i].size);
    float side = (across(area) - thick) * alignAcross;
    out[i] = m_vertical ? Slot{{side, pos}, {thick, len}} : Slot{{pos, side}, {len, thick}};
    pos += len + m_spacing;
  }
  block = m_vertical ? Vec2{widest, length} : Vec2{length, widest};
}

}  // namespace lm
