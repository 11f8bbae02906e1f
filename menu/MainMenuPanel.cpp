/*
 * Runs the main menu from its creation to its removal. Each show resends unconfirmed purchases,
 * starts the player card, subscribes the reply handlers and then asks the server for the wallet,
 * the active tournament, the phone status and the win streak; the wallet's reply in turn asks for
 * the user's tournament record. Replies are stored in UserData, and the coins and the card are
 * drawn from there, so the same drawing code serves replies and later updates. The card depends on
 * the active game mode: knockout cup, no rank, or score. Hiding the menu drops the update
 * subscriptions, and showing it again restores them.
 */
#include "menu/MainMenuPanel.h"

#include <exception>
#include <vector>

#include "core/audio/AudioManager.h"
#include "core/backbutton/BackButtonHandler.h"
#include "core/boot/ClientVersionHandler.h"
#include "core/connection/NumberCounter.h"
#include "core/managers/GameManager.h"
#include "core/managers/MasterManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/events/EventBus.h"
#include "engine/panels/Panel.h"
#include "engine/panels/PanelStack.h"
#include "engine/ui/Button.h"
#include "items/InfoBuilder.h"
#include "items/DailyRewardController.h"
#include "items/DailyRewardViews.h"
#include "items/RewardsBarController.h"
#include "json/Json.h"
#include "menu/FooterButtonsController.h"
#include "menu/MainMenuReplies.h"
#include "menu/MenuDataHolder.h"
#include "menu/modes/GameModeSelector.h"
#include "network/Common/ServerCall.h"
#include "network/ServerAndData/UserData.h"
#include "network/VersionHandler/NativeUserController.h"
#include "network/converters/TreeLookup.h"
#include "services/GameAnalyticsManager.h"
#include "services/push/NotificationController.h"
#include "items/CosmeticBuilder.h"
#include "tutorials/ChestsFirstTutorialManager.h"
#include "tutorials/GamePlayTutorialManagers.h"
#include "tutorials/TutorialMasterManager.h"
#include "tournaments/GameModeTicketHandler.h"
#include "shop/PendingStorePurchases.h"
#include "tournaments/KnockoutCupEndGameResult.h"
#include "tournaments/KnockoutCupSettingsData.h"

using ServerAndData::UserData;
using namespace MainMenuReplies;

void MainMenuPanel::awake() {
  // The knockout ticket handler joins here once its subsystem exists; the
  // tutorials hear the menu's creation.
  UpdateRewardsBar();
  if (dailyRewardButtonView) {
    using namespace Modules::GameProgress::Rewards;
    auto* game = Managers::MasterManager::GameManager.get();
    // Both factory functions share one signature, so the mock setting only changes which one is
    // called. Without a game manager the real controller is made.
    const auto create = game && game->IsDailyRewardMock() ? &DailyRewardsFactory::CreateMockDailyRewardController
                                                          : &DailyRewardsFactory::CreateDailyRewardController;
    dailyRewardController = create(*dailyRewardButtonView, DailyRewardsMainPopup::TemplateName, gameObject());
    // Held weakly, so that the subscription doesn't keep the controller alive; the handler does
    // nothing once it is gone.
    std::weak_ptr<Modules::GameProgress::Rewards::DailyRewardController> daily = dailyRewardController;
    dailyRewardState_ = OnMenuEnabled += [daily] {
      if (auto c = daily.lock()) c->UpdateState();
    };
  }
  engine::EventBus::current().trigger(MainMenuStartEvent);
}

// Creates the bar on the first call that finds a container and only refreshes it afterwards, which
// is why both awake and each show can call it.
void MainMenuPanel::UpdateRewardsBar() {
  using Modules::GameProgress::Rewards::RewardsBarFactory;
  if (!rewardsBar && rewardsBarContainer) rewardsBar = RewardsBarFactory::CreateRewardsBar(*rewardsBarContainer);
  if (rewardsBar) rewardsBar->UpdateRewardsBar();
}

void MainMenuPanel::start() {
  if (matchMakeBTN) {
    engine::Ref<MainMenuPanel> self(*this);
    matchMakeBTN->onClick += [self] {
      if (!self) return;
      if (auto* audio = Managers::AudioManager::Instance()) audio->PlaySound("Sfx - Play Button");
      // The panel is passed as a parameter and not captured: parameters are copied into the
      // coroutine's frame, whereas captures live in the lambda object, which is gone by the time
      // the wait ends.
      self->startRoutine([](engine::Ref<MainMenuPanel> panel) -> engine::Routine {
        co_await engine::waitSeconds(PlayDelaySeconds);
        // The menu may have been removed during the delay, so the Ref is tested again before the
        // request.
        if (panel) panel->MatchMakeRequest();
      }(self));
    };
  }
  if (!Modules::VersionHandler::NativeUserController::IsNativeUser()) {
    for (auto& item : localizationItems) {
      if (item) item->setActive(false);
    }
  }
}

// Runs on each show, so every step has to bear repeating: subscriptions are made only when not
// connected, and the old card routine is stopped before a new one starts. An exception from one
// step is logged and skips the steps after it until the next show, OnMenuEnabled included.
void MainMenuPanel::onEnable() {
  engine::Log::info("Main menu shown");
  try {
    if (!firstTimeLoaded) {
      // Set before the page request, so the home page is asked for on the first show only and a
      // later show keeps the page the player was on.
      firstTimeLoaded = true;
      FooterButtonsController::ChangePageRequest(static_cast<int>(MainPages::Home));
    }
    ContinueSecondTutorial();
    UpdateRewardsBar();
    // Purchases paid in the store whose validation reply never came.
    KnockoutPendingProofs::ResendAll();
    Modules::Shop::PendingStorePurchases::ResendShopPurchases();
    if (auto* back = BackButtonHandler::Instance()) back->ClearBackActions();
    if (auto* footer = FooterButtonsController::Instance()) footer->EnableFooter();
    // Otherwise two routines could wait for the same data and draw the card twice.
    stopRoutine(userCard_);
    userCard_ = startRoutine(UserCardRoutine());
    if (auto* audio = Managers::AudioManager::Instance()) {
      audio->PlayMusic("Music - Main", 1.0f);
      audio->StopMusic("Music - Matchmaking", 1.0f);
    }
    if (!userDataUpdate_.connected()) {
      userDataUpdate_ = UserData::OnUserDataUpdate += [this](const User& user) { FillUserInfo(user); };
    }
    if (!userTournamentUpdate_.connected()) {
      userTournamentUpdate_ = UserData::OnUserTournamentDataUpdate +=
          [this](const std::optional<::UserTournament>& t) { FillUserTournamentInfo(t); };
    }
    // The tally starts afresh on each show, and the handlers are attached before the reads are
    // sent so that no quick reply is lost.
    answered_ = 0;
    AttachShowHandlers();
    SendRead(Operations::UserShop);
    // The user's tournament record isn't requested here: HandleGetUserShopComplete sends that read
    // once the wallet is stored.
    SendRead(Operations::ActiveTournament);
    SendRead(Operations::PhoneVerified);
    SendRead(Operations::WinStreak);
    if (auto* version = ClientVersionHandler::Instance()) version->FetchAndHandleVersionInfo();
    MatchMakeEntranceFee();
    if (auto* push = Modules::Notification::NotificationController::Instance()) push->GetFirebaseTokenAndCreate();
    if (!userShopUpdate_.connected()) {
      userShopUpdate_ = UserData::OnUserShopDataUpdate += [this](const ::UserShop& shop) { UpdateMainMenuCoins(shop); };
    }
    // Comes last, so listeners such as the daily reward's UpdateState run after the show steps
    // above.
    OnMenuEnabled();
  } catch (const std::exception& e) {
    engine::Log::error("The main menu's show steps stopped: {}", e.what());
  }
}

// The five handlers dropped here capture the bare this pointer, so they must not outlive the
// panel. Stopping the card routine also ends a wait for data that may not come.
void MainMenuPanel::onDisable() {
  for (engine::Connection* c :
       {&userDataUpdate_, &userTournamentUpdate_, &userShopUpdate_, &modeChanged_, &secondTutorialStep_}) {
    c->disconnect();
  }
  DetachShowHandlers();
  stopRoutine(userCard_);
}

// Repeats the hide steps first, then drops the connections that outlast a hidden menu, among them
// the tournament replies and the daily reward's listener.
void MainMenuPanel::onDestroy() {
  onDisable();
  for (engine::Connection* c : {&tournamentSocket_, &tournamentRest_, &activeSocket_, &activeRest_, &feeSocket_,
                                &feeRest_, &rewardsSocket_, &rewardsRest_, &matchSocket_, &matchRest_,
                                &dailyRewardState_}) {
    c->disconnect();
  }
  if (claimCall_) claimCall_->Cancel();
  StopPulse();
}

// Subscribes one handler per operation to both transports. The pairs marked Keep::Attached are
// those DetachShowHandlers drops on each hide; the two marked Keep::UntilReply are left alone
// there and disconnected in onDestroy. Each handler counts its answer after handling it, so a
// reply that couldn't be read still counts as answered.
void MainMenuPanel::AttachShowHandlers() {
  engine::Ref<MainMenuPanel> self(*this);
  AttachPair(*this, shopSocket_, shopRest_, Operations::UserShop, Keep::Attached, [self](const std::string& json) {
    if (!self) return;
    self->HandleGetUserShopComplete(json);
    self->Answered(ShopAnswer);
  });
  AttachPair(*this, tournamentSocket_, tournamentRest_, Operations::UserTournament, Keep::UntilReply,
             [self](const std::string& json) {
               if (!self) return;
               self->HandleGetUserTournamentComplete(json);
               self->Answered(UserTournamentAnswer);
             });
  AttachPair(*this, activeSocket_, activeRest_, Operations::ActiveTournament, Keep::UntilReply,
             [self](const std::string& json) {
               if (!self) return;
               self->HandleGetActiveTournamentComplete(json);
               self->Answered(ActiveTournamentAnswer);
             });
  AttachPair(*this, phoneSocket_, phoneRest_, Operations::PhoneVerified, Keep::Attached, [self](const std::string& json) {
    if (!self) return;
    self->HandlePhoneVerificationStatusChanged(json);
    self->Answered(PhoneAnswer);
  });
  AttachPair(*this, streakSocket_, streakRest_, Operations::WinStreak, Keep::Attached, [self](const std::string& json) {
    if (!self) return;
    self->HandleWinStreakResponse(json);
    self->Answered(WinStreakAnswer);
  });
}

// Collects one bit per operation and logs the loaded line when the last one arrives. A second
// reply to the same operation sets a bit that is already set, and once the mask is full the early
// return keeps the line from being logged again during this show.
void MainMenuPanel::Answered(Answer answer) {
  if (answered_ == EveryAnswer) return;
  answered_ |= answer;
  if (answered_ == EveryAnswer) engine::Log::info("{}", LoadedLogLine);
}

void MainMenuPanel::DetachShowHandlers() {
  for (engine::Connection* c : {&phoneSocket_, &phoneRest_, &shopSocket_, &shopRest_, &streakSocket_, &streakRest_}) {
    c->disconnect();
  }
}

// Stores the wallet before drawing, because UpdateMainMenuCoins reads the stored one. An
// unreadable reply leaves the stored wallet as it was and sends no tournament read.
void MainMenuPanel::HandleGetUserShopComplete(const std::string& json) {
  auto shop = json::read<::UserShop>(json);
  if (!shop) {
    engine::Log::error("The wallet reply is not a wallet: {}", shop.error().describe());
    return;
  }
  UserData::SetUserShop(*shop);
  engine::Log::info("OnGetUserShopComplete1: {}", shop->coin);
  engine::Log::info("OnGetUserShopComplete2: {}", shop->coin);
  UpdateMainMenuCoins(*shop);
  SendRead(Operations::UserTournament);
}

void MainMenuPanel::HandleGetUserTournamentComplete(const std::string& json) {
  auto tree = json::parse(json);
  // Text that doesn't parse, a reply that is no object and a missing member all give a null
  // pointer here and share one error. The order of the tests keeps a failed parse from being
  // dereferenced.
  const json::Tree* member = tree && tree->is_object() ? content::memberIgnoringCase(*tree, "userTournament") : nullptr;
  if (!member) {
    engine::Log::error("The user-tournament reply has no \"userTournament\"");
    return;
  }
  auto record = json::fromTree<::UserTournament>(*member, UserData::UserReadSettings());
  if (!record) {
    engine::Log::error("The user-tournament reply could not be read: {}", record.error().describe());
    return;
  }
  UserData::SetUserTournamentData(*record);
  // Mode changes are followed once a record has been stored, since the score comes from it. The
  // check keeps a later reply from subscribing twice.
  if (!modeChanged_.connected()) {
    modeChanged_ = GameModeSelector::OnGameModeChanged += [this](::GameMode mode) { OnGameModeChanged(mode); };
  }
  // Draws the card for the current mode at once, without waiting for the player to change it.
  OnGameModeChanged(Managers::GameManager::ActiveGameMode);
}

void MainMenuPanel::HandleWinStreakResponse(const std::string& json) { onWinStreakParsed(ReadWinStreak(json)); }

// The argument is ignored and the stored wallet is read, so callers have to store a new wallet
// first.
void MainMenuPanel::UpdateMainMenuCoins(const ::UserShop&) {
  if (coins && UserData::GetUserShop()) coins->Value(UserData::GetUserShop()->coin);
  // The ticket prices are coloured by what the wallet can pay.
  if (knockoutCupController) {
    knockoutCupController->UpdateTicketButtons(KnockoutCupSettingsData::KnockoutCupSettingsDataRecord());
  }
}

// Resumes the second tutorial on the menu if it was begun and not finished. With the key step
// passed it goes on to the username message; with an index of 0 or more it goes to the chests
// message; a negative index means it hasn't started, and nothing happens.
void MainMenuPanel::ContinueSecondTutorial() {
  auto* tutorials = TutorialMasterManager::Instance();
  SecondGamePlayTutorialManager* second = SecondGamePlayTutorialManager::Instance();
  if (!tutorials || !second || tutorials->IsSecondGamePlayTutorialPassed()) return;
  // Subscribed before the step is started, so that the handler can supply the target object for
  // that very step.
  if (!secondTutorialStep_.connected()) {
    secondTutorialStep_ = second->OnStepChanged += [this](int step) { HandleSecondGamePLayTutorialStepChanged(step); };
  }
  using Step = SecondGamePlayTutorialState;
  if (second->IsKeyStepPassed()) {
    second->GoToAndStartStep(static_cast<int>(Step::ForceUsernameChangeMessage));
  } else if (second->currentStepIndex >= 0) {
    second->GoToAndStartStep(static_cast<int>(Step::MainMenuChestsMessage));
  }
}

// Gives the tutorial the object to point at. Other steps, or a widget that doesn't exist, pass
// null, so the previous step's target isn't kept.
void MainMenuPanel::HandleSecondGamePLayTutorialStepChanged(int step) {
  SecondGamePlayTutorialManager* second = SecondGamePlayTutorialManager::Instance();
  if (!second) return;
  // Step 8 points at the rewards bar's second reward, step 9 at the avatar.
  engine::GameObject* target = nullptr;
  if (step == static_cast<int>(SecondGamePlayTutorialState::MainMenuChestsMessage) && rewardsBar) {
    // The index counts from 0, so 1 is the second reward; the chests tutorial below uses 0 for the
    // first.
    target = rewardsBar->GetRewardsBarTutorialObjetcs(1);
  } else if (step == static_cast<int>(SecondGamePlayTutorialState::ForceUsernameChangeMessage) && infoBuilder &&
             infoBuilder->cosmeticBuilder) {
    target = &infoBuilder->cosmeticBuilder->gameObject();
  }
  second->SetCurrentStepTargetObject(target);
}

// The step that introduces the chests points at the rewards bar, and the others point at the
// object that holds the play button. As in the second tutorial, null is passed when the widget is
// missing.
void MainMenuPanel::HandleChestsFirstTutorialStepChanged(int stepIndex) {
  ChestsFirstTutorialManager* tutorial = ChestsFirstTutorialManager::Instance();
  if (!tutorial) return;
  engine::GameObject* target = nullptr;
  if (stepIndex == static_cast<int>(ChestsFirstTutorialState::IntroduceChestsRewardsBar)) {
    // The onboarding design event of the first chest seen.
    if (auto* analytics = GameAnalyticsManager::Instance()) {
      const auto& shop = UserData::GetUserShop();
      // Without a stored wallet the event reports 0 coins.
      analytics->TrackDesignEvent("FTUE", "3", "First Chest Seen", std::to_string(shop ? shop->coin : 0), "", 0);
    }
    if (rewardsBar) target = rewardsBar->GetRewardsBarTutorialObjetcs(0);
  } else if (matchMakeBTN && matchMakeBTN->transform().parent()) {
    target = &matchMakeBTN->transform().parent()->gameObject();
  }
  tutorial->SetCurrentStepTargetObject(target);
}

void MainMenuPanel::OpenShopPanel() {
  // Put in the holder before the page changes, so that the value is already there when the shop
  // page opens.
  MenuDataHolder::AddObject("ScrollToCoins", 1);
  if (auto* footer = FooterButtonsController::Instance()) footer->ChangePage(static_cast<int>(MainPages::Shop));
}

// --- the player card --------------------------------------------------------

namespace {

// The modes whose card carries no rank: the three gameplay tutorials and PVP_DIFFICULTY_FREE.
// Callers use it to choose BuildNoRank over Build.
bool IsNoRankMode(::GameMode mode) {
  return mode == ::GameMode::First_GamePlay_TUTORIAL || mode == ::GameMode::Second_GamePlay_TUTORIAL ||
         mode == ::GameMode::Third_GamePlay_Tutorial || mode == ::GameMode::PVP_DIFFICULTY_FREE;
}

// Gives the score of the first entry for the mode. The result is also 0 when there is no record,
// no list or no such entry, so 0 can mean "not known yet": with a single entry of 40 for one mode,
// asking for another gives 0.
int ScoreOf(::GameMode mode) {
  auto tournament = UserData::GetUserTournament();
  if (!tournament || !tournament->ActiveTournament) return 0;
  for (const UserActiveTournamentData& entry : *tournament->ActiveTournament) {
    if (entry.GameMode == mode) return entry.Score;
  }
  return 0;
}

}  // namespace

void MainMenuPanel::DrawKnockoutCard(bool forceBanner, bool tournamentLoaded) {
  if (!infoBuilder || !UserData::User) return;
  auto tournament = UserData::GetUserTournament();
  // Each level of the record may be absent, so cup and stats become null step by step and the card
  // falls back to 0 and no ticket. Both point into the tournament record and are used only within
  // this call.
  const UserKnockoutCupData* cup = tournament && tournament->KnockoutTournament ? &*tournament->KnockoutTournament : nullptr;
  const KnockoutCupMatchStats* stats = cup && cup->CurrentKnockoutMatchStats ? &*cup->CurrentKnockoutMatchStats : nullptr;
  infoBuilder->Build(*UserData::User, cup ? cup->Rank : 0, stats ? stats->WinStreak : 0,
                     stats ? stats->TotalPlayedTurns : 0, forceBanner, cup && cup->HasActiveTicket, tournamentLoaded);
}

// Redraws the whole card from UserData for the active mode. Knockout is tested first because its
// card takes rank, win streak and turns from the cup data, not a score. Without a stored player
// nothing is drawn.
void MainMenuPanel::DrawCardForActiveMode(bool tournamentLoaded) {
  const ::GameMode mode = Managers::GameManager::ActiveGameMode;
  if (mode == ::GameMode::PVP_TURN_BASE_KNOCKOUT_CUP) {
    DrawKnockoutCard(true, tournamentLoaded);
    return;
  }
  if (!infoBuilder || !UserData::User) return;
  if (IsNoRankMode(mode)) {
    infoBuilder->BuildNoRank(*UserData::User, ScoreOf(mode), false);
  } else {
    infoBuilder->Build(*UserData::User, ScoreOf(mode), false, true);
  }
}

// Takes the score from the caller, so the card can be drawn before the tournament record is there;
// UserCardRoutine passes 0 for that.
void MainMenuPanel::FillUserInfo(const User& user, int score) {
  if (!infoBuilder) return;
  if (IsNoRankMode(Managers::GameManager::ActiveGameMode)) {
    infoBuilder->BuildNoRank(user, score, false);
  } else {
    infoBuilder->Build(user, score, false, true);
  }
}

// Answers a change of the player's own data. A no-rank card gets its score looked up again, while
// a ranked card is built without passing any score.
void MainMenuPanel::FillUserInfo(const User& user) {
  if (!infoBuilder) return;
  const ::GameMode mode = Managers::GameManager::ActiveGameMode;
  if (IsNoRankMode(mode)) {
    infoBuilder->BuildNoRank(user, ScoreOf(mode), false);
  } else {
    infoBuilder->Build(user, false);
  }
}

// The argument is ignored: the card is drawn from the record stored in UserData.
void MainMenuPanel::FillUserTournamentInfo(const std::optional<::UserTournament>&) { DrawCardForActiveMode(true); }

void MainMenuPanel::OnGameModeChanged(::GameMode gameMode) {
  if (!infoBuilder) return;
  // The rank display switches to the active mode before the card is built, and does so even when
  // no player is stored yet.
  if (infoBuilder->rankHandler) infoBuilder->rankHandler->UpdateGameModeWithActiveGameMode();
  if (gameMode == ::GameMode::PVP_TURN_BASE_KNOCKOUT_CUP) {
    DrawKnockoutCard(true, true);
    return;
  }
  if (!UserData::User) return;
  const int score = ScoreOf(gameMode);
  if (Managers::GameManager::ActiveGameMode == ::GameMode::PVP_DIFFICULTY_FREE) {
    infoBuilder->BuildNoRank(*UserData::User, score, false);
  } else {
    infoBuilder->Build(*UserData::User, score, false, true);
  }
}

// Draws the card twice: at once with what is known, then again when the data is complete. In
// knockout mode the first pass says the tournament isn't loaded; in other modes it shows a score
// of 0.
engine::Routine MainMenuPanel::UserCardRoutine() {
  if (Managers::GameManager::ActiveGameMode == ::GameMode::PVP_TURN_BASE_KNOCKOUT_CUP) {
    DrawKnockoutCard(true, false);
  } else if (const auto& user = UserData::GetUserData()) {
    FillUserInfo(*user, 0);
  }
  co_await engine::waitUntil([] {
    if (!UserData::User) return false;
    auto tournament = UserData::GetUserTournament();
    // The list only has to be present. An empty one ends the wait as well, and ScoreOf then gives
    // 0.
    return tournament && tournament->ActiveTournament.has_value();
  });
  DrawCardForActiveMode(true);
}

// --- the layout ---------------------------------------------------------------

bool MainMenuPanel::ShowAsRoot(const engine::Component& from) {
  // Replaces the top panel with the main menu and then closes everything beneath it. The result
  // tells only that a stack was found; the closing is done in the swap's callback.
  engine::PanelStack* stack = engine::PanelStack::findFor(from);
  if (!stack) {
    engine::Log::error("{} is on no panel stack; no main menu", from.gameObject().name());
    return false;
  }
  // The callback may run after the stack is gone, so it holds a Ref and tests it.
  engine::Ref<engine::PanelStack> target(stack);
  stack->swap(TemplateName, {}, [target] {
    engine::PanelStack* s = target.get();
    if (!s) return;
    std::vector<engine::Ref<engine::Panel>> below;
    // Gathers the panels first, because closing one changes the stack's size and positions. The
    // last panel is left out: with 3 panels, i takes 0 and 1. Writing i + 1 < size, not i < size -
    // 1, also keeps an empty stack from wrapping the unsigned size.
    for (std::size_t i = 0; i + 1 < s->size(); ++i) below.emplace_back(s->panel(i));
    for (auto& panel : below) {
      // Each Ref is tested again, since closing one panel may have removed another.
      if (panel) s->close(*panel);
    }
  });
  return true;
}
