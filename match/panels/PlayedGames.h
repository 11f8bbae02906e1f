#pragma once
// The local record of finished games for the statistics: game id -> result,
// in the order the games were recorded (the save file keeps the order), and
// the statistics events that each newly recorded game sends.

#include <string>
#include <utility>
#include <vector>

#include "network/dto/GameResult.h"

namespace Panels {

// An insertion-ordered map; the save file stores it as "map<string,int>"
// (pairs in order, the result by its number).
class PlayedGames {
 public:
  using key_type = std::string;
  using mapped_type = int;
  using value_type = std::pair<std::string, int>;

  void insert_or_assign(std::string gameId, int result);
  bool contains(const std::string& gameId) const;
  std::size_t size() const { return games_.size(); }
  auto begin() const { return games_.begin(); }
  auto end() const { return games_.end(); }
  // Games recorded with `result`, among the last `last` ones (all when 0).
  int count(GameResultEnum result, std::size_t last = 0) const;

 private:
  std::vector<value_type> games_;
};

struct StatisticEvent {
  std::string eventName;
  std::string parameterName;
  int value = 0;
  friend bool operator==(const StatisticEvent&, const StatisticEvent&) = default;
};

// The events that follow recording the n-th game (n = games.size()): the win
// and loss rates over all games, and every 20 games the counts and rates of
// the last 20.
std::vector<StatisticEvent> PlayedGamesEvents(const PlayedGames& games);

}  // namespace Panels
