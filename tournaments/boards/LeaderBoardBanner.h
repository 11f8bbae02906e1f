#pragma once
// One tournament card of the leaderboards page: the season and mode names,
// the player's score (or knockout figures), a countdown to the end of a
// running tournament, an active or greyed-out look, and the tap that opens
// the matching board. The page feeds it; the banner decides what a tap opens
// and which bag entries it leaves for the opened page.
//
// A running tournament whose end comes while its banner is shown restarts
// the application, once, and never for an end that had passed before this
// process started.

#include <chrono>
#include <optional>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/RankHandler.h"
#include "network/dto/GameMode.h"
#include "tournaments/CountDownTimer.h"
#include "tournaments/KnockoutCupUserDetails.h"
#include "tournaments/boards/PVPDifficultyRankHandler.h"

class LeaderBoardBanner : public engine::Behaviour {
 public:
  // What a tap on the banner opens.
  enum class Tap {
    LiveLeague,
    LiveDifficultyFree,
    LiveTopUser,
    LiveKnockout,
    Previous,
    PreviousKnockout,
    PreviousDifficultyFree,
  };
  static constexpr float InactiveAlpha = 2.0f / 3.0f;

  engine::Ref<engine::ui::Text> gameModeText, season;
  engine::Ref<RankHandler> rankHandler;
  engine::Ref<KnockoutCupUserDetails> knockoutStatsHandler;
  engine::Ref<PVPDifficultyRankHandler> difficultyStatsHandler;
  engine::Ref<CountDownTimer> timer;
  engine::Ref<engine::ui::Button> button;
  engine::ui::Sprite activeBannerSprite, inactiveBannerSprite;
  engine::Ref<engine::GameObject> timerVisual;
  engine::Ref<engine::ui::Image> banner;
  bool isLive = false;
  ::GameMode gameMode = ::GameMode::PVP_TURN_BASE;
  Tap tap = Tap::LiveLeague;

  void SetState(bool isActive);
  // Without a finish time (the tournament is not known) a live banner shows
  // no countdown and never restarts the application.
  void SetData(int userScore, std::optional<engine::UtcTime> tournamentFinishTime, int tournamentId);
  // `knockoutStats`: (played turns, win streak).
  void SetData(std::pair<int, int> knockoutStats, std::optional<engine::UtcTime> tournamentFinishTime,
               int tournamentId);
  ::GameMode GetBannerGameMode() const { return gameMode; }

  // The tap: its sound, its bag entries, then the page's push.
  void OnTap();

  bool Initialized() const { return initialized; }
  int TournamentId() const { return tournamentId; }
  int UserScoreCache() const { return userScoreCache; }
  // The end a live banner counts down to (UTC), when known.
  std::optional<engine::UtcTime> FinishTime() const { return finishTime; }

  void start() override;
  void onEnable() override;
  void onCloned(const engine::CloneMap& map) override;

 private:
  void storeCommon(std::optional<engine::UtcTime> finish, int id);
  void writeNames();
  engine::Routine CountDown();
  static void EndReached(engine::UtcTime end);

  std::optional<engine::UtcTime> finishTime;
  int tournamentId = 0;
  bool initialized = false;
  int userScoreCache = 0;
};
