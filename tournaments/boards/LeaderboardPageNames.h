#pragma once
// The templates of the pages the leaderboards page opens: the live boards
// of each kind and the results of the last finished tournaments.

namespace LeaderboardPageNames {

inline constexpr const char* LeagueBoard = "LeaderBoardDetailPanel";
inline constexpr const char* TopUserBoard = "TopUserLeaderBoardDetailPanel";
inline constexpr const char* DifficultyFreeBoard = "PVPDifficultyLeaderBoardDetailPanel";
inline constexpr const char* KnockoutBoard = "KnockoutLeaderBoardDetailPanel";
inline constexpr const char* FinishedResults = "LeaderboardFinishedPanel";
inline constexpr const char* FinishedKnockoutResults = "KnockoutLeaderboardFinishedPanel";
inline constexpr const char* FinishedDifficultyFreeResults = "PVPDifficultyLeaderboardFinishedPanel";

}  // namespace LeaderboardPageNames
