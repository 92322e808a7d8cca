/*
 * Collects the active children with their current sizes, lets the derived group's Compute assign
 * slots inside the padded area, and turns the slots into anchored positions. PreferredSize runs
 * the same steps but only reports the block plus padding, leaving the children where they are.
 * Both refill the same cell and slot buffers on each call.
 */
#include "engine/scene/LayoutGroup.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace lm {

void LayoutGroup::Gather(const RectF& rect) {
  m_cells.clear();
  for (const auto& c : sceneObject()->children()) {
    if (!c->activeSelf()) continue;
    RectTransform& rt = c->rectTransform();
    m_cells.push_back({&rt, rt.PlaceIn(rect).size});
  }
}

Vec2 LayoutGroup::PreferredSize(const RectF& rect) {
  if (!sceneObject()) return {};
  Gather(rect);
  Vec2 area{rect.w - m_padding.x - m_padding.y, rect.h - m_padding.z - m_padding.w};
  Vec2 block;
  m_slots.clear();
  Compute(m_cells, area, m_slots, block);
  return {block.x + m_padding.x + m_padding.y, block.y + m_padding.z + m_padding.w};
}

void LayoutGroup::Arrange(const RectF& rect) {
  if (!sceneObject()) return;
  Gather(rect);
  Vec2 area{rect.w - m_padding.x - m_padding.y, rect.h - m_padding.z - m_padding.w};
  Vec2 block;
  m_slots.clear();
  Compute(m_cells, area, m_slots, block);
  for (std::size_t i = 0; i < m_cells.size() && i < m_slots.size(); ++i) {
    RectTransform& rt = *m_cells[i].child;
    const Slot& s = m_slots[i];
    Vec2 p = rt.pivot();
    float x = m_padding.x + s.offset.x;
    float yDown = m_padding.z + s.offset.y;
    rt.SetAnchors({0, 1}, {0, 1});
    rt.SetSizeDelta(s.size);
    // Layout y goes up, so the downward offset is negated, and the pivot picks the point inside
    // the slot: yDown 10, height 40 and pivot y 0.5 give -10 - 20 = -30.
    rt.SetAnchoredPosition({x + s.size.x * p.x, -yDown - s.size.y * (1 - p.y)});
  }
}

}  // namespace lm
