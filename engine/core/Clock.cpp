/*
 * Converts between UTC and local time through the clock's zone, and supplies one clock that reads
 * the device and one moved by hand. Both conversions treat a null zone as UTC, so a failed lookup
 * in findTimeZone() costs the offset but not the call. Zones are pointers into the date library's
 * database, which the clocks hold without owning.
 */
#include "engine/core/Clock.h"

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace engine {

date::local_time<std::chrono::system_clock::duration> Clock::localNow() const { return toLocal(utcNow()); }

date::local_time<std::chrono::system_clock::duration> Clock::toLocal(UtcTime t) const {
  const date::time_zone* zone = timeZone();
  if (zone == nullptr) return date::local_time<std::chrono::system_clock::duration>{t.time_since_epoch()};
  return zone->to_local(t);
}

// Not always the inverse of toLocal(): when clocks go back an hour, 01:30 can happen twice, and
// the second one comes back as the first, an hour earlier.
UtcTime Clock::fromLocal(date::local_time<std::chrono::system_clock::duration> t) const {
  const date::time_zone* zone = timeZone();
  if (zone == nullptr) return UtcTime{t.time_since_epoch()};
  // Ambiguous or skipped local times (daylight-saving changes) resolve to the earliest.
  return zone->to_sys(t, date::choose::earliest);
}

const date::time_zone* findTimeZone(const std::string& name) {
  try {
    return date::locate_zone(name);
  } catch (const std::exception& e) {
    Log::warning("unknown time zone '{}': {}", name, e.what());
    return nullptr;
  }
}

namespace {
// The device's zone: the TZ variable when it names a zone (as the C library
// reads it, with or without a leading ':'), else the system's setting.
const date::time_zone* systemZone() {
  if (const char* variable = std::getenv("TZ"); variable && *variable) {
    const std::string name = variable[0] == ':' ? variable + 1 : variable;
    // A value such as ":Asia/Tehran" has lost its colon by now; one starting with '/' is a file
    // path, not a zone name, and falls through to the system setting.
    if (!name.empty() && name[0] != '/') {
      if (const date::time_zone* zone = findTimeZone(name)) return zone;
    }
  }
  try {
    return date::current_zone();
  } catch (const std::exception&) {
    return findTimeZone("UTC");
  }
}
}  // namespace

SystemClock::SystemClock() : zone_(systemZone()) {}

double SystemClock::monotonicSeconds() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

UtcTime SystemClock::utcNow() const { return std::chrono::system_clock::now(); }

ManualClock::ManualClock(UtcTime start) : utc_(start), zone_(findTimeZone("UTC")) {}

UtcTime ManualClock::defaultStart() {
  return date::sys_days{date::year{2024} / 1 / 1};
}

void ManualClock::advance(double seconds) {
  // Zero and negative steps are ignored, which keeps monotonic_ from going back.
  if (seconds <= 0) return;
  monotonic_ += seconds;
  utc_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
}

bool ManualClock::setTimeZone(const std::string& name) {
  const date::time_zone* zone = findTimeZone(name);
  if (zone == nullptr) return false;
  zone_ = zone;
  return true;
}

}  // namespace engine
