#pragma once
// A tournament record: each value of the active-tournament reply, keyed
// there by its game mode's number.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "json/DateTime.h"
#include "json/Record.h"
#include "json/SharedConverter.h"
#include "json/Tree.h"
#include "network/content/RewardList.h"
#include "network/converters/RewardConverter.h"
#include "network/dto/GameMode.h"
#include "network/dto/Users.h"
#include "shop/Price.h"
#include "tournaments/UserTournament.h"

// One entry of a tournament's top-user lists: the player and the player's
// tournament record, as the server pairs them ("Item1", "Item2").
struct TournamentTopUser {
  User Item1;
  UserTournament Item2;

  static constexpr auto jsonMembers =
      json::members(json::member("Item1", &TournamentTopUser::Item1), json::member("Item2", &TournamentTopUser::Item2));
};

struct Tournament {
  // Carried, not interpreted.
  int Duration = 0;
  ::GameMode GameMode = ::GameMode::PVP_TURN_BASE;
  // Carried, not interpreted.
  int InitialScore = 0;
  // Carried, not interpreted.
  std::shared_ptr<Modules::Shop::Models::Price> EntranceFee;
  // Carried, not interpreted; absent reads as empty.
  std::vector<std::vector<TournamentTopUser>> TopUsers;
  // League prizes as sent: League member name -> [{"Type", "Value"}, ...];
  // decoded by GetRewards.
  json::Tree Rewards;
  int TournamentId = 0;
  // Carried, not interpreted.
  int SeasonNumber = 0;
  std::string Name;
  // Carried, not interpreted.
  std::string Description;
  json::TimePoint StartDate{};
  // The prizes of the top places, first place first.
  RewardList TopUsersRewards;
  // UTC; countdowns and end-time checks use it.
  json::TimePoint EndDate{};

  // The league prizes decoded from Rewards, afresh on every call. Members
  // that are not League names are skipped, and so are elements this decoding
  // does not build (bundles, unknown types, a "Type" that is not a number,
  // a value that does not fit its type); a league with an empty array is
  // present with an empty list. Malformed Rewards give an empty table with
  // a logged warning.
  std::map<League, RewardList> GetRewards() const;

  // The reward of tournament type number `type` built from `value`: COIN,
  // KEY, CHEST, COSMETIC, POWERUP and PHYSICAL; none for BUNDLE, any other
  // number, or a value that does not fit the type (logged).
  static std::shared_ptr<IReward> CreateReward(int type, const json::Tree& value);

  static constexpr auto jsonMembers = json::members(
      json::member("duration", &Tournament::Duration), json::member("gameMode", &Tournament::GameMode),
      json::member("initialScore", &Tournament::InitialScore),
      json::member("entranceFee", &Tournament::EntranceFee,
                   json::convertWith<json::SharedConverter<Modules::Shop::Models::Price>>),
      json::member("topUsers", &Tournament::TopUsers), json::member("rewards", &Tournament::Rewards),
      json::member("tournamentId", &Tournament::TournamentId),
      json::member("seasonNumber", &Tournament::SeasonNumber), json::member("name", &Tournament::Name),
      json::member("description", &Tournament::Description), json::member("startDate", &Tournament::StartDate),
      json::member("topUsersRewards", &Tournament::TopUsersRewards, json::convertWith<RewardConverter>),
      json::member("endDate", &Tournament::EndDate));
};

// One row of a league board: a player's tournament record with the player's
// public data ("userTournamentData", "userData" on the wire).
struct LeagueStanding {
  UserTournament userTournamentData;
  UserForReward userData;

  static constexpr auto jsonMembers = json::members(json::member("userTournamentData", &LeagueStanding::userTournamentData),
                                                    json::member("userData", &LeagueStanding::userData));
};

// The data of one league page, assembled by the league detail page from the
// league reply.
struct UserActiveLeagueData {
  ::UserTournament UserTournament;
  std::vector<LeagueStanding> PlatinumLeagueDetails;
  std::optional<std::vector<LeagueStanding>> ActiveLeagueDetails;
  RewardList UserLeagueTournamentRewards;
  RewardList PlatinumLeagueTournamentRewards;
};
