#pragma once
// Date-times as ISO 8601 text, UTC. One parser serves two forms: the lenient
// one servers send, and the strict one this program writes to its own files.

#include <chrono>
#include <cstdint>
#include <optional>
#include <ratio>
#include <string>
#include <string_view>
#include <type_traits>

namespace json {

using TimePoint = std::chrono::system_clock::time_point;

// A UTC time of the years 0000 to 9999, which a TimePoint (about 1678 to
// 2262) cannot always hold.
struct UtcInstant {
  std::int64_t seconds = 0;       // since 1970-01-01T00:00:00Z
  std::uint32_t nanoseconds = 0;  // 0 to 999,999,999

  friend bool operator==(const UtcInstant&, const UtcInstant&) = default;
};

enum class DateTimeForm {
  // "YYYY-MM-DD", optionally followed by 'T' (or 't', or a blank) and
  // "hh:mm[:ss[.fraction]]" (or ',' before the fraction), optionally
  // followed by 'Z' (or 'z') or an offset "+hh:mm", "+hhmm" or "+hh" (or
  // '-'). Text without a zone is UTC. Digits of the fraction beyond
  // nanoseconds are dropped.
  Lenient,
  // Exactly "YYYY-MM-DDThh:mm:ssZ", with one to nine fraction digits after
  // the seconds or none ("2024-03-05T14:07:09.123456789Z").
  StrictUtc,
};

// Nothing for text not of the form, or for a date or time that does not exist.
std::optional<UtcInstant> parseUtcInstant(std::string_view text, DateTimeForm form);

// "YYYY-MM-DDThh:mm:ssZ" with exactly `fractionDigits` (0 to 9) fraction
// digits after the seconds; nothing when the year is outside 0000-9999.
std::optional<std::string> formatUtcInstant(UtcInstant instant, int fractionDigits);

// A clock duration whose unit is a second or a decimal fraction of one.
template <class D>
concept DecimalDuration = std::is_integral_v<typename D::rep> && D::period::num == 1 &&
                          std::ratio_less_equal_v<typename D::period, std::ratio<1>>;

template <DecimalDuration D>
using SystemTime = std::chrono::time_point<std::chrono::system_clock, D>;

// The fraction digits that a duration of type D can hold (at most nine).
template <DecimalDuration D>
constexpr int fractionDigits() {
  int digits = 0;
  for (std::intmax_t den = D::period::den; den > 1 && digits < 9; den = (den + 9) / 10) ++digits;
  return digits;
}

template <DecimalDuration D>
UtcInstant toUtcInstant(SystemTime<D> time) {
  const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
  const auto fraction = std::chrono::duration_cast<std::chrono::nanoseconds>(time - seconds);
  return UtcInstant{static_cast<std::int64_t>(seconds.time_since_epoch().count()),
                    static_cast<std::uint32_t>(fraction.count())};
}

// Nothing when the instant does not fit D; digits finer than D are dropped.
template <DecimalDuration D>
std::optional<SystemTime<D>> toSystemTime(UtcInstant instant) {
  constexpr auto maxSeconds = std::chrono::duration_cast<std::chrono::seconds>(D::max()).count() - 1;
  constexpr auto minSeconds = std::chrono::duration_cast<std::chrono::seconds>(D::min()).count() + 1;
  if (instant.seconds > maxSeconds || instant.seconds < minSeconds) return std::nullopt;
  return SystemTime<D>(std::chrono::duration_cast<D>(std::chrono::seconds(instant.seconds)) +
                       std::chrono::duration_cast<D>(std::chrono::nanoseconds(instant.nanoseconds)));
}

// A time point in the strict form, with as many fraction digits as D holds
// ("...:09Z" for seconds, "...:09.120Z" for milliseconds); nothing when the
// year is outside 0000-9999.
template <DecimalDuration D>
std::optional<std::string> formatStrictUtc(SystemTime<D> time) {
  return formatUtcInstant(toUtcInstant(time), fractionDigits<D>());
}

// Text of the strict form as a time point of precision D; nothing for other
// text or a time D cannot hold.
template <DecimalDuration D>
std::optional<SystemTime<D>> parseStrictUtc(std::string_view text) {
  const auto instant = parseUtcInstant(text, DateTimeForm::StrictUtc);
  if (!instant) return std::nullopt;
  return toSystemTime<D>(*instant);
}

// Server text (the lenient form) as a time point; nothing for anything else,
// including dates the clock cannot hold.
std::optional<TimePoint> parseDateTime(std::string_view text);

// "YYYY-MM-DDThh:mm:ssZ" in UTC, with the fraction of a second after the
// seconds ("...:00.123Z") when there is one, trailing zeros cut.
std::string formatDateTime(TimePoint time);

}  // namespace json
