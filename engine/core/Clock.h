#pragma once
// The sources of time the engine reads: a monotonic clock for frames and
// waits, the UTC wall clock, and the local time zone. Tests use ManualClock
// so that time moves only when they say.

#include <date/tz.h>

#include <chrono>
#include <string>

namespace engine {

using UtcTime = std::chrono::system_clock::time_point;

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds on a monotonic clock; only differences are meaningful.
  virtual double monotonicSeconds() const = 0;
  virtual UtcTime utcNow() const = 0;
  virtual const date::time_zone* timeZone() const = 0;

  // The local wall-clock time of `utcNow()` in `timeZone()`.
  date::local_time<std::chrono::system_clock::duration> localNow() const;
  date::local_time<std::chrono::system_clock::duration> toLocal(UtcTime t) const;
  UtcTime fromLocal(date::local_time<std::chrono::system_clock::duration> t) const;
};

// Looks a zone up by IANA name ("Asia/Tehran"); nullptr when it is unknown.
const date::time_zone* findTimeZone(const std::string& name);

class SystemClock final : public Clock {
 public:
  SystemClock();
  double monotonicSeconds() const override;
  UtcTime utcNow() const override;
  const date::time_zone* timeZone() const override { return zone_; }
  void setTimeZone(const date::time_zone* zone) { zone_ = zone; }

 private:
  const date::time_zone* zone_;
};

class ManualClock final : public Clock {
 public:
  // Starts at the given UTC time (default 2024-01-01T00:00:00Z), zone UTC.
  explicit ManualClock(UtcTime start = defaultStart());
  static UtcTime defaultStart();

  double monotonicSeconds() const override { return monotonic_; }
  UtcTime utcNow() const override { return utc_; }
  const date::time_zone* timeZone() const override { return zone_; }

  // Moves both the monotonic and the wall clock forward.
  void advance(double seconds);
  // Moves only the wall clock (the user changed the device time).
  void setUtc(UtcTime t) { utc_ = t; }
  // Returns false (and keeps the zone) when the name is unknown.
  bool setTimeZone(const std::string& name);

 private:
  double monotonic_ = 0;
  UtcTime utc_;
  const date::time_zone* zone_;
};

}  // namespace engine
