#pragma once
// A tournament record: each value of the active-tournament reply, keyed
// there by its game mode's number.

#include <string>

#include "json/DateTime.h"
#include "json/Record.h"
#include "network/content/RewardList.h"
#include "network/converters/RewardConverter.h"
#include "network/dto/GameMode.h"

struct Tournament {
  int TournamentId = 0;
  ::GameMode GameMode = ::GameMode::PVP_TURN_BASE;
  std::string Name;
  json::TimePoint StartDate{};
  // UTC; countdowns and end-time checks use it.
  json::TimePoint EndDate{};
  RewardList TopUsersRewards;

  static constexpr auto jsonMembers =
      json::members(json::member("tournamentId", &Tournament::TournamentId),
                    json::member("gameMode", &Tournament::GameMode), json::member("name", &Tournament::Name),
                    json::member("startDate", &Tournament::StartDate), json::member("endDate", &Tournament::EndDate),
                    json::member("topUsersRewards", &Tournament::TopUsersRewards, json::convertWith<RewardConverter>));
};
