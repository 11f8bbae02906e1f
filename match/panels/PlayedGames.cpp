/*
 * Keeps finished games in a vector searched linearly by id, and turns the record into statistics
 * events. Recording comes first, since the events are computed from the size and contents at the
 * time of the call. Order matters because the recent figures read the tail of the vector.
 */
#include "match/panels/PlayedGames.h"

#include <algorithm>

namespace Panels {

void PlayedGames::insert_or_assign(std::string gameId, int result) {
  auto it = std::find_if(games_.begin(), games_.end(), [&](const value_type& g) { return g.first == gameId; });
  if (it != games_.end()) {
    // A known id keeps its old place and the size does not grow, so a corrected result does not
    // count as recent.
    it->second = result;
  } else {
    games_.emplace_back(std::move(gameId), result);
  }
}

bool PlayedGames::contains(const std::string& gameId) const {
  return std::any_of(games_.begin(), games_.end(), [&](const value_type& g) { return g.first == gameId; });
}

int PlayedGames::count(GameResultEnum result, std::size_t last) const {
  // With 45 games and last = 20 counting starts at index 25; the size check keeps the unsigned
  // subtraction from wrapping.
  const std::size_t from = last == 0 || last >= games_.size() ? 0 : games_.size() - last;
  return static_cast<int>(std::count_if(games_.begin() + static_cast<std::ptrdiff_t>(from), games_.end(),
                                        [result](const value_type& g) { return g.second == static_cast<int>(result); }));
}

std::vector<StatisticEvent> PlayedGamesEvents(const PlayedGames& games) {
  const int n = static_cast<int>(games.size());
  if (n == 0) return {};
  std::vector<StatisticEvent> events{
      {"WinRate_Total", "Total", games.count(GameResultEnum::Win) * 100 / n},
      {"LoseRate_Total", "Total", games.count(GameResultEnum::Lose) * 100 / n},
  };
  if (n >= 20 && n % 20 == 0) {
    const int wins = games.count(GameResultEnum::Win, 20);
    const int losses = games.count(GameResultEnum::Lose, 20);
    events.push_back({"Wins_Last20Games", "Total", wins});
    events.push_back({"Draws_Last20Games", "Total", games.count(GameResultEnum::Equal, 20)});
    events.push_back({"Losses_Last20Games", "Total", losses});
    events.push_back({"WinRate_Last20Games", "Total", wins * 100 / 20});
    events.push_back({"LoseRate_Last20Games", "Total", losses * 100 / 20});
  }
  return events;
}

}  // namespace Panels
