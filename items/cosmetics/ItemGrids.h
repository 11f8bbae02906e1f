#pragma once
// Fixes the column count of the grid on its own object (3 by default).

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"

class ItemGrids : public engine::Behaviour {
 public:
  int fixedColumnCount = 3;

  void awake() override {
    if (auto* grid = gameObject().getComponent<engine::ui::GridLayoutGroup>()) {
      grid->setConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount, fixedColumnCount);
    }
  }
};
