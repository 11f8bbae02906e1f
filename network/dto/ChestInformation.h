#pragma once
// What each chest kind may hold (the chest-information reply). Map keys
// travel as member names or numbers of their enumeration.

#include <map>
#include <string>
#include <utility>

#include "json/Record.h"
#include "json/Tree.h"
#include "network/content/ItemConstants.h"
#include "network/content/RewardType.h"
#include "powerups/PowerUpTypes.h"

struct ChestInformation {
  // Coin range per chest kind: {"min": integer, "max": integer}.
  std::map<ChestRarity, json::Tree> coinInChest;
  std::map<ChestRarity, std::map<ItemConstants::CosmeticRarity, int>> cosmeticNumberInChest;
  std::map<ChestRarity, std::map<PowerUpRarity, int>> powerUpNumberInChest;

  ChestInformation() = default;
  ChestInformation(std::map<ChestRarity, json::Tree> coins,
                   std::map<ChestRarity, std::map<ItemConstants::CosmeticRarity, int>> cosmetics,
                   std::map<ChestRarity, std::map<PowerUpRarity, int>> powerUps)
      : coinInChest(std::move(coins)), cosmeticNumberInChest(std::move(cosmetics)), powerUpNumberInChest(std::move(powerUps)) {}

  // The texts of a chest kind's contents, COIN, COSMETIC and POWERUP in that
  // order: "min - max" coins, "<count> عدد" cosmetics and power-ups; an
  // empty text when the chest holds none of that kind, or (with a logged
  // warning) when the reply said nothing about the kind for this chest.
  std::map<RewardType, std::string> GetInfo(ChestRarity rarity) const;

  static constexpr auto jsonMembers =
      json::members(json::member("coinInChest", &ChestInformation::coinInChest),
                    json::member("cosmeticNumberInChest", &ChestInformation::cosmeticNumberInChest),
                    json::member("powerUpNumberInChest", &ChestInformation::powerUpNumberInChest));
};
