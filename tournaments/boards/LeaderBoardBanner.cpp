/*
 * Drives one tournament card from its data to the board it opens. SetState sets the active look
 * and the button's interactable flag; both SetData overloads read that flag back to decide whether
 * their figures are visible, and hide the figures of the other kind, so SetState belongs before
 * SetData. For a live banner the stored finish time also releases the countdown that onEnable
 * started, and its end leads to EndReached. OnTap leaves entries in MenuDataHolder for the page it
 * then asks LeaderBoardsPanel to open.
 */
#include "tournaments/boards/LeaderBoardBanner.h"

#include <string>

#include "core/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "menu/MenuDataHolder.h"
#include "menu/TournamentEndRestart.h"
#include "tournaments/boards/LeaderBoardsPanel.h"
#include "tournaments/boards/ModeName.h"

namespace {

// Shown as the season on a banner that is not live, and on a live one whose mode has no running
// tournament.
constexpr const char* kPreviousSeason = "فصل گذشته";

void show(engine::Component* component, bool shown) {
  if (component) component->gameObject().setActive(shown);
}

}  // namespace

void LeaderBoardBanner::start() {
  if (!button) return;
  // The handler holds a Ref and tests it at each tap, so a tap that comes after the banner is gone
  // does nothing.
  engine::Ref<LeaderBoardBanner> self(this);
  button->onClick += [self] {
    if (self) self->OnTap();
  };
}

void LeaderBoardBanner::SetState(bool isActive) {
  if (button) button->setInteractable(isActive);
  if (banner) {
    banner->setSprite(isActive ? activeBannerSprite : inactiveBannerSprite);
    // The colour is read, changed and written back so that only its alpha differs: 1 when active,
    // two thirds when greyed out.
    engine::Color color = banner->color();
    color.a = isActive ? 1.0f : InactiveAlpha;
    banner->setColor(color);
  }
  show(rankHandler.get(), isActive);
  show(knockoutStatsHandler.get(), isActive);
  if (timerVisual) timerVisual->setActive(isActive);
}

// Shared by both SetData overloads. A banner that is not live returns before the finish time is
// stored, so it has nothing to count down to.
void LeaderBoardBanner::storeCommon(std::optional<engine::UtcTime> finish, int id) {
  tournamentId = id;
  initialized = true;
  if (!isLive) return;
  finishTime = finish;
  if (timer) timer->gameObject().setActive(finish.has_value());
}

// Reads the season's name from the running tournaments at the time of the call; a later change
// there shows only after the next SetData.
void LeaderBoardBanner::writeNames() {
  if (gameModeText) gameModeText->setText(LeaderboardModeName(gameMode));
  if (!season) return;
  const auto& running = LeaderBoardsPanel::activeTournaments;
  const auto it = running.find(gameMode);
  season->setText(isLive && it != running.end() ? it->second.Name : kPreviousSeason);
}

void LeaderBoardBanner::SetData(int userScore, std::optional<engine::UtcTime> tournamentFinishTime, int id) {
  storeCommon(tournamentFinishTime, id);
  userScoreCache = userScore;
  show(knockoutStatsHandler.get(), false);
  writeNames();
  // A greyed-out banner still takes in its score but keeps the figure hidden; a missing button
  // counts as inactive.
  const bool active = button && button->interactable();
  // Difficulty-free scores have their own display, so the league rank display is hidden for that
  // mode.
  if (gameMode == ::GameMode::PVP_DIFFICULTY_FREE) {
    show(rankHandler.get(), false);
    if (difficultyStatsHandler) {
      show(difficultyStatsHandler.get(), active);
      difficultyStatsHandler->UpdateScore(userScore);
    }
  } else if (rankHandler) {
    show(rankHandler.get(), active);
    rankHandler->UpdateScore(userScore);
  }
}

void LeaderBoardBanner::SetData(std::pair<int, int> knockoutStats, std::optional<engine::UtcTime> tournamentFinishTime,
                                int id) {
  storeCommon(tournamentFinishTime, id);
  show(rankHandler.get(), false);
  if (knockoutStatsHandler) {
    show(knockoutStatsHandler.get(), button && button->interactable());
    knockoutStatsHandler->SetDetails(knockoutStats.first, knockoutStats.second);
  }
  writeNames();
}

// The timer is tested here because CountDown uses it unchecked. The routine may start before any
// data has come; it then waits for the finish time.
void LeaderBoardBanner::onEnable() {
  if (isLive && timer) startRoutine(CountDown());
}

engine::Routine LeaderBoardBanner::CountDown() {
  // Until data with a known end arrives, there is nothing to count down to.
  if (!finishTime || timer->IsTimerRunning()) co_await engine::waitUntil([this] { return finishTime.has_value(); });
  // The end is copied, so a later SetData does not move a countdown that is already running. With
  // an end at 18:00 UTC and the clock at 17:15 UTC, 45 minutes are left to count.
  const engine::UtcTime end = *finishTime;
  const auto left = end - engine::Engine::current().clock().utcNow();
  co_await timer->StartCountDown(left, [end] { EndReached(end); });
}

void LeaderBoardBanner::EndReached(engine::UtcTime end) {
  // An end that had passed before this process started is the one the
  // server still reports after the restart it caused: no second restart.
  if (end < TournamentEndRestart::ProcessStart()) {
    engine::Log::info("A tournament end from before this run was reached; no restart");
    return;
  }
  TournamentEndRestart::RestartOnce();
}

// The entries go into the bag before the push, because the opened page takes them out while it is
// being shown. Live taps leave the tournament's id under "tournament"; previous ones leave
// "prevTournament" and the mode.
void LeaderBoardBanner::OnTap() {
  if (auto* audio = Managers::AudioManager::Instance()) audio->PlaySound("Sfx - Click");
  LeaderBoardsPanel* page = LeaderBoardsPanel::Instance();
  const auto putPrevious = [this] {
    MenuDataHolder::AddObject("prevTournament", tournamentId);
    MenuDataHolder::AddObject("gameMode", gameMode);
  };
  switch (tap) {
    case Tap::LiveLeague: {
      // A score of 1000 or less always opens the platinum board.
      const bool force = userScoreCache <= 1000;
      // At 1000 points no id is left and the push is forced; at 1001 the id is left and the push
      // is not forced.
      if (!force) MenuDataHolder::AddObject("tournament", tournamentId);
      if (page) page->pushLiveDetailPanel(force);
      break;
    }
    case Tap::LiveDifficultyFree:
      MenuDataHolder::AddObject("tournament", tournamentId);
      if (page) page->pushPVPDifficultyPanel();
      break;
    case Tap::LiveTopUser:
      MenuDataHolder::AddObject("tournament", tournamentId);
      if (page) page->pushTopUserLiveDetailPanel(false);
      break;
    case Tap::LiveKnockout:
      MenuDataHolder::AddObject("tournament", tournamentId);
      if (page) page->PushKnockoutUserLiveDetailPanel(false);
      break;
    case Tap::Previous:
      putPrevious();
      if (page) page->pushPreviousDetailPanel();
      break;
    case Tap::PreviousKnockout:
      putPrevious();
      if (page) page->PushPreviousKnockoutDetailPanel();
      break;
    case Tap::PreviousDifficultyFree:
      putPrevious();
      if (page) page->PushPreviousPVPDifficultyFreeDetailPanel();
      break;
  }
  if (!page) engine::Log::warning("A leaderboard banner was tapped without a leaderboards page");
}

// Covers the widget Refs only; the sprites, the mode and the tap kind are plain values that need
// no resolving.
void LeaderBoardBanner::onCloned(const engine::CloneMap& map) {
  gameModeText = map.resolve(gameModeText);
  season = map.resolve(season);
  rankHandler = map.resolve(rankHandler);
  knockoutStatsHandler = map.resolve(knockoutStatsHandler);
  difficultyStatsHandler = map.resolve(difficultyStatsHandler);
  timer = map.resolve(timer);
  button = map.resolve(button);
  timerVisual = map.resolve(timerVisual);
  banner = map.resolve(banner);
}
