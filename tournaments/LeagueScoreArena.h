#pragma once
// League tables sent by the server with the player's tournament record: for
// each league (by member name) the range {"from", "to"} of scores or ranks
// it covers, from inclusive, to exclusive.

#include "json/Enum.h"

#include <map>
#include <optional>
#include <string_view>

// NULL is a member name of the server's vocabulary; the C macro of that
// name is not used in this code.
#pragma push_macro("NULL")
#undef NULL
enum class League { NULL = 0, WOOD = 1, BRONZE = 2, SILVER = 3, GOLD = 4, PLATINUM = 5, KNOCKOUT = 6, DIFFICULTY_FREE = 7 };
TW_JSON_ENUM(League, NULL, WOOD, BRONZE, SILVER, GOLD, PLATINUM, KNOCKOUT, DIFFICULTY_FREE)
#pragma pop_macro("NULL")

class LeagueScoreArena {
 public:
  struct Range {
    long long from = 0;
    long long to = 0;
  };

  LeagueScoreArena() = default;
  // From the table's JSON text; nothing (logged) when it cannot be read.
  static std::optional<LeagueScoreArena> FromJson(std::string_view text);

  // The first league, in enumeration order, whose range holds the value;
  // none when no range does or the table is empty.
  std::optional<League> FindUserLeagueByScore(long long score) const { return find(score); }
  std::optional<League> FindUserLeagueByRank(long long rank) const { return find(rank); }

  const std::map<League, Range>& ranges() const { return ranges_; }

 private:
  std::optional<League> find(long long value) const;
  std::map<League, Range> ranges_;
};
