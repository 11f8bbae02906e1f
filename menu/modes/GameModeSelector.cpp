/*
 * A carousel selection enters at OnItemSelected, sets the global active mode, repaints the menu
 * around it and then raises OnGameModeChanged. The fee picks the countdown: a negative or
 * unreadable one gives the coming-soon look, any other the league timer. The knockout cup's button
 * and layout wait in a routine for the tournament record, and later record updates switch that
 * layout again. Init and UpdateEndDates only store tables that later selections read.
 */
#include "menu/modes/GameModeSelector.h"

#include <chrono>

#include "core/localization/LocalizationController.h"
#include "core/managers/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "json/Text.h"
#include "menu/MainMenuPanel.h"
#include "menu/decor/MainMenuThemeHandler.h"
#include "menu/modes/ButtonInfinitScroll.h"
#include "menu/modes/GameModeRewardHint.h"
#include "menu/modes/MatchMakeButton.h"
#include "network/ServerAndData/UserData.h"
#include "tutorials/TutorialMasterManager.h"

using engine::Log;
using Modules::Shop::Models::Price;
using ServerAndData::UserData;

namespace {

// At or above this much time left a counter gets the days-only flag: 30 hours left passes true, 5
// hours false.
constexpr auto kOneDay = std::chrono::hours(24);

void allowScroll(bool allow) {
  // The hook may be unset, and the request is then dropped.
  if (ButtonInfinitScroll::AllowScroll) ButtonInfinitScroll::AllowScroll(allow);
}

// The mode's VERY_EASY entrance fee in the main menu's table, or none.
const Price* veryEasyFee(::GameMode mode) {
  const auto& fees = MainMenuPanel::GameModeEntranceFees;
  const auto row = fees.find(mode);
  if (row == fees.end()) return nullptr;
  const auto fee = row->second.find(::Difficulty::VERY_EASY);
  // The pointer leads into the shared fee table, so use it at once or copy the price, as
  // OnActiveGameMode does; do not keep it across frames.
  return fee == row->second.end() ? nullptr : &fee->second;
}

// Prices the play button; a fee that is no integer shows it locked.
void priceButton(MatchMakeButton* button, const Price* price) {
  if (!button) return;
  // Only whether the value parses counts here, not its sign: "0" and "-1" both reach
  // SetButtonVisuals, while a missing price locks the button.
  if (price && json::parseInteger<long long>(price->Value)) {
    button->SetButtonVisuals(*price);
  } else {
    button->Lock(true);
  }
}

// The text of a localisation key; a text that is no key comes back as it is.
std::string localized(const std::string& key) {
  auto* localization = Modules::Notification::LocalizationController::Instance();
  return localization ? localization->GetString(key) : key;
}

// Negative once the date has passed, which callers treat like any other span under a day.
std::chrono::duration<double> timeLeftUntil(engine::UtcTime date) {
  return date - engine::Engine::current().clock().utcNow();
}

}  // namespace

engine::ui::Image* GameModeParam::Sprite() {
  // The lookup counts as done only once ScaleAnimation is set, so a call made before that does not
  // store a miss. After it, even an emblem without an image is not searched again.
  if (!lookedUp_ && ScaleAnimation) {
    sprite_ = ScaleAnimation->getComponent<engine::ui::Image>();
    lookedUp_ = true;
  }
  return sprite_.get();
}

void GameModeParam::Lock(bool locked) {
  engine::ui::Image* image = Sprite();
  if (!image) return;
  image->setSprite(locked ? LockedSprite : UnlockedSprite);
  // Stored before the actions run, so an action that reads isLocked sees the new state.
  isLocked = locked;
  if (!locked) return;
  for (const auto& action : onLocked) {
    if (action) action();
  }
}

// Called from both onEnable and Init. Each reset replaces the connection held before, so repeated
// calls do not leave a handler subscribed twice.
void GameModeSelector::subscribe() {
  itemSelected_.reset(ButtonInfinitScroll::OnItemSelected.add(this, &GameModeSelector::OnItemSelected));
  activityUpdate_.reset(MainMenuPanel::OnActiveGameModeUpdated.add(this, &GameModeSelector::UpdateGameModes));
}

void GameModeSelector::onEnable() {
  allowScroll(true);
  tournamentUpdate_.reset(UserData::OnUserTournamentDataUpdate.add(this, &GameModeSelector::CheckForKnockoutActivation));
  subscribe();
}

// The selection and activity connections are kept, so a disabled selector stays subscribed to
// both.
void GameModeSelector::onDisable() { tournamentUpdate_.reset(); }

void GameModeSelector::start() {
  // Climbs to the nearest object with a MainMenuPanel, or to the topmost parent when there is
  // none, and searches down from there.
  const engine::GameObject* root = &gameObject();
  while (root->parent() && !root->getComponent<MainMenuPanel>()) root = root->parent();
  if (!matchMakeButton) matchMakeButton = root->getComponentInChildren<MatchMakeButton>(true);
  // Has to follow the button lookup, because the fallback parent is the found button's own object.
  if (!matchMakeButtonParent && matchMakeButton) matchMakeButtonParent = &matchMakeButton->gameObject();
  if (!gameModeRewardHint) gameModeRewardHint = root->getComponentInChildren<GameModeRewardHint>(true);
}

void GameModeSelector::Init(std::map<::GameMode, GameModeInfo> gameModeWinnerRewardsData,
                            std::map<::GameMode, std::optional<engine::UtcTime>> comingSoonGameMode) {
  gameModeWinnerRewardsData_ = std::move(gameModeWinnerRewardsData);
  comingSoonGameMode_ = std::move(comingSoonGameMode);
  subscribe();
}

void GameModeSelector::UpdateEndDates(std::map<::GameMode, engine::UtcTime> endDates) {
  // Replaces the whole table, so a mode absent from the new one loses its date. A counter already
  // running is not touched until the next selection or SetupLeagueTimer call.
  tournamentEndDates_ = std::move(endDates);
}

// Gives the first entry for the mode, or null. The pointer leads into the vector and does not
// survive a change to its size.
GameModeParam* GameModeSelector::paramOf(::GameMode mode) {
  for (auto& [m, param] : gameModeParams) {
    if (m == mode) return &param;
  }
  return nullptr;
}

void GameModeSelector::UpdateGameModes(const std::map<::GameMode, bool>& activity) {
  for (auto& [mode, param] : gameModeParams) {
    const auto it = activity.find(mode);
    // A mode the update does not name cannot be played now.
    param.Lock(it == activity.end() || !it->second);
  }
}

void GameModeSelector::OnItemSelected(const IBISScrollableItemData& data) {
  const auto* selection = dynamic_cast<const GameModeData*>(&data);
  if (!selection) {
    Log::warning("GameModeSelector: a selection that is no game mode is ignored");
    return;
  }
  // The item's IsLocked is not consulted: a locked mode can be selected too, and its fee decides
  // how it is shown.
  OnGameModeSelected(selection->GameMode, selection->HasDifficulty);
}

void GameModeSelector::OnGameModeSelected(::GameMode mode, bool hasDifficulty) {
  OnActiveGameMode(mode, hasDifficulty);
  for (auto& [m, param] : gameModeParams) {
    ScaleAnimationTween* emblem = param.ScaleAnimation.get();
    if (m != mode) {
      if (emblem) emblem->Exit();
      continue;
    }
    // Scrolling is held while the emblem enters; OnEmblemEntered decides whether to give it back.
    allowScroll(false);
    if (emblem) {
      // The callback may run after the selector is gone, so it holds a Ref and checks it instead
      // of capturing this.
      engine::Ref<GameModeSelector> self(this);
      emblem->onCompleteCallback += [self, mode, hasDifficulty] {
        if (auto* selector = self.get()) selector->OnEmblemEntered(mode, hasDifficulty);
      };
      // Started after the callback is attached, so even an animation that completes at once is
      // noticed.
      emblem->Enter();
    }
    if (auto* name = activeGameModeNameText.get()) name->setText(localized(param.Name));
  }
  // Raised last, so listeners find the active mode and its name already set; a knockout layout may
  // still be waiting.
  OnGameModeChanged(mode);
}

void GameModeSelector::OnEmblemEntered(::GameMode mode, bool hasDifficulty) {
  // Until the third tutorial is passed, the carousel stays held after a selection.
  allowScroll(TutorialMasterManager::ThirdTutorialPassed());
  // The hint needs a reward table with this mode, a "Win" row and a VERY_EASY amount; any gap
  // leaves the hint as it is, as does a mode with difficulties.
  if (hasDifficulty || !gameModeWinnerRewardsData_) return;
  const auto info = gameModeWinnerRewardsData_->find(mode);
  if (info == gameModeWinnerRewardsData_->end()) return;
  const auto win = info->second.Reward.find("Win");
  if (win == info->second.Reward.end()) return;
  const auto amount = win->second.find(::Difficulty::VERY_EASY);
  if (amount == win->second.end()) return;
  SetupGameModeRewardHint(amount->second);
}

void GameModeSelector::SetupGameModeRewardHint(int reward) {
  if (auto* hint = gameModeRewardHint.get()) hint->UpdateVisual(reward);
}

void GameModeSelector::ChangeDescriptionText(::GameMode mode) {
  auto* description = gameModeDescription.get();
  if (!description) return;
  const auto it = gameModeDescriptions.find(mode);
  // A mode without a description clears the text, so the previous mode's words do not remain.
  description->setText(it == gameModeDescriptions.end() ? std::string{} : localized(it->second));
}

void GameModeSelector::OnActiveGameMode(::GameMode mode, bool withDifficulty) {
  // A knockout layout still waiting for the tournament record belongs to
  // the earlier selection.
  stopRoutine(knockoutWait_);
  // Set before the rest because the knockout routine and CheckForKnockoutActivation read the
  // active mode from here, not from an argument.
  Managers::GameManager::ChangeActiveGameMode(mode);
  if (auto* theme = mainMenuThemeHandler.get()) theme->ChangeTheme(mode);
  ChangeDescriptionText(mode);

  std::optional<Price> price;
  if (withDifficulty) {
    // A mode with difficulties has no single fee here. "0" parses, so the button is priced and not
    // locked, and since 0 is not below 0 ShowCountdown takes its open branch.
    price = Price{Modules::Shop::Enums::CurrencyType::COIN, "0"};
  } else if (const Price* fee = veryEasyFee(mode)) {
    price = *fee;
  }
  MainMenuPanel::_shouldShowLevelSelectionPanel = withDifficulty;
  if (!price) {
    Log::warning("GameModeSelector: no entrance fee for game mode {}", static_cast<int>(mode));
    return;
  }

  const auto value = json::parseInteger<long long>(price->Value);
  if (!value) Log::warning("GameModeSelector: entrance fee \"{}\" of game mode {} is no integer; shown as not open",
                           price->Value, static_cast<int>(mode));
  if (mode == ::GameMode::PVP_TURN_BASE_KNOCKOUT_CUP) {
    // Which button to show depends on the ticket in the tournament record, so layout and price are
    // left to the routine.
    knockoutWait_ = startRoutine(WaitForUserDataAndCheckKnockoutMode());
  } else {
    EnableNonKnockoutMode();
    priceButton(matchMakeButton.get(), &*price);
  }
  // An unreadable fee becomes -1 and so joins the negative ones: "abc" shows coming soon, "100"
  // shows the league timer. The knockout cup gets its countdown here without waiting for the
  // record.
  ShowCountdown(mode, value.value_or(-1));
}

void GameModeSelector::ShowCountdown(::GameMode mode, long long price) {
  if (price < 0) {
    if (auto* timer = LeagueTimer.get()) timer->StopCounterAndHide();
    if (auto* ribbon = ribbonImage.get()) ribbon->setSprite(inactiveRibbonSprite);
    // PlayFeedbacks kills only its own fade, so the opposite effect is stopped first; otherwise
    // two fades on one group would pull against each other.
    if (auto* out = comingSoonOut.get()) out->StopFeedbacks();
    if (auto* in = comingSoonIn.get()) in->PlayFeedbacks();
    if (!comingSoonGameMode_) return;
    const auto date = comingSoonGameMode_->find(mode);
    // A mode may be coming soon without a known date; the banner then shows and no counter is
    // started.
    if (date == comingSoonGameMode_->end() || !date->second) return;
    if (auto* timer = comingSoonTimer.get()) {
      timer->InitCounter(*date->second, true, timeLeftUntil(*date->second) >= kOneDay, true, false);
    }
    return;
  }
  if (auto* ribbon = ribbonImage.get()) ribbon->setSprite(activeRibbonSprite);
  if (auto* in = comingSoonIn.get()) in->StopFeedbacks();
  if (auto* out = comingSoonOut.get()) out->PlayFeedbacks();
  if (auto* timer = comingSoonTimer.get(); timer && timer->IsInitialized()) timer->StopCounterAndHide();
  StartLeagueTimer(mode);
}

void GameModeSelector::StartLeagueTimer(::GameMode mode) {
  auto* timer = LeagueTimer.get();
  if (!timer) return;
  const auto end = tournamentEndDates_.find(mode);
  if (end == tournamentEndDates_.end()) {
    // An open mode without a running tournament has nothing to count down to.
    timer->StopCounterAndHide();
    return;
  }
  timer->InitCounter(end->second, true, timeLeftUntil(end->second) >= kOneDay, false, false);
}

void GameModeSelector::SetupLeagueTimer(::GameMode mode) {
  // The day-only choice follows the active mode's tournament, the date the
  // given mode's.
  const auto active = tournamentEndDates_.find(Managers::GameManager::ActiveGameMode);
  auto* timer = LeagueTimer.get();
  const auto end = tournamentEndDates_.find(mode);
  if (!timer) return;
  if (end == tournamentEndDates_.end()) {
    timer->StopCounterAndHide();
    return;
  }
  // An active mode without an end date counts as having less than a day left.
  const bool onlyDays = active != tournamentEndDates_.end() && timeLeftUntil(active->second) >= kOneDay;
  timer->InitCounter(end->second, true, onlyDays, false, false);
}

bool GameModeSelector::PlayerHasThisLeagueTicket() const {
  const auto record = UserData::GetUserTournament();
  // No record, no knockout tournament in it and no active ticket all give false.
  return record && record->KnockoutTournament && record->KnockoutTournament->HasActiveTicket;
}

// The four parts are set together so that nothing of the previous layout remains. The rewards bar
// is hidden by alpha alone and its object stays active.
void GameModeSelector::ApplyLayout(bool playButton, bool ticketButton, float rewardsBarAlpha, bool knockoutBar) {
  if (auto* o = matchMakeButtonParent.get()) o->setActive(playButton);
  if (auto* o = ticketButtonParent.get()) o->setActive(ticketButton);
  if (auto* g = rewardsBarGroup.get()) g->setAlpha(rewardsBarAlpha);
  if (auto* o = knockoutBarParent.get()) o->setActive(knockoutBar);
}

void GameModeSelector::EnableNonKnockoutMode() { ApplyLayout(true, false, 1, false); }
void GameModeSelector::EnableKnockoutLeagueMode() { ApplyLayout(true, false, 0, true); }
void GameModeSelector::EnableTicketMode() {
  const GameModeParam* knockout = paramOf(::GameMode::PVP_TURN_BASE_KNOCKOUT_CUP);
  // While the cup is locked the play button takes the ticket button's place. A cup with no entry
  // in gameModeParams counts as unlocked.
  const bool locked = knockout && knockout->isLocked;
  ApplyLayout(locked, !locked, 0, true);
}

engine::Routine GameModeSelector::WaitForUserDataAndCheckKnockoutMode() {
  while (!UserData::GetUserTournament()) co_await engine::nextFrame();
  // The fee is looked up after the wait, so a table that changed meanwhile is respected. Selecting
  // another mode stops this routine before the active mode changes.
  priceButton(matchMakeButton.get(), veryEasyFee(Managers::GameManager::ActiveGameMode));
  if (PlayerHasThisLeagueTicket()) {
    EnableKnockoutLeagueMode();
  } else {
    EnableTicketMode();
  }
}

void GameModeSelector::CheckForKnockoutActivation(const std::optional<::UserTournament>& userTournament) {
  // A record update that arrives while another mode is active must not put the knockout bar over
  // that mode's layout.
  if (Managers::GameManager::ActiveGameMode != ::GameMode::PVP_TURN_BASE_KNOCKOUT_CUP) return;
  if (userTournament && userTournament->KnockoutTournament && userTournament->KnockoutTournament->HasActiveTicket) {
    EnableKnockoutLeagueMode();
  } else {
    EnableTicketMode();
  }
}
