#pragma once
// Children in a grid of equal cells, filled row by row (or column by column)
// from a start corner; the number of columns follows the width unless fixed.

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class GridLayoutGroup final : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class StartAxis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 cellSize() const { return cellSize_; }
  void setCellSize(Vec2 size);
  Vec2 spacing() const { return spacing_; }
  void setSpacing(Vec2 spacing);
  Corner startCorner() const { return startCorner_; }
  void setStartCorner(Corner corner);
  StartAxis startAxis() const { return startAxis_; }
  void setStartAxis(StartAxis axis);
  Constraint constraint() const { return constraint_; }
  int constraintCount() const { return constraintCount_; }
  void setConstraint(Constraint constraint, int count = 2);

  void calculateAxis(int axis) override;
  void placeAxis(int axis) override;

 private:
  Vec2 cellSize_{100, 100};
  Vec2 spacing_{};
  Corner startCorner_ = Corner::UpperLeft;
  StartAxis startAxis_ = StartAxis::Horizontal;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace engine::ui
