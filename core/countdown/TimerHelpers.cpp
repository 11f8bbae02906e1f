/*
 * Builds the word table on the first lookup and answers conversions from that one shared map.
 */
#include "core/countdown/TimerHelpers.h"

namespace Helpers::Time::Extensions {

namespace {

std::map<int, std::string> buildTable() {
  std::map<int, std::string> table{
      {1, "یک"},     {2, "دو"},      {3, "سه"},      {4, "چهار"},    {5, "پنج"},    {6, "شش"},
      {7, "هفت"},    {8, "هشت"},     {9, "نه"},      {10, "ده"},     {11, "یازده"}, {12, "دوازده"},
      {13, "سیزده"}, {14, "چهارده"}, {15, "پانزده"}, {16, "شانزده"}, {17, "هفده"},  {18, "هجده"},
      {19, "نوزده"}, {20, "بیست"},   {30, "سی"},     {40, "چهل"},    {50, "پنجاه"}, {60, "شصت"},
  };
  // 21..59 other than the round tens: the tens word, " و ", the unit word.
  for (int tens = 20; tens < 60; tens += 10) {
    // With tens 20 and unit 1 this stores 21 as "بیست و یک". Both words are already in the table,
    // so operator[] adds no empty entry here.
    for (int unit = 1; unit <= 9; ++unit) table[tens + unit] = table[tens] + " و " + table[unit];
  }
  return table;
}

}  // namespace

const std::map<int, std::string>& TimerHelpers::timeNumberToStringDictionary() {
  // A function-local static is initialised once, even when several threads make the first call.
  static const std::map<int, std::string> table = buildTable();
  return table;
}

std::optional<std::string> TimerHelpers::ConvertTimeNumbersToPersianString(int timeLeftDays) {
  const auto& table = timeNumberToStringDictionary();
  auto it = table.find(timeLeftDays);
  // 0, negative numbers and 61 upwards end here. find is used because the table is const and a
  // miss must not add an entry.
  if (it == table.end()) return std::nullopt;
  return it->second;
}

}  // namespace Helpers::Time::Extensions
