/*
 * Reads a league table from JSON and finds the league whose range holds a value. Score and rank
 * lookups share the same search.
 */
#include "tournaments/LeagueScoreArena.h"

#include "engine/core/Log.h"
#include "json/Json.h"

namespace {
// The wire form of a range; FromJson copies it field by field into the public Range.
struct RangeRecord {
  long long from = 0;
  long long to = 0;
  static constexpr auto jsonMembers =
      json::members(json::member("from", &RangeRecord::from), json::member("to", &RangeRecord::to));
};
}  // namespace

std::optional<LeagueScoreArena> LeagueScoreArena::FromJson(std::string_view text) {
  json::Result<std::map<League, RangeRecord>> read = json::read<std::map<League, RangeRecord>>(text);
  if (!read) {
    engine::Log::error("League table not read: {}", read.error().describe());
    return std::nullopt;
  }
  LeagueScoreArena arena;
  for (const auto& [league, range] : *read) arena.ranges_[league] = Range{range.from, range.to};
  return arena;
}

std::optional<League> LeagueScoreArena::find(long long value) const {
  for (const auto& [league, range] : ranges_) {
    // Because the end is exclusive, adjoining ranges do not clash: with 0 to 100 and 100 to 200,
    // the value 100 belongs to the second. A range whose ends are equal holds nothing.
    if (value >= range.from && value < range.to) return league;
  }
  return std::nullopt;
}
