#pragma once
// Date-times as the server sends them: ISO 8601 text, UTC.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace platform::json {

using TimePoint = std::chrono::system_clock::time_point;

// Accepts "YYYY-MM-DD", optionally followed by 'T' (or a blank) and
// "hh:mm[:ss[.fraction]]", optionally followed by 'Z' or an offset
// "+hh:mm", "+hhmm" or "+hh" (or '-'). Text without a zone is UTC. Digits
// of the fraction beyond nanoseconds are dropped. Nothing for anything else,
// including dates the clock cannot hold (about 1678 to 2262).
std::optional<TimePoint> parseDateTime(std::string_view text);

// "YYYY-MM-DDThh:mm:ssZ" in UTC, with the fraction of a second after the
// seconds ("...:00.123Z") when there is one, trailing zeros cut.
std::string formatDateTime(TimePoint time);

}  // namespace platform::json
