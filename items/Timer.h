#pragma once
// The countdown label of the menus' time-left texts: while a day or more is
// left (or when the caller forces the day mode) the day count followed by
// " روز تا پایان" (or " روز تا شروع" for something coming soon); otherwise a
// clock, hh:mm with an hour or more left (hh:mm:ss with ShowSecondsWithDay)
// or mm:ss, its pieces in reverse order when the interface language is
// Persian. The text follows the label's Counter on every frame.
//
//   timer.OnCounterFinished([this] { ... });   // one more action per call
//   timer.InitCounter(deadline, false, std::nullopt, false, false);

#include "core/countdown/Counter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/events/Connection.h"
#include "engine/ui/Text.h"

#include <functional>
#include <optional>
#include <string>

class Timer : public engine::Behaviour {
 public:
  static constexpr const char* OnlyShowDayText = " روز تا پایان";
  static constexpr const char* OnlyShowDayTextComingSoon = " روز تا شروع";

  Timer() = default;
  // A copy takes the settings; the handlers stay with the original.
  Timer(const Timer& other)
      : engine::Behaviour(other),
        CounterText(other.CounterText),
        Counter(other.Counter),
        ShowSecondsWithDay(other.ShowSecondsWithDay) {}

  // Editor fields: the label (the text on the label's own object when not
  // set), its counter (the one on the label's own object, added when there
  // is none, so that hiding the label stops it) and whether the clock keeps
  // its seconds with an hour or more left.
  engine::Ref<engine::ui::Text> CounterText;
  engine::Ref<OtherClient::Counter> Counter;
  bool ShowSecondsWithDay = false;

  // Shows the label and counts down from now to `date`. `showDay` with
  // `shouldOnlyShowDay` true forces the day mode; a day or more left takes
  // it anyway. `comingSoon` chooses the suffix of a start; `showDigits`
  // writes the day count as two digits instead of a Persian word. A label
  // started again keeps one update per frame.
  void InitCounter(engine::UtcTime date, bool showDay, std::optional<bool> shouldOnlyShowDay, bool comingSoon,
                   bool showDigits);
  // Adds one more handler, run with the others when the countdown ends; none
  // is ever removed while the label lives.
  void OnCounterFinished(std::function<void()> action);
  // Stops the count without its finished actions and hides the label.
  void StopCounterAndHide();
  // Set by the first InitCounter and never cleared.
  bool IsInitialized() const { return IsInitialized_; }

  struct TextOptions {
    bool showDay = false;
    bool shouldOnlyShowDay = false;
    bool comingSoon = false;
    bool showDigits = false;
    bool showSecondsWithDay = false;
  };
  // The label's text for `elapsedTime` seconds left.
  static std::string TextFor(double elapsedTime, const TextOptions& options);

  void awake() override;
  void onCloned(const engine::CloneMap& map) override {
    CounterText = map.resolve(CounterText);
    Counter = map.resolve(Counter);
  }

 private:
  void OnCounterUpdate(float elapsedTime);
  OtherClient::Counter& counter();

  bool ShowDay = false;
  std::optional<bool> ShouldOnlyShowDay;
  bool IsInitialized_ = false;
  bool ComingSoon = false;
  bool showDigit = false;
  engine::ScopedConnection update_;
};
