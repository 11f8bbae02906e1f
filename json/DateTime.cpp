/*
 * Converts between ISO 8601 text and a UTC instant held as whole seconds since 1970 plus
 * nanoseconds. The parser moves one position through the text with small helpers, each taking its
 * piece or failing, then combines day count, time of day and zone offset. The formatter goes the
 * other way, splitting the seconds into a day and a time of day. The TimePoint functions are thin
 * layers over these two.
 */
#include "json/DateTime.h"

namespace json {

namespace {

using namespace std::chrono;

constexpr std::int64_t secondsPerDay = 86'400;
constexpr std::int64_t firstDay = sys_days{year{0} / January / 1}.time_since_epoch().count();
constexpr std::int64_t lastDay = sys_days{year{9999} / December / 31}.time_since_epoch().count();

// Reads exactly `count` digits at `pos`.
bool digits(std::string_view text, std::size_t& pos, std::size_t count, int& out) {
  if (pos + count > text.size()) return false;
  int value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const char c = text[pos + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  // Position and result change only after every digit has passed, so a failed call leaves both as
  // they were.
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

// The fraction digits at `pos` as nanoseconds: at least one digit; digits
// beyond the ninth are dropped, or refused when `strict`.
bool fraction(std::string_view text, std::size_t& pos, bool strict, std::uint32_t& nanos) {
  // The first digit is worth 100,000,000 ns and each later one a tenth of that, so "12" adds
  // 120,000,000. After nine digits the scale is 0 and further digits add nothing. The caller must
  // pass nanos as 0.
  std::uint32_t scale = 100'000'000;
  const std::size_t first = pos;
  for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
    if (pos - first == 9 && strict) return false;
    nanos += static_cast<std::uint32_t>(text[pos] - '0') * scale;
    scale /= 10;
  }
  return pos != first;
}

// The zone designator at `pos`, up to the end of the text, as an offset east
// of UTC in minutes. The strict form has only 'Z'.
bool zoneOffset(std::string_view text, std::size_t& pos, bool strict, int& minutes) {
  minutes = 0;
  if (strict) return take(text, pos, 'Z') && pos == text.size();
  if (pos == text.size()) return true;
  if (text[pos] == 'Z' || text[pos] == 'z') return ++pos == text.size();
  const char sign = text[pos];
  if (sign != '+' && sign != '-') return false;
  ++pos;
  int hours = 0;
  int mins = 0;
  if (!digits(text, pos, 2, hours) || hours > 23) return false;
  if (pos < text.size()) {
    // The colon is optional, but two digits must follow either way, so "+05:" is refused.
    take(text, pos, ':');
    if (!digits(text, pos, 2, mins) || mins > 59) return false;
  }
  // "-03:30" gives -(3 * 60 + 30) = -210.
  minutes = (hours * 60 + mins) * (sign == '-' ? -1 : 1);
  return pos == text.size();
}

// Writes `count` digits of `value`, zero-padded, at `out`.
char* put(char* out, long long value, int count) {
  for (int i = count - 1; i >= 0; --i, value /= 10) out[i] = static_cast<char>('0' + value % 10);
  return out + count;
}

}  // namespace

std::optional<UtcInstant> parseUtcInstant(std::string_view text, DateTimeForm form) {
  const bool strict = form == DateTimeForm::StrictUtc;
  std::size_t pos = 0;
  int y = 0, mo = 0, d = 0;
  if (!digits(text, pos, 4, y) || !take(text, pos, '-') || !digits(text, pos, 2, mo) || !take(text, pos, '-') ||
      !digits(text, pos, 2, d)) {
    return std::nullopt;
  }
  const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  // Refuses days the calendar lacks, such as 2023-02-29, before the date is turned into a day
  // count.
  if (!date.ok()) return std::nullopt;

  int h = 0, mi = 0, s = 0;
  std::uint32_t nanos = 0;
  int offsetMinutes = 0;
  // Lenient text may end after the date, which then means midnight UTC; the strict form goes on
  // and needs a time.
  if (strict || pos < text.size()) {
    const bool separated = take(text, pos, 'T') || (!strict && (take(text, pos, 't') || take(text, pos, ' ')));
    if (!separated) return std::nullopt;
    if (!digits(text, pos, 2, h) || h > 23 || !take(text, pos, ':') || !digits(text, pos, 2, mi) || mi > 59) {
      return std::nullopt;
    }
    if (take(text, pos, ':')) {
      if (!digits(text, pos, 2, s) || s > 59) return std::nullopt;
      if ((take(text, pos, '.') || (!strict && take(text, pos, ','))) && !fraction(text, pos, strict, nanos)) {
        return std::nullopt;
      }
    } else if (strict) {
      return std::nullopt;
    }
    if (!zoneOffset(text, pos, strict, offsetMinutes)) return std::nullopt;
  }

  const std::int64_t daysSinceEpoch = sys_days{date}.time_since_epoch().count();
  // A zone east of UTC is ahead of it, so its offset is subtracted: 2024-03-05T01:00+02:00 becomes
  // 23:00 UTC on 4 March.
  return UtcInstant{daysSinceEpoch * secondsPerDay + h * 3'600 + mi * 60 + s - offsetMinutes * 60, nanos};
}

std::optional<std::string> formatUtcInstant(UtcInstant instant, int fractionDigits) {
  std::int64_t dayNumber = instant.seconds / secondsPerDay;
  std::int64_t secondOfDay = instant.seconds % secondsPerDay;
  // Division truncates toward zero, so times before 1970 can leave a negative remainder: -1 gives
  // day 0, second -1, corrected here to day -1, second 86,399.
  if (secondOfDay < 0) {
    secondOfDay += secondsPerDay;
    --dayNumber;
  }
  if (dayNumber < firstDay || dayNumber > lastDay || instant.nanoseconds > 999'999'999u) return std::nullopt;
  const year_month_day date{sys_days{days{dayNumber}}};
  // "YYYY-MM-DDThh:mm:ss.fffffffffZ"
  char text[32];
  char* out = put(text, static_cast<int>(date.year()), 4);
  *out++ = '-';
  out = put(out, static_cast<unsigned>(date.month()), 2);
  *out++ = '-';
  out = put(out, static_cast<unsigned>(date.day()), 2);
  *out++ = 'T';
  out = put(out, secondOfDay / 3'600, 2);
  *out++ = ':';
  out = put(out, secondOfDay / 60 % 60, 2);
  *out++ = ':';
  out = put(out, secondOfDay % 60, 2);
  if (fractionDigits > 0) {
    // Nine digits at most, which makes the longest text 30 characters and keeps it within the
    // buffer.
    const int shown = fractionDigits < 9 ? fractionDigits : 9;
    *out++ = '.';
    char nanos[9];
    // All nine digits are written with leading zeros, then cut without rounding: 123,456,789 shown
    // with three digits is "123".
    put(nanos, instant.nanoseconds, 9);
    for (int i = 0; i < shown; ++i) *out++ = nanos[i];
  }
  *out++ = 'Z';
  return std::string(text, out);
}

std::optional<TimePoint> parseDateTime(std::string_view text) {
  const auto instant = parseUtcInstant(text, DateTimeForm::Lenient);
  if (!instant) return std::nullopt;
  return toSystemTime<TimePoint::duration>(*instant);
}

std::string formatDateTime(TimePoint time) {
  const UtcInstant instant = toUtcInstant(time);
  int digits = 0;
  if (instant.nanoseconds != 0) {
    digits = 9;
    // Each trailing zero removes one digit: 120,000,000 ends with two, giving ".12". The test for
    // zero above is needed because this loop would never end on 0.
    for (std::uint32_t rest = instant.nanoseconds; rest % 10 == 0; rest /= 10) --digits;
  }
  // Every TimePoint lies within the years the text can hold.
  return *formatUtcInstant(instant, digits);
}

}  // namespace json
