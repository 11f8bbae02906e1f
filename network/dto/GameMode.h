#pragma once
// The game modes and difficulties that nearly every request and reply
// carries, as numbers. GameMode has no member 0.

#include "json/Enum.h"

enum class GameMode {
  PVP_TURN_BASE = 1,
  First_GamePlay_TUTORIAL = 2,
  Second_GamePlay_TUTORIAL = 3,
  Third_GamePlay_Tutorial = 5,
  PVP_TURN_BASE_REAL_REWARD = 4,
  PVP_TURN_BASE_KNOCKOUT_CUP = 6,
  PVP_DIFFICULTY_FREE = 7,
  DISABLED = 8,
};
TW_JSON_ENUM(GameMode, PVP_TURN_BASE, First_GamePlay_TUTORIAL, Second_GamePlay_TUTORIAL, Third_GamePlay_Tutorial,
             PVP_TURN_BASE_REAL_REWARD, PVP_TURN_BASE_KNOCKOUT_CUP, PVP_DIFFICULTY_FREE, DISABLED)

enum class Difficulty { VERY_EASY = 0, EASY = 1, MEDIUM = 2, HARD = 3, VERY_HARD = 4, EXPERT = 5 };
TW_JSON_ENUM(Difficulty, VERY_EASY, EASY, MEDIUM, HARD, VERY_HARD, EXPERT)
