#pragma once
// The main menu, in its least form until its screen is built: a panel that
// says it is the main menu, and the entrance fees as the main menu last
// received them (the results panel reads them).

#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"
#include "network/converters/RewardDicConverter.h"
#include "network/dto/GameMode.h"
#include "shop/Price.h"

namespace engine {
class Component;
class Resources;
}

class LevelSelectionPanelProvider;

class MainMenuPanel : public engine::Behaviour {
 public:
  static constexpr const char* TemplateName = "MainMenuPanel";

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

  // Registers the template "MainMenuPanel".
  static void AddTemplate(engine::Resources& resources);

  // Swaps the top of the panel stack holding `from` for the main menu and
  // then closes the screens below it, so the menu is the root page again.
  // False (logged) when `from` is on no panel stack.
  static bool ShowAsRoot(const engine::Component& from);

 protected:
  void start() override;
};
