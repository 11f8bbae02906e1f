#pragma once
// The state of a running match ("GameCurrentStatus" / game_current_status).

#include <optional>
#include <string>
#include <vector>

#include "json/DateTime.h"
#include "json/Record.h"
#include "network/dto/GameMode.h"
#include "network/dto/Users.h"
#include "tournaments/LeagueScoreArena.h"

struct CurrentTurn {
  // The player whose turn it is; none once the match is over.
  std::optional<InGameUser> user;
  // At most 12 in a match.
  int turnNumber = 0;
  // UTC start of this turn; the turn timer counts from it.
  json::TimePoint startDate{};

  static constexpr auto jsonMembers =
      json::members(json::member("user", &CurrentTurn::user), json::member("turnNumber", &CurrentTurn::turnNumber),
                    json::member("startDate", &CurrentTurn::startDate));
};

struct GameStatus {
  std::string gameId;
  // Length of one turn in milliseconds.
  double turnTimer = 0;
  std::vector<InGameUser> users;
  // None when the reply holds no turn.
  std::optional<CurrentTurn> currentTurn;
  GameMode gameMode = GameMode::PVP_TURN_BASE;
  // Letters of the hidden word that the server has revealed.
  CharList exposedWord;
  json::TimePoint beginDate{};
  League league{};
  // Extra letters the keyboard shows as present.
  CharList hints;
  // Letters whose keys are enabled.
  CharList activeKeys;

  static constexpr auto jsonMembers = json::members(
      json::member("gameId", &GameStatus::gameId), json::member("turnTimer", &GameStatus::turnTimer),
      json::member("users", &GameStatus::users), json::member("currentTurn", &GameStatus::currentTurn),
      json::member("gameMode", &GameStatus::gameMode), json::member("exposedWord", &GameStatus::exposedWord),
      json::member("beginDate", &GameStatus::beginDate), json::member("league", &GameStatus::league),
      json::member("hints", &GameStatus::hints), json::member("activeKeys", &GameStatus::activeKeys));
};
