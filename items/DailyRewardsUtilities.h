#pragma once
// The English ordinal of a day number ("First", "Twenty-third"), used as
// the localisation key of a daily-reward tile's caption.

#include <string>

namespace DailyRewardsUtilities {

class OrdinalConverter {
 public:
  // 1-99 as words; anything else in decimal digits.
  static std::string ToOrdinalWords(int number);
};

}  // namespace DailyRewardsUtilities
