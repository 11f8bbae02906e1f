#pragma once
// UTC times as ISO 8601 text: "2024-03-05T14:07:09Z", with up to nine
// fractional digits of the second ("2024-03-05T14:07:09.123456789Z").
// Years 0000 to 9999 only; nothing else is written or accepted.

#include <chrono>
#include <cstdint>
#include <optional>
#include <ratio>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

struct UtcInstant {
  std::int64_t seconds = 0;     // since 1970-01-01T00:00:00Z
  std::uint32_t nanoseconds = 0;  // 0 to 999,999,999
};

// Empty when the year is outside 0000-9999. `fractionDigits` (0 to 9) is the
// fixed number of fractional digits written; 0 writes none.
std::optional<std::string> formatIsoUtc(UtcInstant instant, int fractionDigits);
// Empty when the text is not exactly of the form above.
std::optional<UtcInstant> parseIsoUtc(std::string_view text);

// A clock duration whose unit is a second or a decimal fraction of one.
template <typename D>
concept IsoTimeDuration = std::is_integral_v<typename D::rep> && D::period::num == 1 &&
                          std::ratio_less_equal_v<typename D::period, std::ratio<1>>;

// The fractional digits that a duration of type D can hold.
template <IsoTimeDuration D>
constexpr int isoFractionDigits() {
  int digits = 0;
  for (std::intmax_t den = D::period::den; den > 1 && digits < 9; den = (den + 9) / 10) ++digits;
  return digits;
}

template <IsoTimeDuration D>
std::optional<std::string> formatIsoUtc(std::chrono::time_point<std::chrono::system_clock, D> time) {
  auto seconds = std::chrono::floor<std::chrono::seconds>(time);
  auto fraction = std::chrono::duration_cast<std::chrono::nanoseconds>(time - seconds);
  return formatIsoUtc(UtcInstant{static_cast<std::int64_t>(seconds.time_since_epoch().count()),
                                 static_cast<std::uint32_t>(fraction.count())},
                      isoFractionDigits<D>());
}

// Empty when the text is not an ISO UTC time or the time does not fit D.
// Digits finer than D are dropped.
template <IsoTimeDuration D>
std::optional<std::chrono::time_point<std::chrono::system_clock, D>> parseIsoUtcAs(std::string_view text) {
  std::optional<UtcInstant> instant = parseIsoUtc(text);
  if (!instant) return std::nullopt;
  constexpr auto maxSeconds = std::chrono::duration_cast<std::chrono::seconds>(D::max()).count() - 1;
  constexpr auto minSeconds = std::chrono::duration_cast<std::chrono::seconds>(D::min()).count() + 1;
  if (instant->seconds > maxSeconds || instant->seconds < minSeconds) return std::nullopt;
  D since = std::chrono::duration_cast<D>(std::chrono::seconds(instant->seconds)) +
            std::chrono::duration_cast<D>(std::chrono::nanoseconds(instant->nanoseconds));
  return std::chrono::time_point<std::chrono::system_clock, D>(since);
}

}  // namespace engine
