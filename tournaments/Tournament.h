#pragma once
// A tournament record: each value of the active-tournament reply, keyed
// there by its game mode's number.

#include "json/Record.h"
#include "network/content/RewardList.h"
#include "network/converters/RewardConverter.h"
#include "network/dto/GameMode.h"

struct Tournament {
  int TournamentId = 0;
  ::GameMode GameMode = ::GameMode::PVP_TURN_BASE;
  RewardList TopUsersRewards;

  static constexpr auto jsonMembers =
      json::members(json::member("tournamentId", &Tournament::TournamentId),
                    json::member("gameMode", &Tournament::GameMode),
                    json::member("topUsersRewards", &Tournament::TopUsersRewards, json::convertWith<RewardConverter>));
};
