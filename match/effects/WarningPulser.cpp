/*
 * Loops a fade without end until it is stopped, with started_ guarding against a second loop.
 */
#include "match/effects/WarningPulser.h"

#include "engine/ui/UiTweens.h"

void WarningPulser::StartPulsing() {
  if (started_) return;
  engine::ui::Image* image = warningImage.get();
  if (!image) return;
  image->setAlpha(0);
  started_ = true;
  // Alpha was set to 0 above, so the yoyo swings over the full range.
  animationSequence_ = engine::ui::fade(*image, 1, 0.75);
  animationSequence_.setLoops(-1, engine::tween::LoopType::Yoyo);
}

void WarningPulser::StopPulsing() {
  if (!animationSequence_.isActive() || !started_) return;
  started_ = false;
  animationSequence_.kill();
  animationSequence_ = {};
  // Fades out from whatever opacity the pulse had reached.
  if (engine::ui::Image* image = warningImage.get()) engine::ui::fade(*image, 0, 0.2);
}
