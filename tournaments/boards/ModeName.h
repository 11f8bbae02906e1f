#pragma once
// A game mode's name as the leaderboard screens write it: the string
// table's text, or the Persian name while no table is loaded.

#include <string>

#include "network/dto/GameMode.h"

std::string LeaderboardModeName(::GameMode mode);
