#pragma once
// Pulses an image's opacity (0 to 1 and back, 0.75 s each way) while a
// warning lasts. Starting or stopping again in the same state does nothing,
// so a caller may ask on every tick.
#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

class WarningPulser : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Image> warningImage;

  void StartPulsing();
  void StopPulsing();
  bool started() const { return started_; }

  void onCloned(const engine::CloneMap& map) override { warningImage = map.resolve(warningImage); }

 private:
  engine::tween::Tween animationSequence_;
  bool started_ = false;
};
