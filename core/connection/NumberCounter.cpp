/*
 * Shows an integer on a label, either at once through Value or as an animated count through
 * UpdateText. The count runs in the countTo routine, which starts from _value and writes only to
 * the label, so a caller who wants the number kept must also set Value.
 */
#include "core/connection/NumberCounter.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>

namespace Modules {

namespace {

constexpr std::string_view kArabicThousandsSeparator = "\u066C";

}  // namespace

// The label and the running routine are not copied; awake looks up the label on the copy's own
// object.
NumberCounter::NumberCounter(const NumberCounter& other)
    : engine::Behaviour(other),
      countFPS(other.countFPS),
      duration(other.duration),
      numberFormat(other.numberFormat),
      _value(other._value) {}

void NumberCounter::awake() { text = getComponent<engine::ui::Text>(); }

void NumberCounter::Value(int value) {
  if (text) text->setText(value == 0 ? std::string("0") : fmt::format("{}", value));
  _value = value;
}

std::string NumberCounter::FormatNumber(int value, const std::string& format) {
  // Widened first, because the absolute value of the smallest int does not fit in an int.
  const std::string digits = fmt::format("{}", std::abs(static_cast<long long>(value)));
  if (format != "N0") return value < 0 ? "-" + digits : digits;
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A separator goes in wherever the digits left are a multiple of three: in "1234567" before
    // the 2 (six left) and the 5 (three left).
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += kArabicThousandsSeparator;
    grouped += digits[i];
  }
  return value < 0 ? "-" + grouped : grouped;
}

void NumberCounter::UpdateText(int newValue) {
  if (!text) return;
  // Two routines at once would both write to the label, so the earlier count ends first.
  if (_countingRoutine) stopRoutine(_countingRoutine);
  if (gameObject().activeInHierarchy()) _countingRoutine = startRoutine(countTo(newValue));
}

engine::Routine NumberCounter::countTo(int newValue) {
  const double stepTime = 1.0 / std::max(countFPS, 1);
  long long shown = _value;
  const long long difference = newValue - shown;
  const double steps = static_cast<double>(duration) * countFPS;
  // Rounded away from zero; with no time to count in, one step.
  const double exact = steps > 0 ? static_cast<double>(static_cast<float>(difference) / static_cast<float>(steps))
                                 : static_cast<double>(difference);
  // Rounding away from zero keeps the step from being 0, which would never end the loop. From 0 to
  // 100 in 30 steps, 3.33 becomes 4 and the count takes 25 steps.
  const long long step = static_cast<long long>(difference >= 0 ? std::ceil(exact) : std::floor(exact));
  while (shown != newValue) {
    shown = shown < newValue ? std::min(shown + step, static_cast<long long>(newValue))
                             : std::max(shown + step, static_cast<long long>(newValue));
    if (text) text->setText(FormatNumber(static_cast<int>(shown), numberFormat));
    co_await engine::waitSeconds(stepTime);
  }
}

}  // namespace Modules
