/*
 * Dresses the flying icon for one ability and runs its idle loop. SetPowerUp takes the sprite from
 * the deck's card and the tint from the colour table. The loop's tweens are built once on waking
 * and kept in inPlaceSequence_, which StartAnimation, StopAnimation and idling then share.
 */
#include "match/powerups/AnimatedPowerUpUse.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "powerups/PowerUpDeckController.h"

using engine::tween::Ease;
using engine::tween::LoopType;

void AnimatedPowerUpUse::onCloned(const engine::CloneMap& map) {
  powerUpIcon = map.resolve(powerUpIcon);
  backGlow = map.resolve(backGlow);
  powerUpBackLight1 = map.resolve(powerUpBackLight1);
  powerUpBackLight2 = map.resolve(powerUpBackLight2);
}

void AnimatedPowerUpUse::SetPowerUp(PowerUpAbility ability) {
  if (auto* deck = PowerUpDeckController::Instance(); deck && powerUpIcon) {
    engine::GameObject* cardObject = deck->GetPowerUp(ability);
    auto* card = cardObject ? cardObject->getComponent<PowerUpCardView>() : nullptr;
    if (card) powerUpIcon->setSprite(card->config.iconSprite);
  }
  auto it = powerUpColors.find(ability);
  // An ability without an entry gets zero in all channels, so the glow and lights turn transparent
  // instead of keeping the previous tint.
  const engine::Color tint = it == powerUpColors.end() ? engine::Color{0, 0, 0, 0} : it->second;
  for (auto* image : {backGlow.get(), powerUpBackLight1.get(), powerUpBackLight2.get()}) {
    if (image) image->setColor(tint);
  }
}

// Made once; it plays from the first frame, as the tween library's auto-play would.
void AnimatedPowerUpUse::buildLoop() {
  namespace tw = engine::tween;
  // Auto-kill is off because the same tweens are played and rewound again for every use.
  auto endless = [](tw::Tween t) {
    t.setEase(Ease::InOutSine).setLoops(-1, LoopType::Yoyo).setAutoKill(false);
    return t;
  };
  if (auto* icon = powerUpIcon.get()) {
    // Relative: the icon swings 15 degrees from its own starting angle and back, 0.8 s each way.
    inPlaceSequence_.push_back(endless(tw::localRotateZ(icon->transform(), -15, 0.8).setRelative()));
  }
  if (auto* light = powerUpBackLight1.get()) inPlaceSequence_.push_back(endless(tw::scale(light->transform(), 0.8f, 0.5)));
  if (auto* light = powerUpBackLight2.get()) inPlaceSequence_.push_back(endless(tw::scale(light->transform(), 1.2f, 0.5)));
  if (auto* glow = backGlow.get()) inPlaceSequence_.push_back(endless(tw::scale(glow->transform(), 1.2f, 0.5)));
}

void AnimatedPowerUpUse::StartAnimation() {
  for (auto& t : inPlaceSequence_) t.play();
}

void AnimatedPowerUpUse::StopAnimation() {
  for (auto& t : inPlaceSequence_) t.rewind();
}

bool AnimatedPowerUpUse::idling() const {
  // The first tween stands for the whole list, since all are played and rewound together; an empty
  // list is not idling.
  return !inPlaceSequence_.empty() && inPlaceSequence_.front().isPlaying();
}
