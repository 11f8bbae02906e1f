/*
 * Checks the conversion between ISO 8601 style text and UTC time points in both directions.
 * Expected times are built with utc() from calendar parts, independently of the parser, and the
 * formatted text is also parsed back to prove that nothing is lost.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "platform/json/DateTime.h"

namespace {

using namespace std::chrono;
namespace json = platform::json;

// sys_days turns the calendar date into days since 1970, and the rest is added on top; extra
// carries the fraction of a second.
json::TimePoint utc(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0, nanoseconds extra = {}) {
  return json::TimePoint{sys_days{year{y} / mo / d} + hours{h} + minutes{mi} + seconds{s} + extra};
}

TEST(DateTime, ParsesTheServersForms) {
  // An offset is subtracted: 13:30 at +03:30 is 10:00 UTC, and 01:00 on 1 January at +03:30 falls
  // on the previous day and year. Text without an offset is read as UTC. Fraction digits after the
  // ninth are cut, not rounded.
  const struct {
    const char* text;
    json::TimePoint expected;
  } cases[] = {
      {"2024-05-01T10:00:00Z", utc(2024, 5, 1, 10)},
      {"2024-05-01T10:00:00.123Z", utc(2024, 5, 1, 10, 0, 0, milliseconds{123})},
      {"2024-05-01T10:00:00.1234567Z", utc(2024, 5, 1, 10, 0, 0, nanoseconds{123456700})},
      {"2024-05-01T10:00:00.123456789123Z", utc(2024, 5, 1, 10, 0, 0, nanoseconds{123456789})},
      {"2024-05-01T13:30:00+03:30", utc(2024, 5, 1, 10)},
      {"2024-05-01T13:30:00+0330", utc(2024, 5, 1, 10)},
      {"2024-05-01T05:00:00-05", utc(2024, 5, 1, 10)},
      {"2024-05-01T02:00:00.5-08:00", utc(2024, 5, 1, 10, 0, 0, milliseconds{500})},
      {"2024-05-01T10:00:00", utc(2024, 5, 1, 10)},
      {"2024-05-01 10:00", utc(2024, 5, 1, 10)},
      {"2024-05-01", utc(2024, 5, 1)},
      {"2024-02-29T23:59:59z", utc(2024, 2, 29, 23, 59, 59)},
      {"2024-01-01T01:00:00+03:30", utc(2023, 12, 31, 21, 30)},
      {"1969-12-31T23:59:59.9Z", utc(1969, 12, 31, 23, 59, 59, milliseconds{900})},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(json::parseDateTime(c.text), std::optional(c.expected)) << c.text;
  }
}

TEST(DateTime, RejectsWhatIsNotADateTime) {
  // 2023 has no 29 February, unlike 2024 above. Years 1 and 9999 are valid dates, but a 64-bit
  // count of nanoseconds from 1970 reaches only from about 1677 to 2262.
  for (const char* text : {"", "2024", "2024-5-1", "2024-13-01T00:00:00Z", "2023-02-29T00:00:00Z",
                           "2024-05-01T24:00:00Z", "2024-05-01T10:60:00Z", "2024-05-01T10:00:61Z", "2024-05-01T10",
                           "2024-05-01T10:00:00.Z", "2024-05-01T10:00:00+3:30", "2024-05-01T10:00:00Zjunk",
                           "2024-05-01X10:00:00Z", "9999-12-31T00:00:00Z", "0001-01-01T00:00:00Z", "tomorrow"}) {
    EXPECT_EQ(json::parseDateTime(text), std::nullopt) << text;
  }
}

TEST(DateTime, FormatsUtcWithTheFractionOnlyWhenThereIsOne) {
  // Trailing zeros are dropped, so 120 ms prints as .12, while 1 ns needs all nine digits.
  const struct {
    json::TimePoint time;
    const char* expected;
  } cases[] = {
      {utc(2024, 5, 1, 10), "2024-05-01T10:00:00Z"},
      {utc(2024, 5, 1, 10, 0, 0, milliseconds{120}), "2024-05-01T10:00:00.12Z"},
      {utc(2024, 5, 1, 10, 0, 0, nanoseconds{1}), "2024-05-01T10:00:00.000000001Z"},
      {utc(1969, 12, 31, 23, 59, 59, milliseconds{900}), "1969-12-31T23:59:59.9Z"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(json::formatDateTime(c.time), c.expected);
    EXPECT_EQ(json::parseDateTime(json::formatDateTime(c.time)), std::optional(c.time));
  }
}

}  // namespace
