#pragma once
// The power-up vocabulary: what a power-up does and how strong it is. Both
// travel as numbers (names in any letter case are read too).

#include "json/Enum.h"

enum class PowerUpAbility { KEY_LIMITER = 0, SUBMIT_TIME_INCREASE = 1, HEAL = 2, HIDE_WORD = 3 };
TW_JSON_ENUM(PowerUpAbility, KEY_LIMITER, SUBMIT_TIME_INCREASE, HEAL, HIDE_WORD)

enum class PowerUpRarity { COMMON = 0, RARE = 1, LEGENDARY = 2 };
TW_JSON_ENUM(PowerUpRarity, COMMON, RARE, LEGENDARY)
