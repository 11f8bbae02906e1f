/*
 * Runs the banner as one timed sequence on the text image's parent, the container. The container
 * and its home position are looked up once, then each run animates from there, shrinks the
 * container to nothing and hands over to a routine that puts it back. Disabling the component
 * stops the burst animation.
 */
#include "match/effects/PlayerTurnJucifier.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

using engine::tween::Ease;

void PlayerTurnJucifier::findContainer() {
  // The early return keeps the first home position; reading it again during a run would store a
  // point on the way out.
  if (container_ || !playerTextImage) return;
  if (engine::GameObject* parent = playerTextImage->gameObject().parent()) {
    container_ = parent->transform();
    const engine::Vec3 p = container_->position();
    posCache_ = {p.x, p.y};
  }
}

void PlayerTurnJucifier::start() { findContainer(); }

void PlayerTurnJucifier::onDisable() {
  if (auto* loader = animator.get()) loader->StopPlaying();
}

void PlayerTurnJucifier::onCloned(const engine::CloneMap& map) {
  playerTextImage = map.resolve(playerTextImage);
  outIndicator = map.resolve(outIndicator);
  animator = map.resolve(animator);
}

void PlayerTurnJucifier::PlayPlayerTurn(bool isUser) {
  if (auto* image = playerTextImage.get()) image->setSprite(isUser ? playerTurn : opponentTurn);
  RunAnimation();
}

void PlayerTurnJucifier::PlayParticleSequence() {
  if (auto* loader = animator.get()) loader->PlayAnimation(false, {});
}

void PlayerTurnJucifier::RunAnimation() {
  findContainer();
  engine::Transform* c = container_.get();
  if (!c) return;
  namespace tw = engine::tween;
  // Without an indicator the exit ends at the container's current x.
  const float outX = outIndicator ? outIndicator->position().x : c->position().x;
  tw::Sequence s = tw::sequence();
  s.insert(0, tw::scale(*c, 1.2f, 0.4).setEase(Ease::OutQuad));
  s.insert(0.5, tw::scale(*c, 1.0f, 0.1).setEase(Ease::OutSine));
  // At 0.85 s the banner turns narrow and tall, and at 1.15 s, as those tweens end, wide and flat
  // while it leaves.
  s.insert(0.85, tw::scaleX(*c, 0.7f, 0.3).setEase(Ease::OutSine));
  s.insert(0.85, tw::moveX(*c, 0.5f, 0.3));
  s.insert(0.85, tw::scaleY(*c, 1.3f, 0.3).setEase(Ease::OutSine).onComplete([this] { PlayParticleSequence(); }));
  s.insert(1.15, tw::scaleX(*c, 1.2f, 0.3).setEase(Ease::OutQuad));
  s.insert(1.15, tw::scaleY(*c, 0.8f, 0.3).setEase(Ease::OutQuad));
  s.insert(1.15, tw::moveX(*c, outX, 0.2));
  s.insertCallback(1.45, [this] {
    if (auto* t = container_.get()) t->setLocalScale({0, 0, 0});
    startRoutine(returnHome());
  });
  s.setTarget(&c->gameObject());
}

engine::Routine PlayerTurnJucifier::returnHome() {
  // The container is at scale 0 by now, so the jump home is not seen.
  co_await engine::waitSeconds(0.2);
  if (auto* t = container_.get()) t->setPosition({posCache_.x, posCache_.y, 0});
}
