#include "shop/RewardAnalytics.h"

#include <stdexcept>
#include <variant>

#include <fmt/format.h>

#include "json/Enum.h"
#include "network/content/Rewards.h"

namespace Modules::Shop {

namespace {

std::out_of_range notCovered(const IReward& reward) {
  return std::out_of_range(fmt::format("No analytics for a reward of type {}", static_cast<int>(reward.RewardType())));
}

}  // namespace

int CreateAmountForRewards(const IReward& reward) {
  switch (reward.RewardType()) {
    case RewardType::COIN:
    case RewardType::KEY:
      if (const auto* count = std::get_if<std::int64_t>(&reward.Value())) return static_cast<int>(*count);
      throw std::out_of_range("A coin or key reward without a count");
    case RewardType::CHEST:
    case RewardType::COSMETIC:
    case RewardType::POWERUP:
      return 1;
    default:
      throw notCovered(reward);
  }
}

ResourceEventCurrency GetCurrencyByRewardType(const IReward& reward) {
  switch (reward.RewardType()) {
    case RewardType::COIN: return ResourceEventCurrency::Coin;
    case RewardType::KEY: return ResourceEventCurrency::Key;
    case RewardType::POWERUP:
      if (const auto* value = std::get_if<PowerUpValue>(&reward.Value())) {
        const int ability = static_cast<int>(value->Ability);
        const int rarity = static_cast<int>(value->Rarity);
        if (ability >= 0 && ability <= 3 && rarity >= 0 && rarity <= 2) {
          return static_cast<ResourceEventCurrency>(4 + 3 * ability + rarity);
        }
      }
      throw std::out_of_range("A power-up reward without a known ability and rarity");
    default:
      throw notCovered(reward);
  }
}

std::string CreateUniqueIdForReward(const IReward& reward) {
  const std::string type(json::enumName(reward.RewardType()).value_or("?"));
  const RewardValue& value = reward.Value();
  switch (reward.RewardType()) {
    case RewardType::COIN:
    case RewardType::KEY:
      if (const auto* count = std::get_if<std::int64_t>(&value)) return fmt::format("{}-{}", type, *count);
      break;
    case RewardType::CHEST:
      if (const auto* rarity = std::get_if<ChestRarity>(&value)) {
        return type + "-" + std::string(json::enumName(*rarity).value_or("?"));
      }
      break;
    case RewardType::COSMETIC:
      if (const auto* item = std::get_if<ItemConstants::CosmeticItem>(&value)) return fmt::format("{}-{}", type, item->Index);
      break;
    case RewardType::POWERUP:
      if (const auto* power = std::get_if<PowerUpValue>(&value)) {
        return type + "-" + std::string(json::enumName(power->Ability).value_or("?")) + "-" +
               std::string(json::enumName(power->Rarity).value_or("?"));
      }
      break;
    default:
      break;
  }
  throw notCovered(reward);
}

}  // namespace Modules::Shop
