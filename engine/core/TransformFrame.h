#pragma once
// A transform's place as a walk down the tree keeps it: what rect(),
// localToWorld() and worldRect() give, found from the parent's frame (none
// for a root) instead of climbing to the root again for every point.
//
//   TransformFrame parentFrame = frameIn(parent.transform(), nullptr);
//   Rect r = frameIn(child.transform(), &parentFrame).worldRect();

#include "engine/core/Math.h"

namespace engine {

class Transform;

struct TransformFrame {
  Rect rect;  // Transform::rect()
  // x and y of Transform::localToWorld(): (a x + c y + tx, b x + d y + ty).
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  // Transform::worldRect().
  Rect worldRect() const;
};

TransformFrame frameIn(const Transform& transform, const TransformFrame* parent);

}  // namespace engine
