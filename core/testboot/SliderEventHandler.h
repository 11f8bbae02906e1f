#pragma once
// Drives a slider and a fill image from a 15-second countdown (the test
// scene's waiting bar).

#include "core/countdown/Counter.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace Code::OtherClient {

class SliderEventHandler : public engine::Behaviour {
 public:
  static constexpr float kSeconds = 15;

  SliderEventHandler() = default;
  SliderEventHandler(const SliderEventHandler& other) : engine::Behaviour(other), slash(other.slash) {}

  engine::Ref<engine::Transform> sliderRect;  // its own
  engine::Ref<engine::ui::Slider> slider;     // its own
  engine::Ref<engine::ui::Image> slash;
  engine::Ref<::OtherClient::Counter> counter;  // its own

  void ChangeSlashvalue();
  void ChangeYPosition(float deltaY);

  void awake() override;
  void onCloned(const engine::CloneMap& map) override { slash = map.resolve(slash); }

 private:
  void onCounterUpdated(float secondsLeft);
  void onCounterPaused() {}
  void onCounterStopped() {}
};

}  // namespace Code::OtherClient
