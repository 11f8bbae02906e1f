/*
 * Spells a day number as an English ordinal by table lookup, with one table each for units, teens
 * and exact tens, and a cardinal tens word joined to a lower-cased unit for the rest.
 */
#include "items/DailyRewardsUtilities.h"

#include <array>
#include <cctype>

namespace DailyRewardsUtilities {

namespace {

// Indexed by the digit itself; slot 0 only pads the table, since a zero unit is handled before
// this lookup.
constexpr std::array<const char*, 10> OrdinalUnits = {"",      "First",   "Second", "Third",   "Fourth",
                                                      "Fifth", "Sixth",   "Seventh", "Eighth", "Ninth"};
constexpr std::array<const char*, 10> OrdinalTeens = {"Tenth",     "Eleventh",  "Twelfth",     "Thirteenth",
                                                      "Fourteenth", "Fifteenth", "Sixteenth",   "Seventeenth",
                                                      "Eighteenth", "Nineteenth"};
constexpr std::array<const char*, 10> OrdinalTens = {"",         "",          "Twentieth", "Thirtieth", "Fortieth",
                                                     "Fiftieth", "Sixtieth",  "Seventieth", "Eightieth", "Ninetieth"};
constexpr std::array<const char*, 10> CardinalTens = {"",      "",      "Twenty",  "Thirty", "Forty",
                                                      "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};

std::string lowerCase(std::string text) {
  // The cast to unsigned char is needed because tolower is undefined for negative char values.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

std::string OrdinalConverter::ToOrdinalWords(int number) {
  // This range check keeps the table indexes below within bounds.
  if (number < 1 || number > 99) return std::to_string(number);
  if (number < 10) return OrdinalUnits[static_cast<std::size_t>(number)];
  if (number < 20) return OrdinalTeens[static_cast<std::size_t>(number - 10)];
  const auto tens = static_cast<std::size_t>(number / 10);
  const auto units = static_cast<std::size_t>(number % 10);
  if (units == 0) return OrdinalTens[tens];
  // For 23, tens is 2 and units is 3, giving "Twenty" + "-" + "third".
  return std::string(CardinalTens[tens]) + "-" + lowerCase(OrdinalUnits[units]);
}

}  // namespace DailyRewardsUtilities
