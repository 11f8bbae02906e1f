#pragma once
// A label that shows an integer (the coin and key counters). UpdateText
// counts the label toward a new value in steps, countFPS steps a second.

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

#include <string>

namespace Modules {

class NumberCounter : public engine::Behaviour {
 public:
  NumberCounter() = default;
  NumberCounter(const NumberCounter& other);

  engine::Ref<engine::ui::Text> text;  // the label on its own object
  int countFPS = 30;
  float duration = 1;
  // "N0": whole numbers with group separators; anything else: plain digits.
  std::string numberFormat = "N0";

  int Value() const { return _value; }
  // The label shows the value in plain digits.
  void Value(int value);

  // Counts the label from the current value to `newValue`; the value itself
  // stays as it is.
  void UpdateText(int newValue);

  // `value` as the animated count shows it: "N0" groups thousands with the
  // Arabic thousands separator, as the culture "ar-SA" does.
  static std::string FormatNumber(int value, const std::string& format);

  void awake() override;

 private:
  engine::Routine countTo(int newValue);

  int _value = 0;
  engine::RoutineHandle _countingRoutine;
};

}  // namespace Modules
