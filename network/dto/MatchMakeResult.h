#pragma once
// Both players of a match that was just made (the "GameCreated" push).

#include <vector>

#include "json/Record.h"
#include "network/dto/Users.h"
#include "tournaments/UserTournament.h"

struct MatchMakeResult {
  std::vector<UserForReward> users;
  std::vector<UserTournament> userTournaments;

  static constexpr auto jsonMembers = json::members(json::member("users", &MatchMakeResult::users),
                                                    json::member("userTournaments", &MatchMakeResult::userTournaments));
};
