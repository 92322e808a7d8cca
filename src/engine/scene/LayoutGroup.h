#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/RectF.h"
#include "engine/scene/TextAnchor.h"
#include "engine/scene/Vec2.h"
#include "engine/scene/Vec4.h"

#include <vector>

namespace lm {

class RectTransform;
class SceneObject;

// Arranges the active children of its object; the layout pass calls Arrange before it places
// the children. A child's anchors are set to the parent's upper-left corner and its anchored
// position so that its rectangle lands in its cell; its pivot is kept, its size is kept unless
// the group controls it.
class LayoutGroup : public Behaviour {
 public:
  // Inner margins: left, right, top, bottom.
  Vec4 padding() const { return m_padding; }
  void SetPadding(Vec4 p) { m_padding = p; }
  TextAnchor childAlignment() const { return m_childAlignment; }
  void SetChildAlignment(TextAnchor a) { m_childAlignment = a; }

  // Places the children inside `rect` (the object's local rectangle).
  void Arrange(const RectF& rect);
  // Padding plus the children's block, for a ContentSizeFitter; `rect` is the object's current
  // rectangle (the children's sizes may depend on it).
  Vec2 PreferredSize(const RectF& rect);

 protected:
  struct Cell {
    RectTransform* child;
    Vec2 size;  // the child's current size
  };
  // Where a cell goes: its upper-left corner measured from the padded area's upper-left corner
  // (y down), and its size.
  struct Slot {
    Vec2 offset;
    Vec2 size;
  };
  // Fills one slot per cell for a padded area of that size (the child alignment applied), and
  // the size of the block the cells need (for the preferred size).
  virtual void Compute(const std::vector<Cell>& cells, Vec2 area, std::vector<Slot>& out,
                       Vec2& block) const = 0;

 private:
  void Gather(const RectF& rect);

  Vec4 m_padding;
  TextAnchor m_childAlignment = TextAnchor::UpperLeft;
  std::vector<Cell> m_cells;
  std::vector<Slot> m_slots;
};

}  // namespace lm
