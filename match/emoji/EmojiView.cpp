/*
 * Plays one emoji on its own object: Show hands the completion callback to the frame animation and
 * runs the scaling and the sound beside it. The callback comes from the frame animation, not from
 * the scale tweens.
 */
#include "match/emoji/EmojiView.h"

#include "core/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void EmojiView::Show(std::function<void()> onFinished) {
  namespace tw = engine::tween;
  if (auto* loader = animationLoader.get()) {
    loader->PlayAnimation(false, std::move(onFinished));
  } else {
    engine::Log::error("The emoji '{}' has no frame animation", gameObject().name());
  }
  engine::Transform& t = transform();
  // With animationTime 1, each of the two scalings takes 0.13 seconds.
  const double scaleTime = ScaleShare * animationTime;
  const double hold = animationTime - 2 * scaleTime;
  // Set before the tween starts, so the emoji grows from nothing.
  t.setLocalScale(engine::Vec3{0, 0, 0});
  tw::scale(t, 1.0f, scaleTime).setEase(tw::Ease::OutBack);
  engine::Ref<engine::GameObject> self(gameObject());
  tw::delayedCall(hold, [self, scaleTime] {
    // The viewer may have destroyed this copy before the delay is over, so the reference is tested
    // first.
    if (self) tw::scale(self->transform(), 0.0f, scaleTime).setEase(tw::Ease::InBack);
  }).setTarget(&gameObject());
  if (auto* audio = Managers::AudioManager::Instance()) audio->PlaySound(sfxName);
}
