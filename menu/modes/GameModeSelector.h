#pragma once
// Turns the carousel's selection into the main menu's state: the active game
// mode, its theme, name, description, emblem, price, countdowns, the
// knockout-cup layouts and the reward hint; and shows the locked picture on
// the emblems of modes that cannot be played now.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/events/Connection.h"
#include "engine/events/Event.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/Timer.h"
#include "menu/modes/FadeFeedbackPlayer.h"
#include "menu/modes/GameModeData.h"
#include "menu/modes/ModeTweens.h"
#include "network/dto/GameMode.h"
#include "tournaments/UserTournament.h"

class GameModeRewardHint;
class MainMenuThemeHandler;
class MatchMakeButton;

// One mode's emblem and name on the selector.
struct GameModeParam {
  // The emblem's enter/exit animation, on the emblem's own object.
  engine::Ref<ScaleAnimationTween> ScaleAnimation;
  // The localisation key of the mode's name.
  std::string Name;
  std::optional<engine::ui::Sprite> LockedSprite, UnlockedSprite;
  // Run each time the mode is locked.
  std::vector<std::function<void()>> onLocked;
  bool isLocked = false;

  // The image on the emblem's object, looked up on first use.
  engine::ui::Image* Sprite();
  // Shows the locked or unlocked picture and stores the state; nothing at
  // all when the emblem has no image.
  void Lock(bool locked);

 private:
  engine::Ref<engine::ui::Image> sprite_;
  bool lookedUp_ = false;
};

class GameModeSelector : public engine::Behaviour {
 public:
  // The amounts a match of one mode pays: "Win" / "Draw" / "Lose" ->
  // difficulty -> amount.
  struct GameModeInfo {
    explicit GameModeInfo(std::map<std::string, std::map<::Difficulty, int>> reward) : Reward(std::move(reward)) {}
    std::map<std::string, std::map<::Difficulty, int>> Reward;
  };

  // Raised after every selection with the selected mode.
  static inline engine::Event<::GameMode> OnGameModeChanged;

  // Layout references.
  engine::Ref<engine::ui::Text> activeGameModeNameText;
  engine::Ref<MatchMakeButton> matchMakeButton;
  engine::Ref<engine::GameObject> matchMakeButtonParent, ticketButtonParent, knockoutBarParent;
  engine::Ref<engine::ui::CanvasGroup> rewardsBarGroup;
  engine::Ref<MainMenuThemeHandler> mainMenuThemeHandler;
  // In layout order.
  std::vector<std::pair<::GameMode, GameModeParam>> gameModeParams;
  engine::Ref<Timer> LeagueTimer;
  engine::Ref<Timer> comingSoonTimer;
  engine::Ref<FadeFeedbackPlayer> comingSoonIn, comingSoonOut;
  engine::Ref<engine::ui::Image> ribbonImage;
  std::optional<engine::ui::Sprite> activeRibbonSprite, inactiveRibbonSprite;
  // Game mode description settings: texts or their localisation keys.
  engine::Ref<engine::ui::Text> gameModeDescription;
  std::map<::GameMode, std::string> gameModeDescriptions;
  engine::Ref<GameModeRewardHint> gameModeRewardHint;

  GameModeSelector() = default;
  GameModeSelector(const GameModeSelector&) = delete;

  // Called by the main menu once it has the end-of-match reward table.
  void Init(std::map<::GameMode, GameModeInfo> gameModeWinnerRewardsData,
            std::map<::GameMode, std::optional<engine::UtcTime>> comingSoonGameMode);
  // Called by the main menu when the active tournaments arrive.
  void UpdateEndDates(std::map<::GameMode, engine::UtcTime> endDates);
  // Starts LeagueTimer towards the end of `mode`'s tournament; hides it
  // when that tournament has no end date.
  void SetupLeagueTimer(::GameMode mode);
  void SetupGameModeRewardHint(int reward);
  bool PlayerHasThisLeagueTicket() const;

  // The lock update: each emblem locked when its mode cannot be played now.
  void UpdateGameModes(const std::map<::GameMode, bool>& activity);
  void OnItemSelected(const IBISScrollableItemData& data);
  void CheckForKnockoutActivation(const std::optional<::UserTournament>& userTournament);

  const std::optional<std::map<::GameMode, GameModeInfo>>& GameModeWinnerRewardsData() const {
    return gameModeWinnerRewardsData_;
  }
  const std::optional<std::map<::GameMode, std::optional<engine::UtcTime>>>& ComingSoonGameMode() const {
    return comingSoonGameMode_;
  }
  // Whether a knockout layout still waits for the player's tournament record.
  bool waitingForKnockoutRecord() const { return knockoutWait_.running(); }

 protected:
  void onEnable() override;
  void onDisable() override;
  // Finds the play button and reward hint of the menu when the layout left
  // them unset: the play layout builds them beside the selector.
  void start() override;

 private:
  void subscribe();
  void OnGameModeSelected(::GameMode mode, bool hasDifficulty);
  void OnActiveGameMode(::GameMode mode, bool withDifficulty);
  void OnEmblemEntered(::GameMode mode, bool hasDifficulty);
  void ChangeDescriptionText(::GameMode mode);
  void ShowCountdown(::GameMode mode, long long price);
  void StartLeagueTimer(::GameMode mode);
  void EnableNonKnockoutMode();
  void EnableKnockoutLeagueMode();
  void EnableTicketMode();
  void ApplyLayout(bool playButton, bool ticketButton, float rewardsBarAlpha, bool knockoutBar);
  GameModeParam* paramOf(::GameMode mode);
  engine::Routine WaitForUserDataAndCheckKnockoutMode();

  std::map<::GameMode, engine::UtcTime> tournamentEndDates_;
  std::optional<std::map<::GameMode, GameModeInfo>> gameModeWinnerRewardsData_;
  std::optional<std::map<::GameMode, std::optional<engine::UtcTime>>> comingSoonGameMode_;
  engine::RoutineHandle knockoutWait_;
  engine::ScopedConnection itemSelected_, activityUpdate_, tournamentUpdate_;
};
