#pragma once
// Turns the carousel's selection into the main menu's state: the active game
// mode, its theme, name, price, countdowns and reward hint.

#include <map>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/events/Event.h"
#include "network/dto/GameMode.h"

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

  // Called by the main menu once it has the end-of-match reward table.
  void Init(std::map<::GameMode, GameModeInfo> gameModeWinnerRewardsData,
            std::map<::GameMode, std::optional<engine::UtcTime>> comingSoonGameMode);
  // Called by the main menu when the active tournaments arrive.
  void UpdateEndDates(std::map<::GameMode, engine::UtcTime> endDates);
  void SetupLeagueTimer(::GameMode mode);
};
