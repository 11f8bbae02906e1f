#pragma once
// A reward as the leaderboard pages write it: "700 سکه", "2 کلید", the
// chest's or power-up's catalogue name, a physical prize's own text.

#include <optional>
#include <string>

#include "network/content/IReward.h"

// None (logged) for a kind the pages have no text for.
std::optional<std::string> LeaderboardRewardText(const IReward& reward);
