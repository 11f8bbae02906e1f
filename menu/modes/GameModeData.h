#pragma once
// What the game-mode carousel reports for the card it selected.

#include "network/dto/GameMode.h"

class IBISScrollableItemData {
 public:
  virtual ~IBISScrollableItemData() = default;
};

class GameModeData : public IBISScrollableItemData {
 public:
  GameModeData(::GameMode gameMode, bool isLocked, bool hasDifficulty)
      : GameMode(gameMode), HasDifficulty(hasDifficulty), IsLocked(isLocked) {}

  ::GameMode GameMode;
  bool HasDifficulty;
  bool IsLocked;
};
