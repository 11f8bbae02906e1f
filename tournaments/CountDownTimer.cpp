/*
 * Runs a countdown as a coroutine that fixes an end time and then passes through up to two loops,
 * one for days and one for the clock. Both loops measure the time left anew after each wait
 * instead of subtracting ticks. The end of the clock loop clears the running flag and fires the
 * end action.
 */
#include "tournaments/CountDownTimer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "core/countdown/TimerHelpers.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

constexpr double kDay = 86400;
constexpr double kHour = 3600;
constexpr int kMostDaysInWords = 31;

}  // namespace

std::optional<std::string> CountDownTimer::ExtractStringFromNumber(int days) {
  if (days < 1 || days > kMostDaysInWords) return std::nullopt;
  return Helpers::Time::Extensions::TimerHelpers::ConvertTimeNumbersToPersianString(days);
}

// Negative once the end has passed, which both loops take as finished.
double CountDownTimer::secondsLeft() const {
  return std::chrono::duration<double>(end_ - engine::Engine::current().clock().utcNow()).count();
}

// Needs daysText and hourText, which StartCountDown checks first. The clock is switched through
// the parent of hourText.
void CountDownTimer::showClock(bool clock) {
  daysText->gameObject().setActive(!clock);
  if (engine::Transform* group = hourText->gameObject().transform().parent()) group->gameObject().setActive(clock);
}

engine::Routine CountDownTimer::StartCountDown(std::chrono::duration<double> remainingTime,
                                               std::function<void()> onFinished) {
  onCounterFinished_ = std::move(onFinished);
  timerRoutineRunning = true;
  end_ = engine::Engine::current().clock().utcNow() +
         std::chrono::duration_cast<engine::UtcTime::duration>(remainingTime);
  if (!daysText || !hourText) co_return;
  // DaysDisplay returns as soon as less than a day is left, so the clock follows in the same
  // routine.
  if (secondsLeft() >= kDay) co_await DaysDisplay();
  co_await ClockDisplay();
}

engine::Routine CountDownTimer::DaysDisplay() {
  showClock(false);
  for (double left = secondsLeft(); left >= kDay; left = secondsLeft()) {
    const int days = static_cast<int>(std::floor(left / kDay));
    daysText->setText(ExtractStringFromNumber(days).value_or("") + DaysSuffix);
    // Hourly, and at the moment the count of whole days drops.
    co_await engine::waitRealSeconds(std::clamp(left - days * kDay, 0.001, kHour));
  }
}

engine::Routine CountDownTimer::ClockDisplay() {
  showClock(true);
  for (double left = secondsLeft(); left > 0; left = secondsLeft()) {
    // Fractions are cut off: 3725.9 seconds show as 01, 02 and 05.
    const auto whole = static_cast<long long>(left);
    hourText->setText(fmt::format("{:02}", whole / 3600));
    if (minuteText) minuteText->setText(fmt::format("{:02}", whole / 60 % 60));
    if (secondText) secondText->setText(fmt::format("{:02}", whole % 60));
    co_await engine::waitRealSeconds(1);
  }
  timerRoutineRunning = false;
  // Taken out first: the action may start the next countdown.
  auto finished = std::exchange(onCounterFinished_, nullptr);
  if (finished) finished();
}

void CountDownTimer::onCloned(const engine::CloneMap& map) {
  daysText = map.resolve(daysText);
  hourText = map.resolve(hourText);
  minuteText = map.resolve(minuteText);
  secondText = map.resolve(secondText);
}
