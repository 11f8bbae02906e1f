/*
 * Shakes a mark with an endlessly looping tween while the component is enabled; disabling kills
 * the tween and sets the mark upright.
 */
#include "match/effects/ExclamationMarkHandler.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void ExclamationMarkHandler::onEnable() {
  engine::Transform* mark = rectTransform.get();
  if (!mark) return;
  namespace tw = engine::tween;
  tw::Sequence s = tw::sequence();
  s.append(tw::localRotateZ(*mark, -rotationAmount, rotationSpeed));
  s.append(tw::localRotateZ(*mark, rotationAmount, rotationSpeed));
  s.append(tw::localRotateZ(*mark, -rotationAmount, rotationSpeed));
  // Ending at 0 keeps the mark upright during the pause and lets the next loop begin without a
  // jump.
  s.append(tw::localRotateZ(*mark, 0, rotationSpeed));
  s.appendInterval(delayBetweenShakes);
  s.setLoops(-1);
  s.setTarget(&mark->gameObject());
  shakeSequence_ = s;
}

void ExclamationMarkHandler::onDisable() {
  // Killed before the reset below, or the tween could turn the mark again.
  if (shakeSequence_.isActive()) shakeSequence_.kill();
  shakeSequence_ = {};
  if (auto* mark = rectTransform.get()) mark->setLocalRotationZ(0);
}
