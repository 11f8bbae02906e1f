/*
 * Shows a power-up's name for a little over two seconds. AnimateTitle sets the text and
 * StartAnimation puts banner and text at their start places, then builds one sequence that brings
 * them in, holds them and takes them out. The sequence is kept in animation_ so that a new title
 * can halt the one before.
 */
#include "match/powerups/PowerUpTitleAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

using engine::tween::Ease;

void PowerUpTitleAnimator::onCloned(const engine::CloneMap& map) {
  powerUpTitleStartPos = map.resolve(powerUpTitleStartPos);
  powerUpTitleEndPos = map.resolve(powerUpTitleEndPos);
  powerUpTitleBackStartPos = map.resolve(powerUpTitleBackStartPos);
  powerUpTitleBackEndPos = map.resolve(powerUpTitleBackEndPos);
  powerUpTitleBack = map.resolve(powerUpTitleBack);
  powerUpTitle = map.resolve(powerUpTitle);
}

void PowerUpTitleAnimator::AnimateTitle(const std::string& title) {
  if (auto* text = powerUpTitle.get()) text->setText(title);
  StartAnimation();
}

void PowerUpTitleAnimator::StartAnimation() {
  namespace tw = engine::tween;
  // A paused sequence no longer reaches its end callbacks, which would hide the new title.
  if (animation_.isActive()) animation_.pause();
  animation_ = {};
  engine::ui::Text* text = powerUpTitle.get();
  engine::Transform* back = powerUpTitleBack.get();
  // Both parts are needed; with either missing nothing is shown, though the earlier run is already
  // halted.
  if (!text || !back) return;
  text->gameObject().setActive(true);
  back->gameObject().setActive(true);
  if (powerUpTitleBackStartPos) back->setPosition(powerUpTitleBackStartPos->position());
  text->transform().setLocalScale({0, 0, 0});
  if (powerUpTitleStartPos) text->transform().setPosition(powerUpTitleStartPos->position());
  // Read after the banner is placed at its start, so without an end marker it slides back to where
  // it came from.
  const float backEndX = powerUpTitleBackEndPos ? powerUpTitleBackEndPos->position().x : back->position().x;
  const engine::Vec3 textEnd = powerUpTitleEndPos ? powerUpTitleEndPos->position() : text->transform().position();
  engine::Ref<engine::GameObject> textObject(&text->gameObject()), backObject(&back->gameObject());
  tw::Sequence s = tw::sequence();
  // The banner slides to x = 0 while the text grows in place, both done at 0.3 s.
  s.insert(0, tw::moveX(*back, 0, 0.3).setEase(Ease::InOutSine));
  s.insert(0, tw::scale(text->transform(), 1.0f, 0.3).setEase(Ease::InOutSine));
  // Both leave at 2.3 s and are hidden at 2.6 s, each through a reference checked in case its
  // object is gone.
  s.insert(2.3, tw::moveX(*back, backEndX, 0.3).setEase(Ease::InOutSine).onComplete([backObject] {
    if (backObject) backObject->setActive(false);
  }));
  s.insert(2.3, tw::move(text->transform(), textEnd, 0.3).setEase(Ease::InOutSine).onComplete([textObject] {
    if (textObject) textObject->setActive(false);
  }));
  animation_ = s;
}
