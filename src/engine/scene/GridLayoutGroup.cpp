/*
 * Lays children out in equal cells, ignoring their own sizes. Compute gets the column and row
 * counts from GridShape, sizes the block from them, shifts that block by the child alignment, then
 * turns each child's index into a cell position.
 */
#include "engine/scene/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace lm {

namespace {

// A line of n cells has n - 1 gaps, so one spacing is added to the area before dividing: area 320,
// cell 100 and spacing 10 give 330 / 110 = 3. The 0.001 keeps an exact fit from rounding down to
// one cell fewer.
int Fit(float area, float cell, float spacing) {
  float step = cell + spacing;
  if (step <= 0) return 1;
  return std::max(1, static_cast<int>(std::floor((area + spacing + 0.001f) / step)));
}

int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }

}  // namespace

void GridLayoutGroup::GridShape(int n, Vec2 area, int& cols, int& rows) const {
  switch (m_constraint) {
    case Constraint::FixedColumnCount:
      cols = m_constraintCount;
      rows = CeilDiv(n, cols);
      return;
    case Constraint::FixedRowCount:
      rows = m_constraintCount;
      cols = CeilDiv(n, rows);
      return;
    case Constraint::Flexible:
      if (m_startAxis == Axis::Horizontal) {
        cols = std::min(std::max(n, 1), Fit(area.x, m_cellSize.x, m_spacing.x));
        rows = CeilDiv(n, cols);
      } else {
        rows = std::min(std::max(n, 1), Fit(area.y, m_cellSize.y, m_spacing.y));
        cols = CeilDiv(n, rows);
      }
      return;
  }
}

void GridLayoutGroup::Compute(const std::vector<Cell>& cells, Vec2 area,
                              std::vector<Slot>& out, Vec2& block) const {
  int n = static_cast<int>(cells.size());
  int cols = 1;
  int rows = 1;
  GridShape(n, area, cols, rows);
  block = {cols * m_cellSize.x + std::max(0, cols - 1) * m_spacing.x,
           rows * m_cellSize.y + std::max(0, rows - 1) * m_spacing.y};
  Vec2 shift{(area.x - block.x) * AnchorFractionX(childAlignment()),
             (area.y - block.y) * AnchorFractionDown(childAlignment())};
  out.resize(cells.size());
  for (int i = 0; i < n; ++i) {
    bool rowsFirst = m_startAxis == Axis::Horizontal;
    // With 3 columns filled rows first, index 4 lands in column 1, row 1.
    int col = rowsFirst ? i % cols : i / std::max(rows, 1);
    int row = rowsFirst ? i / cols : i % std::max(rows, 1);
    out[static_cast<std::size_t>(i)] = {
        {shift.x + col * (m_cellSize.x + m_spacing.x), shift.y + row * (m_cellSize.y + m_spacing.y)},
        m_cellSize};
  }
}

}  // namespace lm
