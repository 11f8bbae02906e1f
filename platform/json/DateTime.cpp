/*
 * Converts between ISO 8601 text and system-clock time points. The small readers share one cursor,
 * pos, which moves past what they accept; parseDateTime calls them from left to right and gives up
 * at the first mismatch. zoneOffset comes last and also insists that the text ends there.
 * Formatting splits a time into a whole day and a time of day, and writes UTC.
 */
#include "platform/json/DateTime.h"

#include <cstdint>
#include <cstdio>
#include <limits>

namespace platform::json {

namespace {

using namespace std::chrono;

// Reads exactly `count` digits at `pos`.
bool digits(std::string_view text, std::size_t& pos, std::size_t count, int& out) {
  if (pos + count > text.size()) return false;
  int value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const char c = text[pos + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  // Reached only when every digit was read, so a failed call leaves pos and out as they were.
  pos += count;
  out = value;
  return true;
}

bool take(std::string_view text, std::size_t& pos, char c) {
  if (pos < text.size() && text[pos] == c) {
    ++pos;
    return true;
  }
  return false;
}

// The zone designator at `pos` as an offset east of UTC, in minutes.
bool zoneOffset(std::string_view text, std::size_t& pos, int& minutes) {
  minutes = 0;
  if (pos == text.size()) return true;
  if (text[pos] == 'Z' || text[pos] == 'z') return ++pos == text.size();
  const char sign = text[pos];
  if (sign != '+' && sign != '-') return false;
  ++pos;
  int hours = 0;
  int mins = 0;
  if (!digits(text, pos, 2, hours) || hours > 23) return false;
  if (pos < text.size()) {
    // The colon is optional: '+03:30' and '+0330' both give 210 minutes, and '+03' alone gives
    // 180.
    take(text, pos, ':');
    if (!digits(text, pos, 2, mins) || mins > 59) return false;
  }
  minutes = (hours * 60 + mins) * (sign == '-' ? -1 : 1);
  return pos == text.size();
}

}  // namespace

std::optional<TimePoint> parseDateTime(std::string_view text) {
  std::size_t pos = 0;
  int y = 0, mo = 0, d = 0;
  if (!digits(text, pos, 4, y) || !take(text, pos, '-') || !digits(text, pos, 2, mo) || !take(text, pos, '-') ||
      !digits(text, pos, 2, d)) {
    return std::nullopt;
  }
  const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  // The reader takes any two digits; ok() is what refuses month 13 or 30 February.
  if (!date.ok()) return std::nullopt;

  int h = 0, mi = 0, s = 0;
  std::int64_t nanos = 0;
  int offsetMinutes = 0;
  if (pos < text.size()) {
    if (!take(text, pos, 'T') && !take(text, pos, 't') && !take(text, pos, ' ')) return std::nullopt;
    if (!digits(text, pos, 2, h) || h > 23 || !take(text, pos, ':') || !digits(text, pos, 2, mi) || mi > 59) {
      return std::nullopt;
    }
    if (take(text, pos, ':')) {
      if (!digits(text, pos, 2, s) || s > 59) return std::nullopt;
      if (take(text, pos, '.') || take(text, pos, ',')) {
        // The first digit is worth 100,000,000 ns, so '.25' adds 200,000,000 and 50,000,000. After
        // nine digits scale is 0 and further digits add nothing.
        std::int64_t scale = 100'000'000;
        const std::size_t first = pos;
        for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
          nanos += (text[pos] - '0') * scale;
          scale /= 10;
        }
        if (pos == first) return std::nullopt;
      }
    }
    if (!zoneOffset(text, pos, offsetMinutes)) return std::nullopt;
  }

  // Whole seconds since the epoch, checked against what the clock can hold
  // before the conversion to its (nanosecond) ticks.
  const std::int64_t daysSinceEpoch = sys_days{date}.time_since_epoch().count();
  // Local time minus the offset is UTC: 01:30 at +02:00 is 5,400 - 7,200 = -1,800 seconds, which
  // is 23:30 the day before.
  const std::int64_t seconds = daysSinceEpoch * 86'400 + h * 3'600 + mi * 60 + s - offsetMinutes * 60;
  // One second is held back because nanos, added after the check, can come close to a full second.
  constexpr std::int64_t limit = duration_cast<std::chrono::seconds>(TimePoint::duration::max()).count() - 1;
  if (seconds > limit || seconds < -limit) return std::nullopt;
  return TimePoint{duration_cast<TimePoint::duration>(std::chrono::seconds{seconds} + std::chrono::nanoseconds{nanos})};
}

std::string formatDateTime(TimePoint time) {
  // floor rounds towards the past, where a plain cast rounds towards zero, so a time before 1970
  // still gets a time of day that is not negative.
  const auto day = floor<days>(time);
  const year_month_day date{day};
  const hh_mm_ss clock{floor<nanoseconds>(time - day)};
  char text[48];
  int length = std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02lld", static_cast<int>(date.year()),
                             static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                             static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                             static_cast<long long>(clock.seconds().count()));
  long long fraction = clock.subseconds().count();
  if (fraction != 0) {
    int width = 9;
    // 123,000,000 ns loses six zeros and prints as .123; 5,000,000 becomes 5 with width 3, which
    // the zero padding prints as .005.
    while (fraction % 10 == 0) {
      fraction /= 10;
      --width;
    }
    length += std::snprintf(text + length, sizeof text - length, ".%0*lld", width, fraction);
  }
  std::string result(text, length);
  result += 'Z';
  return result;
}

}  // namespace platform::json
