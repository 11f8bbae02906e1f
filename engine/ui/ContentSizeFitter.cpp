/*
 * Resizes the object along one axis at a time to the minimum or preferred size that Layout
 * reports, and marks the layout dirty when a fit mode changes.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"

namespace engine::ui {

void ContentSizeFitter::setFit(int axis, FitMode mode) {
  if (fit_[axis] == mode) return;
  fit_[axis] = mode;
  if (isActiveAndEnabled()) Layout::markDirty(gameObject());
}

void ContentSizeFitter::onDisable() {
  if (GameObject* p = gameObject().parent()) Layout::markDirty(*p);
}

void ContentSizeFitter::fitAxis(int axis) {
  if (fit_[axis] == FitMode::Unconstrained) return;
  const AxisSizes s = Layout::sizesOf(gameObject(), axis);
  const float target = fit_[axis] == FitMode::MinSize ? s.min : s.preferred;
  const Rect r = transform().rect();
  // Starts from the current size so that the other axis keeps its length.
  Vec2 size{r.width, r.height};
  (axis == kHorizontal ? size.x : size.y) = target;
  transform().setSize(size);
}

}  // namespace engine::ui
