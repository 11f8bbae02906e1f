/*
 * Turns a deadline into a running time-left text. InitCounter works out the seconds left once,
 * from the engine's UTC clock, and gives them to a Counter; the counter's updates then come back
 * through OnCounterUpdate, which rebuilds the text with TextFor from the settings InitCounter
 * stored.
 */
#include "items/Timer.h"

#include "core/countdown/TimerHelpers.h"
#include "core/utils/Utils.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <chrono>
#include <cmath>

void Timer::awake() {
  if (!CounterText) CounterText = getComponent<engine::ui::Text>();
}

// Finds or adds the counter on first use, so OnCounterFinished can be called before InitCounter
// and both work on the same counter.
OtherClient::Counter& Timer::counter() {
  if (!Counter) {
    Counter = getComponent<OtherClient::Counter>();
    if (!Counter) Counter = &gameObject().addComponent<OtherClient::Counter>();
  }
  return *Counter;
}

std::string Timer::TextFor(double elapsedTime, const TextOptions& options) {
  const auto parts = Utils::GetReadableTime(std::fabs(elapsedTime));  // days, hours, minutes, seconds
  // showDay has no effect without shouldOnlyShowDay. From 86400 seconds on the day form is used
  // whatever the flags say, so the clock below only handles less than a day.
  const bool dayMode = (options.showDay && options.shouldOnlyShowDay) || std::fabs(elapsedTime) >= 86400;
  if (dayMode) {
    std::string count;
    if (options.showDigits) {
      count = parts[0];
    } else if (auto word = Helpers::Time::Extensions::TimerHelpers::ConvertTimeNumbersToPersianString(
                   static_cast<int>(std::floor(std::fabs(elapsedTime) / 86400)))) {
      // A day count that has no word leaves the count empty, and only the suffix is shown.
      count = *word;
    }
    return count + (options.comingSoon ? OnlyShowDayTextComingSoon : OnlyShowDayText);
  }
  const bool hasHours = parts[1] != "00";
  const std::string hours = hasHours ? parts[1] + ":" : "";
  // For example, 3725 seconds give "01:02", or "01:02:05" with showSecondsWithDay, while 125
  // seconds give "02:05".
  const std::string seconds = !hasHours || options.showSecondsWithDay ? ":" + parts[3] : "";
  const std::string clock = hours + parts[2] + seconds;
  // The clock stays in reading order in Persian too: the renderer's
  // bidirectional layout keeps a run of digits and colons left to right.
  return clock;
}

void Timer::OnCounterFinished(std::function<void()> action) {
  counter().OnCounterStopped += [action = std::move(action)] {
    if (action) action();
  };
}

void Timer::StopCounterAndHide() {
  if (Counter) Counter->Pause();
  gameObject().setActive(false);
}

void Timer::OnCounterUpdate(float elapsedTime) {
  if (!CounterText) return;
  TextOptions options;
  options.showDay = ShowDay;
  options.shouldOnlyShowDay = ShouldOnlyShowDay.value_or(false);
  options.comingSoon = ComingSoon;
  options.showDigits = showDigit;
  options.showSecondsWithDay = ShowSecondsWithDay;
  CounterText->setText(TextFor(elapsedTime, options));
}

void Timer::InitCounter(engine::UtcTime date, bool showDay, std::optional<bool> shouldOnlyShowDay, bool comingSoon,
                        bool showDigits) {
  IsInitialized_ = true;
  ComingSoon = comingSoon;
  gameObject().setActive(true);
  const auto now = engine::Engine::current().clock().utcNow();
  const double seconds = std::chrono::duration<double>(date - now).count();
  ShouldOnlyShowDay = shouldOnlyShowDay;
  ShowDay = showDay;
  showDigit = showDigits;
  OtherClient::Counter& c = counter();
  // Assigning to the scoped connection drops the previous subscription, so a restarted label is
  // not updated twice. It is connected before the count starts, so no update is missed.
  update_ = c.OnCounterUpdated += [this](float left) { OnCounterUpdate(left); };
  c.StartCountDown(static_cast<float>(seconds));
  // Drawn at once too, so a label shown this frame never shows an old text.
  OnCounterUpdate(static_cast<float>(seconds));
}
