#pragma once
// The countdown label of the tournament banners: while at least one whole
// day is left, the days in Persian words followed by " روز تا پایان";
// below one day the clock group (hours, minutes, seconds, two digits each),
// and at the end the caller's end action, once.
//
// The end is fixed when the countdown starts and every tick reads the time
// left from the engine's clock, so a pause or a late frame never makes the
// label drift. The routine belongs to the caller's object:
//
//   startRoutine(timer.StartCountDown(end - now, [] { ... }));

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

class CountDownTimer : public engine::Behaviour {
 public:
  static constexpr const char* DaysSuffix = " روز تا پایان";

  engine::Ref<engine::ui::Text> daysText, hourText, minuteText, secondText;

  // Counts `remainingTime` down from now and runs `onFinished` when it is up.
  // Replaces the end action of an earlier start. Does nothing without
  // `daysText` or `hourText`.
  engine::Routine StartCountDown(std::chrono::duration<double> remainingTime, std::function<void()> onFinished);
  bool IsTimerRunning() const { return timerRoutineRunning; }

  // The words for 1 to 31 days; none for any other number.
  static std::optional<std::string> ExtractStringFromNumber(int days);

  void onCloned(const engine::CloneMap& map) override;

  bool timerRoutineRunning = false;

 private:
  engine::Routine DaysDisplay();
  engine::Routine ClockDisplay();
  double secondsLeft() const;
  void showClock(bool clock);

  std::function<void()> onCounterFinished_;
  engine::UtcTime end_{};
};
