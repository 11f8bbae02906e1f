#pragma once
// A league or top-user row as the leaderboard screens build it, 960x150 on
// the 1080-wide layout: from the right, the place, the avatar, the name and
// the score with its league cup, and the prize of the place. Also the page style with the place
// sprites every board uses.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "tournaments/boards/KnockoutCupLeaderboardPooledView.h"
#include "tournaments/boards/LeaderBoardDetailCardPooledView.h"

namespace LeaderboardRows {

inline constexpr float RowHeight = 150;

LeaderboardPageStyle DefaultStyle(bool platinumView);
LeaderBoardDetailCardPooledView& Build(engine::GameObject& parent, const char* name, const LeaderboardPageStyle& style,
                                      ::GameMode mode, engine::Vec2 centre);
// A difficulty-free row of the same size: the compact coin count over its
// score background in place of the score and cup.
PVPDifficultyLeaderBoardDetailCardPooledView& BuildDifficultyFree(engine::GameObject& parent, const char* name,
                                                                  const LeaderboardPageStyle& style,
                                                                  engine::Vec2 centre);
// A knockout-cup row of the same size: the place, the avatar, the name, the
// two cup figures and the prize of the place.
KnockoutCupLeaderboardPooledView& BuildKnockout(engine::GameObject& parent, const char* name,
                                                const LeaderboardPageStyle& style, engine::Vec2 centre);

}  // namespace LeaderboardRows
