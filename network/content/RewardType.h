#pragma once
// The kinds of reward and the two enumerations a reward's value may hold.
// All travel as numbers; names in any letter case are read too.

#include "json/Enum.h"

enum class RewardType { COIN = 0, KEY = 1, CHEST = 2, COSMETIC = 3, POWERUP = 4, PHYSICAL = 5, BUNDLE = 6 };
TW_JSON_ENUM(RewardType, COIN, KEY, CHEST, COSMETIC, POWERUP, PHYSICAL, BUNDLE)

// The eight chest kinds; the last four are the box kinds of the shop.
enum class ChestRarity {
  COMMON = 0,
  RARE = 1,
  LEGENDARY = 2,
  MYTHIC = 3,
  FirstBox = 4,
  SecondBox = 5,
  ThirdBox = 6,
  ForthBox = 7,
};
TW_JSON_ENUM(ChestRarity, COMMON, RARE, LEGENDARY, MYTHIC, FirstBox, SecondBox, ThirdBox, ForthBox)

// Selects how the shop presents a bundle.
enum class BundleType { A = 0, B = 1, C = 2, D = 3 };
TW_JSON_ENUM(BundleType, A, B, C, D)
