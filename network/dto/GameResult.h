/*
 * Holds a finished match as records whose jsonMembers tables tie fields to JSON keys. GameResult
 * groups the players into losers and winners, with separate lists for knock-out players. Both
 * player records extend UserForReward's table with old and new values from around the match, and
 * name RewardConverter for their rewards.
 */
#pragma once
// The end of a match ("EndGame" push, game_has_ended, end_game).

#include <string>
#include <vector>

#include "json/Enum.h"
#include "json/Record.h"
#include "network/content/RewardList.h"
#include "network/converters/RewardConverter.h"
#include "network/dto/GameMode.h"
#include "network/dto/Users.h"
#include "tournaments/UserTournament.h"

// How a finished match went for the player (stored by number).
enum class GameResultEnum { Win = 0, Lose = 1, Equal = 2 };
// A member added to the enumeration has to be listed here as well. Existing numbers must stay as
// they are, because stored results hold them.
TW_JSON_ENUM(GameResultEnum, Win, Lose, Equal)

struct GameResultUser : UserForReward {
  int oldScore = 0;
  int newScore = 0;
  RewardList earnedRewards;
  // Set by the client only (Winner(), Looser()); never read from the wire.
  bool IsWinner = false;
  int health = 0;

  // Negative when the score fell: from 120 to 105 gives -15.
  int DifferenceRank() const { return newScore - oldScore; }
  // Marks this object itself and returns a reference to it, not a copy, so the call can stand
  // inside a larger expression.
  GameResultUser& Winner() {
    IsWinner = true;
    return *this;
  }
  GameResultUser& Looser() {
    IsWinner = false;
    return *this;
  }

  // The converter is named at the member, so earnedRewards does not depend on the reader's
  // settings.
  static constexpr auto jsonMembers = json::extend<UserForReward>(
      json::member("oldScore", &GameResultUser::oldScore), json::member("newScore", &GameResultUser::newScore),
      json::member("earnedRewards", &GameResultUser::earnedRewards, json::convertWith<RewardConverter>),
      json::member("health", &GameResultUser::health));
};

// Carries win streaks, turn totals and the tournament entry where GameResultUser has scores and
// health.
struct KnockOutGameResultUser : UserForReward {
  int oldWinStreak = 0;
  int newWinStreak = 0;
  int oldTotalPlayedTurns = 0;
  int newTotalPlayedTurns = 0;
  UserTournament userTournament;
  RewardList EarnedRewards;

  // The reward key here is "EarnedRewards" with a capital, while GameResultUser uses
  // "earnedRewards".
  static constexpr auto jsonMembers = json::extend<UserForReward>(
      json::member("oldWinStreak", &KnockOutGameResultUser::oldWinStreak),
      json::member("newWinStreak", &KnockOutGameResultUser::newWinStreak),
      json::member("oldTotalPlayedTurns", &KnockOutGameResultUser::oldTotalPlayedTurns),
      json::member("newTotalPlayedTurns", &KnockOutGameResultUser::newTotalPlayedTurns),
      json::member("userTournament", &KnockOutGameResultUser::userTournament),
      json::member("EarnedRewards", &KnockOutGameResultUser::EarnedRewards, json::convertWith<RewardConverter>));
};

struct GameResult {
  std::string gameId;
  // Two losers make a draw.
  std::vector<GameResultUser> losers;
  std::vector<GameResultUser> winners;
  std::vector<KnockOutGameResultUser> knockOutLosers;
  std::vector<KnockOutGameResultUser> KnockOutWinners;
  // The hidden word.
  CharList mainWord;
  // Starts at a declared mode, since zero-initialising would give a value that GameMode does not
  // have.
  GameMode gameMode = GameMode::PVP_TURN_BASE;

  // Keys repeat the spelling of the fields, including the capital in "KnockOutWinners" beside
  // "knockOutLosers"; renaming a field for style must not change its key.
  static constexpr auto jsonMembers = json::members(
      json::member("gameId", &GameResult::gameId), json::member("losers", &GameResult::losers),
      json::member("winners", &GameResult::winners), json::member("knockOutLosers", &GameResult::knockOutLosers),
      json::member("KnockOutWinners", &GameResult::KnockOutWinners), json::member("mainWord", &GameResult::mainWord),
      json::member("gameMode", &GameResult::gameMode));
};
