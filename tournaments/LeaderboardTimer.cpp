/*
 * Turns an end date into a label of whole days and hours and shows or hides the text object
 * accordingly. The text is computed once per call, so the caller must call again to keep it
 * current.
 */
#include "tournaments/LeaderboardTimer.h"

#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

// Both parts are rounded down and minutes are dropped. For 100000 seconds, days is 1, the
// remaining 13600 seconds give 3 hours, and the text names both; 3599 seconds give no text.
std::optional<std::string> LeaderboardTimer::RemainderText(double seconds) {
  const auto days = static_cast<long long>(std::floor(seconds / 86400));
  const auto hours = static_cast<long long>(std::floor((seconds - static_cast<double>(days) * 86400) / 3600));
  // Hidden only when neither a day nor an hour is left: two days and no
  // hours still show.
  if (days <= 0 && hours <= 0) return std::nullopt;
  std::string text;
  if (days > 0) text = fmt::format("{} روز", days);
  if (days > 0 && hours > 0) text += " و ";
  if (hours > 0) text += fmt::format("{} ساعت", hours);
  return text + " تا پایان";
}

void LeaderboardTimer::SetupRemainderText(engine::UtcTime endDate) {
  if (!timerText) return;
  const double seconds =
      std::chrono::duration<double>(endDate - engine::Engine::current().clock().utcNow()).count();
  const auto text = RemainderText(seconds);
  timerText->gameObject().setActive(text.has_value());
  if (text) timerText->setText(*text);
}
