/*
 * Checks the conversion between date texts and points in time, in a lenient and a strict form.
 * parseDateTime and formatDateTime work on nanosecond time points and accept several spellings,
 * while the strict form takes UTC with a closing Z and little else. UtcInstant keeps seconds and
 * nanoseconds apart and so reaches years that a nanosecond time point cannot hold. Most tests are
 * tables, and the formatting ones also parse their output back to show that nothing is lost.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "json/DateTime.h"

namespace {

using namespace std::chrono;

// Builds the expected value from calendar fields, always in UTC; `extra` adds the fraction of a
// second.
json::TimePoint utc(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0, nanoseconds extra = {}) {
  return json::TimePoint{sys_days{year{y} / mo / d} + hours{h} + minutes{mi} + seconds{s} + extra};
}

TEST(DateTime, ParsesTheServersForms) {
  // Offsets are subtracted to reach UTC: 13:30 at +03:30 is 10:00, and 02:00 at -08:00 is also
  // 10:00. A text with no zone counts as UTC, and fraction digits after the ninth are cut off.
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
  // The years 9999 and 0001 are well-formed dates but lie outside what a 64-bit count of
  // nanoseconds from 1970 can hold.
  for (const char* text : {"", "2024", "2024-5-1", "2024-13-01T00:00:00Z", "2023-02-29T00:00:00Z",
                           "2024-05-01T24:00:00Z", "2024-05-01T10:60:00Z", "2024-05-01T10:00:61Z", "2024-05-01T10",
                           "2024-05-01T10:00:00.Z", "2024-05-01T10:00:00+3:30", "2024-05-01T10:00:00Zjunk",
                           "2024-05-01X10:00:00Z", "9999-12-31T00:00:00Z", "0001-01-01T00:00:00Z", "tomorrow"}) {
    EXPECT_EQ(json::parseDateTime(text), std::nullopt) << text;
  }
}

TEST(DateTime, FormatsUtcWithTheFractionOnlyWhenThereIsOne) {
  // Trailing zeros of the fraction are dropped, so 120 ms gives ".12". The 1969 case lies 100 ms
  // before the epoch and must round down to second 59 with .9 left over, not up to 1970.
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

TEST(DateTime, StrictUtcFormatsAndParses) {
  // The nanoseconds count forward from `seconds`, also before 1970. `digits` fixes the length of
  // the fraction: 5 ns with nine digits is ".000000005", and zero digits leaves out the point.
  struct Case {
    std::int64_t seconds;
    std::uint32_t nanoseconds;
    int digits;
    const char* text;
  };
  const Case cases[] = {
      {0, 0, 0, "1970-01-01T00:00:00Z"},
      {1709647629, 0, 0, "2024-03-05T14:07:09Z"},
      {1709647629, 123456700, 7, "2024-03-05T14:07:09.1234567Z"},
      {1709647629, 5, 9, "2024-03-05T14:07:09.000000005Z"},
      {951782400, 0, 0, "2000-02-29T00:00:00Z"},
      {-1, 0, 0, "1969-12-31T23:59:59Z"},
      {-62167219200, 0, 0, "0000-01-01T00:00:00Z"},
      {253402300799, 999000000, 3, "9999-12-31T23:59:59.999Z"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(json::formatUtcInstant(json::UtcInstant{c.seconds, c.nanoseconds}, c.digits), c.text);
    const std::optional<json::UtcInstant> parsed = json::parseUtcInstant(c.text, json::DateTimeForm::StrictUtc);
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(parsed->seconds, c.seconds) << c.text;
    EXPECT_EQ(parsed->nanoseconds, c.nanoseconds) << c.text;
    // The strict form is a case of the lenient one.
    EXPECT_EQ(json::parseUtcInstant(c.text, json::DateTimeForm::Lenient), parsed) << c.text;
  }
  // One second before year 0000 and one second after the end of 9999: a four-digit year cannot
  // express either, so there is no text.
  EXPECT_EQ(json::formatUtcInstant(json::UtcInstant{-62167219201, 0}, 0), std::nullopt);
  EXPECT_EQ(json::formatUtcInstant(json::UtcInstant{253402300800, 0}, 0), std::nullopt);
}

TEST(DateTime, StrictUtcRejectsAnythingElse) {
  // Several of these pass in parseDateTime, such as the bare date, the missing zone and the
  // offset. A ten-digit fraction is refused here, not shortened.
  const char* rejected[] = {
      "",
      "2024-03-05",
      "2024-03-05T14:07:09",        // no zone
      "2024-03-05T14:07:09+03:30",  // only UTC is written
      "2024-03-05 14:07:09Z",
      "2024-03-05T14:07:09.Z",
      "2024-03-05T14:07:09.1234567890Z",
      "2024-13-05T14:07:09Z",
      "2023-02-29T14:07:09Z",
      "2024-03-05T24:00:00Z",
      "2024-03-05T14:60:00Z",
      "2024-03-05T14:07:60Z",
      "+2024-03-05T14:07:09Z",
      "2024-03-05T14:07:09Zjunk",
      "2024-3-5T14:07:09Z",
  };
  for (const char* text : rejected) {
    EXPECT_EQ(json::parseUtcInstant(text, json::DateTimeForm::StrictUtc), std::nullopt) << text;
  }
}

TEST(DateTime, StrictUtcTimePointsKeepTheirPrecision) {
  // Needs a system_clock that ticks in nanoseconds; with a coarser one this line would not
  // compile.
  const auto nanos = system_clock::time_point(1709647629123456789ns);
  EXPECT_EQ(json::formatStrictUtc(nanos), "2024-03-05T14:07:09.123456789Z");
  EXPECT_EQ(json::parseStrictUtc<system_clock::duration>("2024-03-05T14:07:09.123456789Z"), nanos);
  // The time point's own unit sets the number of digits, three for milliseconds.
  EXPECT_EQ(json::formatStrictUtc(time_point_cast<milliseconds>(nanos)), "2024-03-05T14:07:09.123Z");
  // A coarser target cuts the fraction: .9 is dropped and the second is not rounded up.
  EXPECT_EQ(json::parseStrictUtc<seconds>("2024-03-05T14:07:09.9Z"), sys_seconds(1709647629s));
  // Nanosecond time points end in 2262; later years do not fit.
  EXPECT_EQ(json::parseStrictUtc<nanoseconds>("2300-01-01T00:00:00Z"), std::nullopt);
  // The same text fits once the unit is seconds, so the refusal above comes from the range and not
  // from the form.
  EXPECT_TRUE(json::parseStrictUtc<seconds>("2300-01-01T00:00:00Z"));
}

}  // namespace
