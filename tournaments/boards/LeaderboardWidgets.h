#pragma once
// The widgets the leaderboard pages put around their lists, as both pages
// build them on the 1080-wide layout: the row of league tabs, the prize
// banner of a league, the prize pillars of the top places and the player
// pillars of a finished tournament's podium.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "tournaments/boards/LeaderboardTabs.h"
#include "tournaments/boards/PlayerPillarHandler.h"
#include "tournaments/boards/PrizeBanner.h"
#include "tournaments/boards/TournamentPrizePillar.h"

namespace LeaderboardWidgets {

// Five tabs, WOOD on the right to PLATINUM on the left, 960x110; the
// platinum-view marker is the caller's.
LeaderboardDetailTabController& BuildTabs(engine::GameObject& parent, engine::Vec2 centre);
// A 960x150 banner: the league's ribbon, its cup and the first prize.
PrizeBanner& BuildPrizeBanner(engine::GameObject& parent, engine::Vec2 centre);
// A 300x200 pillar: the prize picture, its name and its counter, or a coin
// amount.
TournamentPrizePillarHandler& BuildPrizePillar(engine::GameObject& parent, const std::string& name,
                                               engine::Vec2 centre);
// The knockout cup's two figures side by side, each under its caption:
// rounds played on the right, the win streak on the left.
KnockoutCupUserDetails& BuildKnockoutFigures(engine::GameObject& parent, const char* name, engine::Vec2 centre,
                                             engine::Vec2 size);
// A 300-wide player pillar of `height`: the avatar, the name and the score
// or the knockout figures.
PlayerPillarHandler& BuildPlayerPillar(engine::GameObject& parent, const std::string& name, engine::Vec2 centre,
                                       float height);

}  // namespace LeaderboardWidgets
