#pragma once

#include "engine/scene/LayoutGroup.h"

namespace lm {

// Children in cells of one size, filling rows first (or columns first), as many per line as fit
// or a fixed count.
class GridLayoutGroup final : public ComponentOf<GridLayoutGroup, LayoutGroup> {
 public:
  static constexpr std::string_view kKind = "GridLayoutGroup";
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 cellSize() const { return m_cellSize; }
  void SetCellSize(Vec2 s) { m_cellSize = s; }
  Vec2 spacing() const { return m_spacing; }
  void SetSpacing(Vec2 s) { m_spacing = s; }
  Axis startAxis() const { return m_startAxis; }
  void SetStartAxis(Axis a) { m_startAxis = a; }
  Constraint constraint() const { return m_constraint; }
  void SetConstraint(Constraint c) { m_constraint = c; }
  int constraintCount() const { return m_constraintCount; }
  void SetConstraintCount(int n) { m_constraintCount = n < 1 ? 1 : n; }

 protected:
  void Compute(const std::vector<Cell>& cells, Vec2 area, std::vector<Slot>& out,
               Vec2& block) const override;

 private:
  // Columns and rows for n cells in the area.
  void GridShape(int n, Vec2 area, int& cols, int& rows) const;

  Vec2 m_cellSize{100, 100};
  Vec2 m_spacing;
  Axis m_startAxis = Axis::Horizontal;
  Constraint m_constraint = Constraint::Flexible;
  int m_constraintCount = 1;
};

}  // namespace lm
