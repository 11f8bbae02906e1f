/*
 * Sizes and places the children of a grid in two passes per axis. calculateAxis turns the child
 * count and the constraint into minimum and preferred totals, and placeAxis then gives each child
 * its cell. The horizontal passes must come first, because a flexible grid derives its number of
 * rows from the inner width already set. The setters store a value and call setDirty.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

// Division rounded up: 10 children in lines of 3 need (10 + 2) / 3 = 4 lines. A divisor of zero or
// less returns `a` instead of dividing.
int ceilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }

// How many cells of `cell` with `gap` between them fit in `space`.
int cellsThatFit(float space, float cell, float gap) {
  // A cell and gap that add up to nothing would divide by zero or less below.
  if (cell + gap <= 0) return 1;
  // n cells have only n - 1 gaps, so one gap is added to the space: 320 wide with cells of 100 and
  // gaps of 10 gives 330 / 110 = 3. The 0.001 keeps an exact fit from losing a cell to rounding.
  return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
}

}  // namespace

void GridLayoutGroup::setCellSize(Vec2 size) {
  cellSize_ = size;
  setDirty();
}

void GridLayoutGroup::setSpacing(Vec2 spacing) {
  spacing_ = spacing;
  setDirty();
}

void GridLayoutGroup::setStartCorner(Corner corner) {
  startCorner_ = corner;
  setDirty();
}

void GridLayoutGroup::setStartAxis(StartAxis axis) {
  startAxis_ = axis;
  setDirty();
}

void GridLayoutGroup::setConstraint(Constraint constraint, int count) {
  constraint_ = constraint;
  // At least 1, since the count is used as a divisor and as a line length.
  constraintCount_ = std::max(1, count);
  setDirty();
}

void GridLayoutGroup::calculateAxis(int axis) {
  const int n = static_cast<int>(layoutChildren().size());
  const float cell = axis == kHorizontal ? cellSize_.x : cellSize_.y;
  const float gap = axis == kHorizontal ? spacing_.x : spacing_.y;
  int minCells = 1, preferredCells = 1;
  if (axis == kHorizontal) {
    if (constraint_ == Constraint::FixedColumnCount) {
      minCells = preferredCells = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
      minCells = preferredCells = ceilDiv(n, constraintCount_);
    } else {
      // Prefers a roughly square grid: 10 children ask for 4 columns, while the minimum stays at
      // one.
      preferredCells = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
    }
  } else {
    if (constraint_ == Constraint::FixedColumnCount) {
      minCells = ceilDiv(n, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
      minCells = constraintCount_;
    } else {
      minCells = ceilDiv(n, cellsThatFit(innerSize(kHorizontal), cellSize_.x, spacing_.x));
    }
    preferredCells = minCells;
  }
  auto extent = [&](int cells) { return cell * static_cast<float>(cells) + gap * static_cast<float>(std::max(0, cells - 1)); };
  const float pad = paddingTotal(axis);
  totals_[axis] = {extent(minCells) + pad, extent(preferredCells) + pad, 0};
}

void GridLayoutGroup::placeAxis(int axis) {
  const std::vector<Transform*> children = layoutChildren();
  if (axis == kHorizontal) {
    // Widths first, so that the vertical step sees the final cells.
    for (Transform* child : children) placeChild(*child, kHorizontal, 0, cellSize_.x);
    return;
  }
  const int n = static_cast<int>(children.size());
  if (n == 0) return;
  int columns = 1, rows = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    columns = constraintCount_;
    rows = ceilDiv(n, columns);
  } else if (constraint_ == Constraint::FixedRowCount) {
    rows = constraintCount_;
    columns = ceilDiv(n, rows);
  } else {
    columns = cellsThatFit(innerSize(kHorizontal), cellSize_.x, spacing_.x);
    rows = cellsThatFit(innerSize(kVertical), cellSize_.y, spacing_.y);
  }
  const bool byRow = startAxis_ == StartAxis::Horizontal;
  const int perLine = byRow ? columns : rows;
  // Shrinks the block to the lines really filled, so that alignment and the far corners ignore
  // empty cells: 5 children by row in 3 columns use 2 rows even if 4 would fit.
  const int usedColumns = byRow ? std::clamp(columns, 1, n) : std::clamp(columns, 1, ceilDiv(n, perLine));
  const int usedRows = byRow ? std::clamp(rows, 1, ceilDiv(n, perLine)) : std::clamp(rows, 1, n);
  const float width = cellSize_.x * static_cast<float>(usedColumns) + spacing_.x * static_cast<float>(usedColumns - 1);
  const float height = cellSize_.y * static_cast<float>(usedRows) + spacing_.y * static_cast<float>(usedRows - 1);
  const float startX = startOffset(kHorizontal, width);
  const float startY = startOffset(kVertical, height);
  const bool fromRight = startCorner_ == Corner::UpperRight || startCorner_ == Corner::LowerRight;
  const bool fromBottom = startCorner_ == Corner::LowerLeft || startCorner_ == Corner::LowerRight;
  for (int i = 0; i < n; ++i) {
    int x = byRow ? i % perLine : i / perLine;
    int y = byRow ? i / perLine : i % perLine;
    // Mirrors within the used block: with 3 used columns, column 0 becomes column 2.
    if (fromRight) x = usedColumns - 1 - x;
    if (fromBottom) y = usedRows - 1 - y;
    placeChild(*children[static_cast<std::size_t>(i)], kHorizontal, startX + (cellSize_.x + spacing_.x) * static_cast<float>(x), cellSize_.x);
    placeChild(*children[static_cast<std::size_t>(i)], kVertical, startY + (cellSize_.y + spacing_.y) * static_cast<float>(y), cellSize_.y);
  }
}

}  // namespace engine::ui
