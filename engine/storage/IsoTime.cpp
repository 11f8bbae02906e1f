#include "engine/storage/IsoTime.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr std::int64_t kSecondsPerDay = 86400;

constexpr std::int64_t daysSinceEpoch(int y, unsigned m, unsigned d) {
  return sys_days(year_month_day(std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)))
      .time_since_epoch()
      .count();
}

constexpr std::int64_t kFirstDay = daysSinceEpoch(0, 1, 1);
constexpr std::int64_t kLastDay = daysSinceEpoch(9999, 12, 31);

// Reads exactly `count` decimal digits at `at`.
std::optional<unsigned> digits(std::string_view text, std::size_t at, std::size_t count) {
  if (at + count > text.size()) return std::nullopt;
  unsigned value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(text[i] - '0');
  }
  return value;
}

bool charAt(std::string_view text, std::size_t at, char expected) { return at < text.size() && text[at] == expected; }

}  // namespace

std::optional<std::string> formatIsoUtc(UtcInstant instant, int fractionDigits) {
  std::int64_t day = instant.seconds / kSecondsPerDay;
  std::int64_t secondOfDay = instant.seconds % kSecondsPerDay;
  if (secondOfDay < 0) {
    secondOfDay += kSecondsPerDay;
    --day;
  }
  if (day < kFirstDay || day > kLastDay || instant.nanoseconds > 999'999'999u) return std::nullopt;
  year_month_day date{sys_days(std::chrono::days(day))};
  std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                                 static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                                 secondOfDay / 3600, secondOfDay / 60 % 60, secondOfDay % 60);
  if (fractionDigits > 0) {
    std::string fraction = fmt::format("{:09}", instant.nanoseconds);
    text += '.';
    text += fraction.substr(0, static_cast<std::size_t>(std::min(fractionDigits, 9)));
  }
  text += 'Z';
  return text;
}

std::optional<UtcInstant> parseIsoUtc(std::string_view text) {
  auto year = digits(text, 0, 4);
  auto month = digits(text, 5, 2);
  auto day = digits(text, 8, 2);
  auto hour = digits(text, 11, 2);
  auto minute = digits(text, 14, 2);
  auto second = digits(text, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second || !charAt(text, 4, '-') || !charAt(text, 7, '-') ||
      !charAt(text, 10, 'T') || !charAt(text, 13, ':') || !charAt(text, 16, ':')) {
    return std::nullopt;
  }
  year_month_day date{std::chrono::year(static_cast<int>(*year)), std::chrono::month(*month),
                      std::chrono::day(*day)};
  if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;

  std::size_t at = 19;
  std::uint32_t nanoseconds = 0;
  if (charAt(text, at, '.')) {
    std::size_t first = ++at;
    std::uint32_t scale = 100'000'000;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
      if (at - first >= 9) return std::nullopt;
      nanoseconds += static_cast<std::uint32_t>(text[at] - '0') * scale;
      scale /= 10;
      ++at;
    }
    if (at == first) return std::nullopt;
  }
  if (at + 1 != text.size() || text[at] != 'Z') return std::nullopt;

  std::int64_t days = sys_days(date).time_since_epoch().count();
  return UtcInstant{days * kSecondsPerDay + *hour * 3600 + *minute * 60 + *second, nanoseconds};
}

}  // namespace engine
