#pragma once
// A countdown label to an end date: "hh:mm:ss" (groups in Persian order for
// the Persian language), or the days left, in words or digits. It counts
// with a Counter added at run time and runs the finished actions at zero.
//
//   timer.OnCounterFinished([this] { _canRequestCode = true; timer.gameObject().setActive(false); });
//   timer.InitCounter(deadline, false, std::nullopt, false, false);

#include "core/countdown/Counter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/ui/Text.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class Timer : public engine::Behaviour {
 public:
  Timer() = default;
  Timer(const Timer& other) : engine::Behaviour(other), timerText(other.timerText) {}

  // The label; the one on its own object when not set.
  engine::Ref<engine::ui::Text> timerText;

  // Switches the widget on and counts the seconds from now down to
  // `endDate`. `showDay`: days before the time when a day or more is left;
  // `shouldOnlyShowDay`: only the days while a day or more is left;
  // `comingSoon`: a countdown to a start, its days followed by "until the
  // start"; `showDigits`: days in digits rather than words.
  void InitCounter(engine::UtcTime endDate, bool showDay, std::optional<bool> shouldOnlyShowDay, bool comingSoon,
                   bool showDigits);
  // Adds an action run when the countdown ends.
  void OnCounterFinished(std::function<void()> action);
  // Stops the countdown without its finished actions and hides the widget.
  void StopCounterAndHide();
  // Set by the first InitCounter and never cleared.
  bool IsInitialized() const { return initialized_; }

  // The label for `secondsLeft` with these options.
  static std::string Format(double secondsLeft, bool showDay, bool shouldOnlyShowDay, bool showDigits,
                            bool persianOrder, bool comingSoon = false);

  void awake() override;
  void onCloned(const engine::CloneMap& map) override { timerText = map.resolve(timerText); }

 private:
  void show(float secondsLeft);

  engine::Ref<OtherClient::Counter> counter_;
  std::vector<std::function<void()>> finished_;
  bool showDay_ = false;
  bool shouldOnlyShowDay_ = false;
  bool showDigits_ = false;
  bool comingSoon_ = false;
  bool initialized_ = false;
};
