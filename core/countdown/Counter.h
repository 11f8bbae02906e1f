#pragma once
// The frame-driven timer: counts a float number of seconds down to zero or up
// to a limit, by each frame's elapsed game time, and tells its listeners on
// every step and when it stops.
//
// Code that needs a timer adds a Counter at run time and drives it:
//   auto& counter = go.addComponent<OtherClient::Counter>();
//   counter.OnCounterUpdated += [](float left) { ... };
//   counter.OnCounterStopped += [] { ... };
//   counter.StartCountDown(10);
// A counter placed in a screen with a start type other than Manual starts by
// itself when it is enabled and shows its value in its optional text and
// fill image.

#include "engine/core/Behaviour.h"
#include "engine/events/Connection.h"
#include "engine/events/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace OtherClient {

enum class CounterType { Manual = 0, InitialCountUp = 1, InitialCountDown = 2 };
enum class CounterState { CountingDown = 0, CountingUp = 1, Pause = 2, Stop = 3 };

class Counter : public engine::Behaviour {
 public:
  Counter() = default;
  // A copy takes the settings; listeners stay with the original.
  Counter(const Counter& other);

  // Editor fields.
  engine::Ref<engine::ui::Text> timerTMPText;
  engine::Ref<engine::ui::Image> counterImage;
  float timer = 0;
  CounterType counterType = CounterType::Manual;

  CounterState CounterCurrentState = CounterState::CountingDown;
  // Time left when counting down, time counted when counting up.
  float ElapsedTime = 0;

  // Raised on every counting step with the new value.
  engine::Event<float> OnCounterUpdated;
  engine::Event<> OnCounterStopped;
  // For listeners only: the counter itself never raises it.
  engine::Event<> OnCounterPause;

  void StartCountDown(float sec);
  void StartCountUp(float secLimit);
  void SetTime(float startTime, float limit);
  void Stop();
  void Pause();
  void Resume();
  void Reset();

  // "00:SS" for a count-up display, in every language: the renderer's
  // bidirectional layout keeps the digits and the colon left to right.
  static std::string FormatCountUp(float seconds);

  void onEnable() override;
  void update() override;
  void onDestroy() override;
  void onCloned(const engine::CloneMap& map) override;

 private:
  void stopStep();
  void addTextDisplay(bool countUp);
  void addImageDisplay(bool countUp);

  CounterState _counterInitialState = CounterState::CountingDown;
  float _timerLimit = 0;
  // The display listeners: one of each at most, however often the counter is
  // enabled.
  engine::ScopedConnection textDisplay_;
  engine::ScopedConnection imageDisplay_;
  CounterType displayType_ = CounterType::Manual;  // the type they show
};

}  // namespace OtherClient
