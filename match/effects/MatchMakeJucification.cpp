/*
 * Grows and fades in the sign together over one second, then plays the smoke once the fade
 * completes.
 */
#include "match/effects/MatchMakeJucification.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

void MatchMakeJucification::AnimateMatchMakeDone() {
  engine::ui::Image* sign = VSSign.get();
  if (!sign) return;
  namespace tw = engine::tween;
  tw::Sequence s = tw::sequence();
  s.append(tw::scale(sign->transform(), 1.0f, 1.0).setEase(tw::Ease::OutQuad));
  s.join(engine::ui::fade(*sign, 1, 1.0).onComplete([this] { AnimateSmoke(); }));
  // The sequence is tied to the sign's object, not to this component's.
  s.setTarget(&sign->gameObject());
}

void MatchMakeJucification::AnimateSmoke() {
  if (auto* smoke = VSSmokeAnimation.get()) smoke->PlayAnimation(false, {});
}
