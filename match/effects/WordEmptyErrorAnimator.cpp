/*
 * Plays a half-second pop from a fixed starting pose, which is set again on each enabling.
 */
#include "match/effects/WordEmptyErrorAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void WordEmptyErrorAnimator::onEnable() {
  namespace tw = engine::tween;
  engine::Transform& t = transform();
  t.setLocalScale({0, 0, 0});
  t.setLocalRotationZ(-25);
  tw::Sequence s = tw::sequence();
  s.insert(0, tw::scale(t, 1.0f, 0.25));
  s.insert(0, tw::localRotateZ(t, 10, 0.25));
  s.insert(0.25, tw::scale(t, 0.0f, 0.25));
  s.insert(0.25, tw::localRotateZ(t, -25, 0.25));
  // Deactivating the object is what lets the next activation call onEnable again.
  s.onComplete([this] { gameObject().setActive(false); });
  s.setTarget(&gameObject());
}
