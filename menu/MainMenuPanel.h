#pragma once
// The home screen reached after sign-in and after every match: the player
// card, the coin counter, the game-mode selector, the play button and the
// phone-verification button. Each show asks the server again for what it
// draws (wallet, active tournaments, verification state, win streak, entrance
// fees) on both transports, and keeps the player card in step with UserData.
//
// Its process-wide tables (entrance fees, end-of-match rewards, keyboard
// numbers, open modes) outlive the panel: the selector, the difficulty
// picker, the play request and the results screen read them.
//
// The play request checks the wallet against the requested mode's fee in
// the fee's own currency, forces the next unfinished tutorial, sends the
// match-making request and, on the first 200 of either transport, pushes the
// match-making panel once; a 402 shows the not-enough-coins toast.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/events/Connection.h"
#include "engine/events/Event.h"
#include "network/converters/RewardDicConverter.h"
#include "network/dto/GameMode.h"
#include "network/dto/UserShop.h"
#include "network/dto/Users.h"
#include "shop/Price.h"
#include "tournaments/Tournament.h"
#include "tournaments/UserTournament.h"
#include "tutorials/IChestsTutorialHosts.h"

namespace engine {
class Component;
class GameObject;
class PanelPusher;
class Resources;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine
namespace Modules {
class NumberCounter;
}
namespace Modules::Network::Common {
class ServerCall;
struct CallReply;
}
namespace Modules::GameProgress::Rewards {
class DailyRewardButtonHandlerView;
class DailyRewardController;
class RewardsBarController;
}  // namespace Modules::GameProgress::Rewards

class GameModeSelector;
class KnockoutCupController;
class InfoBuilder;
class LevelSelectionPanelProvider;

class MainMenuPanel : public engine::Behaviour, public IChestsFirstTutorialHost {
 public:
  static constexpr const char* TemplateName = "MainMenuPanel";
  static constexpr const char* MatchMakeTemplate = "MatchMakePanel";
  static constexpr const char* PhoneRegistrationTemplate = "PhoneRegistrationPanel";
  static constexpr double PlayDelaySeconds = 0.4;
  // Raised on the string-keyed event bus when the menu is created (the
  // tutorials listen).
  static constexpr const char* MainMenuStartEvent = "MainMenuPanelStartEvent";
  // Logged once per show when every data request of the show has been
  // answered (the benchmarks time the menu by it).
  static constexpr const char* LoadedLogLine = "Main menu loaded: every data request answered";

  static inline std::map<::GameMode, std::map<::Difficulty, Modules::Shop::Models::Price>> GameModeEntranceFees;
  // What a match pays: mode -> "Win" / "Draw" / "Lose" -> difficulty -> reward.
  static inline EndGameRewardTable GameModeRewards;
  // The keyboard number of each difficulty, as text; the first value of the
  // process stays.
  static inline std::map<::Difficulty, std::string> difficultyGameModeKeys;
  static inline ::GameMode DefaultGameMode{};
  // Whether each mode can be played now.
  static inline std::map<::GameMode, bool> ActiveGameModeState;

  static inline engine::Event<> OnMenuEnabled;
  static inline engine::Event<const std::map<::GameMode, bool>&> OnActiveGameModeUpdated;
  static inline engine::Event<> OnEndGameRewardsFilled;
  static inline engine::Event<int> onWinStreakParsed;

  // True while the selected mode is played at a chosen difficulty: the play
  // request then opens the difficulty picker instead of asking for a match.
  static inline bool _shouldShowLevelSelectionPanel = false;
  // Set by the picker's provider when it is created.
  LevelSelectionPanelProvider* levelSelectionPanelProvider = nullptr;

  // Layout references (the template sets them; each may be missing).
  engine::Ref<InfoBuilder> infoBuilder;
  engine::Ref<engine::ui::Button> matchMakeBTN;
  engine::Ref<Modules::NumberCounter> coins;
  engine::Ref<engine::PanelPusher> matchMakePanelPusher;
  engine::Ref<GameModeSelector> gameModeSelector;
  engine::Ref<engine::ui::Button> phoneVerificationBtn;
  engine::Ref<engine::GameObject> phoneVerificationParticle;
  engine::Ref<engine::PanelPusher> phoneRegistrationPanel;
  engine::Ref<KnockoutCupController> knockoutCupController;
  std::string readyToClaim = "PhoneButtonClaim";
  std::string notVerify = "PhoneButtonVerify";
  std::vector<engine::Ref<engine::GameObject>> localizationItems;
  // Where the rewards bar is created, and its controller (made on demand).
  engine::Ref<engine::GameObject> rewardsBarContainer;
  std::shared_ptr<Modules::GameProgress::Rewards::RewardsBarController> rewardsBar;
  // The daily-reward button and the controller built over it at creation.
  engine::Ref<Modules::GameProgress::Rewards::DailyRewardButtonHandlerView> dailyRewardButtonView;
  std::shared_ptr<Modules::GameProgress::Rewards::DailyRewardController> dailyRewardController;

  // The latest active tournament and end date per mode (entries replaced,
  // never removed).
  std::map<::GameMode, ::Tournament> activeTournaments;
  std::map<::GameMode, engine::UtcTime> tournamentEndDates{{::GameMode::DISABLED, engine::UtcTime::min()}};
  // When each closed mode opens (none: not announced).
  std::map<::GameMode, std::optional<engine::UtcTime>> _comingSoonGameMode;
  bool firstTimeLoaded = false;

  // Registers the template "MainMenuPanel" (and the registration page's).
  static void AddTemplate(engine::Resources& resources);

  // Swaps the top of the panel stack holding `from` for the main menu and
  // then closes the screens below it, so the menu is the root page again.
  // False (logged) when `from` is on no panel stack.
  static bool ShowAsRoot(const engine::Component& from);

  // Reply handlers, by the reply's response text.
  void HandleGetUserShopComplete(const std::string& json);
  void HandleGetUserTournamentComplete(const std::string& json);
  void HandleWinStreakResponse(const std::string& json);
  void HandleGetActiveTournamentComplete(const std::string& json);
  void HandleMatchMakeEntranceFee(const std::string& json);
  void HandleGetEndgameRewards(const std::string& json);
  void HandleMatchMakeRequest(const std::string& json);
  void HandlePhoneVerificationStatusChanged(const std::string& json);
  void HandleClaimPhoneReward(const Modules::Network::Common::CallReply& reply);

  // Asks for the entrance fees on both transports.
  void MatchMakeEntranceFee();
  // Recomputes ActiveGameModeState from the fee table and raises
  // OnActiveGameModeUpdated.
  static void ActiveGameModeUpdate();

  // The play request (the play button runs it PlayDelaySeconds after a tap).
  void MatchMakeRequest();
  void SetMatchMakeButtonMode(bool shouldShowLevelSelectionPanel) {
    _shouldShowLevelSelectionPanel = shouldShowLevelSelectionPanel;
  }
  void SetLevelSelectionPanelProvider(LevelSelectionPanelProvider* provider) { levelSelectionPanelProvider = provider; }
  void StartMatchMakeProcess();
  static bool NeedToSeeGameModeInfo(::GameMode gameMode);
  void OpenLevelSelectionPanel(::GameMode gameMode);

  // The phone-verification button's actions.
  void ClaimReward();
  void OpenPhoneRegistrationPanel();
  bool ClaimPending() const;

  // Player card and coin counter redraws.
  void FillUserInfo(const User& user, int score);
  void FillUserInfo(const User& user);
  void FillUserTournamentInfo(const std::optional<::UserTournament>& userTournament);
  void OnGameModeChanged(::GameMode gameMode);
  void UpdateMainMenuCoins(const ::UserShop& userShop);
  // Opens the shop at the coin packs.
  void OpenShopPanel();
  // Points the second gameplay tutorial's current step at the menu object
  // it talks about.
  void HandleSecondGamePLayTutorialStepChanged(int step);
  // Points the chests-first tutorial's current step at the rewards bar's
  // first reward (step 0, announced to analytics) or at the play button.
  void HandleChestsFirstTutorialStepChanged(int stepIndex) override;

 protected:
  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  // While the second gameplay tutorial runs, its menu steps follow the menu.
  void ContinueSecondTutorial();
  // Creates the rewards bar when it has none, then asks for its state.
  void UpdateRewardsBar();
  void AttachShowHandlers();
  void DetachShowHandlers();
  void RequestEndgameRewards();
  engine::Routine UserCardRoutine();
  // The card for the active mode from UserData; `loaded` as the knockout
  // card's isTournamentDataLoaded.
  void DrawCardForActiveMode(bool tournamentLoaded);
  void DrawKnockoutCard(bool forceBanner, bool tournamentLoaded);
  void DetachMatchMakeHandlers();
  void ShowNotEnough(Modules::Shop::Enums::CurrencyType currency);
  void StopPulse();
  // The replies a show waits for, one bit each.
  enum Answer : unsigned {
    ShopAnswer = 1,
    UserTournamentAnswer = 2,
    ActiveTournamentAnswer = 4,
    PhoneAnswer = 8,
    WinStreakAnswer = 16,
    FeeAnswer = 32,
    RewardsAnswer = 64,
    EveryAnswer = 127,
  };
  void Answered(Answer answer);
  unsigned answered_ = 0;

  engine::Connection userDataUpdate_, userTournamentUpdate_, userShopUpdate_, modeChanged_, secondTutorialStep_;
  engine::Connection shopSocket_, shopRest_, tournamentSocket_, tournamentRest_, activeSocket_, activeRest_;
  engine::Connection phoneSocket_, phoneRest_, streakSocket_, streakRest_;
  engine::Connection feeSocket_, feeRest_, rewardsSocket_, rewardsRest_;
  engine::Connection matchSocket_, matchRest_;
  engine::Connection dailyRewardState_;
  std::shared_ptr<Modules::Network::Common::ServerCall> claimCall_;
  engine::RoutineHandle userCard_;
  engine::RoutineHandle pulse_;
};

// The small page the verification button opens: its submit button closes it
// and opens the phone-number screen.
class PhoneRegistrationPanel : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Button> submitButton;
  engine::Ref<engine::PanelPusher> settingPanelPusher;

  void BackButtonPop();
  void NormalPop();

 protected:
  void onEnable() override;
  void start() override;

 private:
  // The back action this page pushed, while it holds one.
  std::optional<std::uint64_t> backAction_;
};
