#pragma once
// What the power-up deck and its cards read of the match on screen. The
// match screen installs these while it is shown; without them the deck sees
// no match: turn 0, never the player's turn, no health and mode 0.
#include <optional>
#include <string>

#include "network/dto/GameMode.h"

struct PowerUpMatchState {
  // The server turn number of the last status the screen applied.
  static inline int (*TurnNumber)() = nullptr;
  // Whether the current turn is the signed-in player's.
  static inline bool (*IsPlayersTurn)() = nullptr;
  // The player's hearts in the match; none before the first status.
  static inline std::optional<int> (*PlayerHealth)() = nullptr;
  // The mode of the match on screen.
  static inline GameMode (*GameType)() = nullptr;
  // The onboarding step event of the match screen (step, name, turn).
  static inline void (*TutorialAnalytic)(int step, const std::string& eventName, int turn) = nullptr;

  static int CurrentTurnNumber() { return TurnNumber ? TurnNumber() : 0; }
  static bool PlayersTurn() { return IsPlayersTurn && IsPlayersTurn(); }
  static std::optional<int> Health() { return PlayerHealth ? PlayerHealth() : std::nullopt; }
  static GameMode CurrentGameType() { return GameType ? GameType() : GameMode{}; }
};
