#pragma once
// The player's tournament record: results of the last finished tournaments,
// entries in running ones and the knockout-cup state (camelCase JSON). It
// travels as "userTournament" in several replies and is kept as preference
// text by the player state, so its wire names are a stored format too.

#include <optional>
#include <string>
#include <vector>

#include "json/Converter.h"
#include "json/Record.h"
#include "network/content/RewardList.h"
#include "network/converters/RewardConverter.h"
#include "network/dto/GameMode.h"
#include "tournaments/LeagueScoreArena.h"

enum class KnockoutTicketType { Silver = 0, Gold = 1, Emergency = 2 };
TW_JSON_ENUM(KnockoutTicketType, Silver, Gold, Emergency)

// The counters of one knockout run.
struct KnockoutCupMatchStats {
  int WinStreak = 0;
  int TotalPlayedTurns = 0;

  friend bool operator==(const KnockoutCupMatchStats&, const KnockoutCupMatchStats&) = default;

  static constexpr auto jsonMembers = json::members(json::member("winStreak", &KnockoutCupMatchStats::WinStreak),
                                                    json::member("totalPlayedTurns", &KnockoutCupMatchStats::TotalPlayedTurns));
};

// A knockout record's game mode is always the knockout cup's: whatever the
// wire or a stored copy holds, it reads as PVP_TURN_BASE_KNOCKOUT_CUP.
class KnockoutGameModeConverter final : public json::ConverterFor<::GameMode> {
 public:
  void read(const json::Tree&, ::GameMode& value, const json::Reader&) const override {
    value = ::GameMode::PVP_TURN_BASE_KNOCKOUT_CUP;
  }
  void write(const ::GameMode& value, json::Tree& out, const json::Writer&) const override {
    out = static_cast<int>(value);
  }
};

struct UserKnockoutCupData {
  int TournamentId = 0;
  int Score = 0;
  // -1 when the player is not ranked.
  int Rank = 0;
  ::GameMode GameMode = ::GameMode::PVP_TURN_BASE_KNOCKOUT_CUP;
  bool HasActiveTicket = false;
  std::optional<KnockoutTicketType> ActiveTicketType;
  int Losses = 0;
  int MaxLossTolerance = 0;
  int TicketPurchaseNumber = 0;
  std::optional<KnockoutCupMatchStats> HighestKnockoutMatchStats;
  std::optional<KnockoutCupMatchStats> CurrentKnockoutMatchStats;

  static constexpr auto jsonMembers = json::members(
      json::member("tournamentId", &UserKnockoutCupData::TournamentId),
      json::member("score", &UserKnockoutCupData::Score), json::member("rank", &UserKnockoutCupData::Rank),
      json::member("gameMode", &UserKnockoutCupData::GameMode, json::convertWith<KnockoutGameModeConverter>),
      json::member("hasActiveTicket", &UserKnockoutCupData::HasActiveTicket),
      json::member("activeTicketType", &UserKnockoutCupData::ActiveTicketType),
      json::member("losses", &UserKnockoutCupData::Losses),
      json::member("maxLossTolerance", &UserKnockoutCupData::MaxLossTolerance),
      json::member("ticketPurchaseNumber", &UserKnockoutCupData::TicketPurchaseNumber),
      json::member("highestKnockoutMatchStats", &UserKnockoutCupData::HighestKnockoutMatchStats),
      json::member("currentKnockoutMatchStats", &UserKnockoutCupData::CurrentKnockoutMatchStats));
};

// The player's result in one finished tournament.
struct UserPrevTournamentData {
  int TournamentId = 0;
  std::optional<int> Score;
  std::optional<::League> League;
  RewardList EarnedRewards;
  ::GameMode GameMode = ::GameMode::PVP_TURN_BASE;
  std::optional<UserKnockoutCupData> KnockoutTournament;

  static constexpr auto jsonMembers = json::members(
      json::member("tournamentId", &UserPrevTournamentData::TournamentId),
      json::member("score", &UserPrevTournamentData::Score), json::member("league", &UserPrevTournamentData::League),
      json::member("earnedRewards", &UserPrevTournamentData::EarnedRewards, json::convertWith<RewardConverter>),
      json::member("gameMode", &UserPrevTournamentData::GameMode),
      json::member("knockoutTournament", &UserPrevTournamentData::KnockoutTournament));
};

// The player's entry in one running tournament.
struct UserActiveTournamentData {
  int TournamentId = 0;
  int Score = 0;
  std::optional<::League> League;
  int Rank = 0;
  ::GameMode GameMode = ::GameMode::PVP_TURN_BASE;

  static constexpr auto jsonMembers = json::members(
      json::member("tournamentId", &UserActiveTournamentData::TournamentId),
      json::member("score", &UserActiveTournamentData::Score),
      json::member("league", &UserActiveTournamentData::League), json::member("rank", &UserActiveTournamentData::Rank),
      json::member("gameMode", &UserActiveTournamentData::GameMode));
};

struct UserTournament {
  std::string UserId;
  std::optional<std::vector<UserPrevTournamentData>> PrevTournament;
  std::optional<std::vector<UserActiveTournamentData>> ActiveTournament;
  std::optional<UserKnockoutCupData> KnockoutTournament;

  static constexpr auto jsonMembers = json::members(
      json::member("userId", &UserTournament::UserId), json::member("prevTournament", &UserTournament::PrevTournament),
      json::member("activeTournament", &UserTournament::ActiveTournament),
      json::member("knockoutTournament", &UserTournament::KnockoutTournament));
};
