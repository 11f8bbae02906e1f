#pragma once
// Persian number words for countdown labels: 1 to 60 ("یک" ... "شصت").

#include <map>
#include <optional>
#include <string>

namespace Helpers::Time::Extensions {

class TimerHelpers {
 public:
  // The words for 1..60, built once.
  static const std::map<int, std::string>& timeNumberToStringDictionary();

  // The word for `timeLeftDays`, or nothing outside 1..60.
  static std::optional<std::string> ConvertTimeNumbersToPersianString(int timeLeftDays);
};

}  // namespace Helpers::Time::Extensions
