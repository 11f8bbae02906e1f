/*
 * Runs a timer that counts seconds down or up and reports through events. Each update moves
 * ElapsedTime by the frame time, fires OnCounterUpdated, and calls stopStep once the end is
 * reached. The label and image are listeners on that same event, attached in onEnable for the
 * automatic counter types. _counterInitialState remembers the direction, so that Resume and
 * stopStep know it when the current state no longer tells.
 */
#include "core/countdown/Counter.h"

#include "engine/core/Engine.h"

#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace OtherClient {

// Listeners and display connections are not copied: the display callbacks capture `this`, so they
// belong to the source object. onEnable attaches the copy's own.
Counter::Counter(const Counter& other)
    : engine::Behaviour(other),
      timerTMPText(other.timerTMPText),
      counterImage(other.counterImage),
      timer(other.timer),
      counterType(other.counterType),
      CounterCurrentState(other.CounterCurrentState),
      ElapsedTime(other.ElapsedTime),
      _counterInitialState(other._counterInitialState),
      _timerLimit(other._timerLimit) {}

void Counter::onCloned(const engine::CloneMap& map) {
  timerTMPText = map.resolve(timerTMPText);
  counterImage = map.resolve(counterImage);
}

void Counter::StartCountDown(float sec) {
  _counterInitialState = CounterState::CountingDown;
  CounterCurrentState = CounterState::CountingDown;
  ElapsedTime = sec;
  _timerLimit = sec;
}

// Begins at secLimit and counts upward. The limit of 0 means no end to update, until SetTime gives
// one.
void Counter::StartCountUp(float secLimit) {
  ElapsedTime = secLimit;
  _counterInitialState = CounterState::CountingUp;
  CounterCurrentState = CounterState::CountingUp;
  _timerLimit = 0;
}

void Counter::SetTime(float startTime, float limit) {
  ElapsedTime = startTime;
  _timerLimit = limit;
}

void Counter::Stop() { stopStep(); }

void Counter::Pause() { CounterCurrentState = CounterState::Pause; }

void Counter::Resume() { CounterCurrentState = _counterInitialState; }

void Counter::Reset() {
  ElapsedTime = 0;
  _timerLimit = 0;
}

void Counter::stopStep() {
  // Snaps to the exact end, since a frame rarely lands on it: a countdown ends at 0, a count up at
  // its limit, or at 0 when it has none.
  ElapsedTime = _counterInitialState == CounterState::CountingDown ? 0 : _timerLimit;
  CounterCurrentState = CounterState::Stop;
  // Fired last, so a listener that starts the counter again does not have its new state
  // overwritten.
  OnCounterStopped();
}

void Counter::update() {
  const auto dt = static_cast<float>(engine::time().deltaTime);
  switch (CounterCurrentState) {
    case CounterState::Pause:
    case CounterState::Stop:
      return;
    case CounterState::CountingDown:
      ElapsedTime -= dt;
      // Listeners can get a value below zero: with 0.01 s left and a 0.03 s frame they see about
      // -0.02 before stopStep sets 0.
      OnCounterUpdated(ElapsedTime);
      // Read again: a listener may have restarted the counter.
      if (ElapsedTime > 0) return;
      stopStep();
      return;
    case CounterState::CountingUp:
      ElapsedTime += dt;
      OnCounterUpdated(ElapsedTime);
      if (_timerLimit <= 0 || ElapsedTime < _timerLimit) return;
      stopStep();
      return;
  }
  throw std::runtime_error("error");
}

// The fraction is cut off, not rounded: 5.9 gives "00:05".
std::string Counter::FormatCountUp(float seconds) {
  const auto whole = static_cast<long long>(std::trunc(seconds));
  const std::string digits = fmt::format("{:02}", whole);
  return "00:" + digits;
}

void Counter::addTextDisplay(bool countUp) {
  if (countUp) {
    textDisplay_.reset(OnCounterUpdated.add([this](float value) {
      if (timerTMPText) timerTMPText->setText(FormatCountUp(value));
    }));
  } else {
    textDisplay_.reset(OnCounterUpdated.add([this](float value) {
      if (timerTMPText) timerTMPText->setText(fmt::format("{}", static_cast<long long>(std::trunc(value))));
    }));
  }
}

void Counter::addImageDisplay(bool countUp) {
  imageDisplay_.reset(OnCounterUpdated.add([this, countUp](float value) {
    // `timer` is read on every update, so a later change to it applies at once; zero is skipped
    // because it is the divisor below. Counting down from 10 with 4 left fills 0.4.
    if (!counterImage || timer == 0) return;
    counterImage->setFillAmount(countUp ? (timer - value) / timer : value / timer);
  }));
}

// Enabling an automatic counter restarts it from `timer`, dropping any progress made before it was
// disabled. A Manual one keeps its state and gets no display from here.
void Counter::onEnable() {
  switch (counterType) {
    case CounterType::Manual:
      return;
    case CounterType::InitialCountDown:
      _counterInitialState = CounterState::CountingDown;
      CounterCurrentState = CounterState::CountingDown;
      ElapsedTime = timer;
      _timerLimit = timer;
      break;
    case CounterType::InitialCountUp:
      _timerLimit = 0;
      _counterInitialState = CounterState::CountingUp;
      CounterCurrentState = CounterState::CountingUp;
      ElapsedTime = timer;
      break;
    default:
      throw std::out_of_range("counterType");
  }
  const bool countUp = counterType == CounterType::InitialCountUp;
  // Compared before displayType_ is overwritten. A display still connected for the same type is
  // kept; after a change of type it is attached anew, because its callback is fixed to one
  // direction.
  const bool sameType = displayType_ == counterType;
  displayType_ = counterType;
  if (timerTMPText && !(sameType && textDisplay_.connected())) addTextDisplay(countUp);
  if (counterImage && !(sameType && imageDisplay_.connected())) addImageDisplay(countUp);
}

void Counter::onDestroy() {
  OnCounterUpdated.clear();
  OnCounterStopped.clear();
  OnCounterPause.clear();
}

}  // namespace OtherClient
