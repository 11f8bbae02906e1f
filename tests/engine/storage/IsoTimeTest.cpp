/*
 * Checks the conversion between UTC instants and ISO 8601 text in both directions, for seconds
 * with separate nanoseconds and for chrono time points. Text in another form, and instants outside
 * the years 0000 to 9999, give an empty optional instead of an adjusted value.
 */
#include "engine/storage/IsoTime.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(IsoTimeTest, FormatsAndParsesUtcTimes) {
  struct Case {
    std::int64_t seconds;
    std::uint32_t nanoseconds;
    int digits;
    const char* text;
  };
  // The third value is the number of fraction digits to write: 123456700 nanoseconds with 7 digits
  // gives ".1234567". Each case has enough digits for its nanoseconds, or parsing could not return
  // the same instant.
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
    EXPECT_EQ(formatIsoUtc(UtcInstant{c.seconds, c.nanoseconds}, c.digits), c.text);
    std::optional<UtcInstant> parsed = parseIsoUtc(c.text);
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(parsed->seconds, c.seconds) << c.text;
    EXPECT_EQ(parsed->nanoseconds, c.nanoseconds) << c.text;
  }
  // One second before the first and one after the last instant of the table, where a year no
  // longer fits four digits.
  EXPECT_EQ(formatIsoUtc(UtcInstant{-62167219201, 0}, 0), std::nullopt);
  EXPECT_EQ(formatIsoUtc(UtcInstant{253402300800, 0}, 0), std::nullopt);
}

TEST(IsoTimeTest, RejectsAnythingElse) {
  const char* rejected[] = {
      "",
      "2024-03-05",
      "2024-03-05T14:07:09",          // no zone
      "2024-03-05T14:07:09+03:30",    // only UTC is written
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
  for (const char* text : rejected) EXPECT_EQ(parseIsoUtc(text), std::nullopt) << text;
}

TEST(IsoTimeTest, TimePointsKeepTheirPrecision) {
  using namespace std::chrono;
  auto nanos = system_clock::time_point(1709647629123456789ns);
  EXPECT_EQ(formatIsoUtc(nanos), "2024-03-05T14:07:09.123456789Z");
  EXPECT_EQ(parseIsoUtcAs<system_clock::duration>("2024-03-05T14:07:09.123456789Z"), nanos);
  EXPECT_EQ(formatIsoUtc(time_point_cast<milliseconds>(nanos)), "2024-03-05T14:07:09.123Z");
  // The fraction is cut off, not rounded: 09.9 seconds becomes 09.
  EXPECT_EQ(parseIsoUtcAs<seconds>("2024-03-05T14:07:09.9Z"), sys_seconds(1709647629s));
  // Nanosecond time points end in 2262; later years do not fit.
  EXPECT_EQ(parseIsoUtcAs<nanoseconds>("2300-01-01T00:00:00Z"), std::nullopt);
  // The same text fits when the time point counts whole seconds.
  EXPECT_TRUE(parseIsoUtcAs<seconds>("2300-01-01T00:00:00Z"));
}

}  // namespace
}  // namespace engine
