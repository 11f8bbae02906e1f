/*
 * Prepares and plays the glow's blink. SetColor tints the glow and builds a paused sequence;
 * enabling the object then restarts it, so the colour must be set before the object is shown. When
 * the blink completes, the object hides itself.
 */
#include "match/powerups/OuterGlowColorSetter.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

using engine::tween::Ease;

void OuterGlowColorSetter::SetColor(PowerUpOuterGlowColor powerUpColor) {
  engine::ui::Image* glow = outerGlow.get();
  if (!glow) return;
  auto it = outerGlowColors.find(powerUpColor);
  glow->setColor(it == outerGlowColors.end() ? engine::Color{0, 0, 0, 0} : it->second);
  powerUp = powerUpColor;
  namespace tw = engine::tween;
  tw::Sequence s = tw::sequence();
  s.appendInterval(0.2);
  // Two blinks of 1.5 s each; with the 0.2 s lead that makes 3.2 s, and the freeze's slow tail of
  // 17 s brings it to 20.2 s.
  for (float alpha : {0.7f, 0.0f, 0.7f, 0.0f}) s.append(engine::ui::fade(*glow, alpha, 0.75).setEase(Ease::InOutSine));
  if (powerUpColor == PowerUpOuterGlowColor::Freeze) {
    s.append(engine::ui::fade(*glow, 0.5f, 2).setEase(Ease::InOutSine));
    s.append(engine::ui::fade(*glow, 0.0f, 15).setEase(Ease::InOutSine));
  }
  // Kept after completion so that a later enable can restart it.
  s.setAutoKill(false);
  s.pause();
  blinkSequence_ = s;
}

void OuterGlowColorSetter::StartGlowing() {
  if (!blinkSequence_.isActive()) return;
  engine::Ref<engine::GameObject> self(&gameObject());
  blinkSequence_.onComplete([self] {
    if (self) self->setActive(false);
  });
  blinkSequence_.restart();
}

void OuterGlowColorSetter::onDisable() {
  // Rewinding leaves no half-faded glow for the next time the object is shown.
  if (blinkSequence_.isActive()) blinkSequence_.rewind();
}
