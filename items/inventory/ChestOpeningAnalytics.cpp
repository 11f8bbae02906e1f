#include "items/inventory/ChestOpeningAnalytics.h"

#include <array>
#include <exception>

#include "engine/core/Log.h"
#include "items/InventoryLook.h"
#include "json/Enum.h"
#include "network/content/IReward.h"
#include "network/content/Rewards.h"
#include "services/AnalyticsManager.h"
#include "services/GameAnalyticsManager.h"

namespace ChestOpeningAnalytics {

namespace {

// The analytics service's numbers of the item types and currencies named
// here (it receives the member names, which the ids below spell out).
constexpr int PaidChestRewardType = 19;
constexpr int FreeChestRewardTypes[] = {9, 10, 11, 12};
constexpr int CosmeticCurrency = 3;
constexpr int KeyCurrency = 1;
constexpr int CoinCurrency = 0;
constexpr int PowerCurrencyBase = 4;  // PowerRemoveA; then Time, Life, Hide, three rarities each
constexpr int FreeChestCurrencyBase = 16;
constexpr int PaidChestCurrencyBase = 20;

constexpr std::array<const char*, 4> kPowerNames = {"PowerRemove", "PowerTime", "PowerLife", "PowerHide"};
constexpr std::array<const char*, 4> kRarityLetters = {"A", "B", "C", "D"};

ResourceEventItemType itemTypeOf(ChestRarity rarity) {
  const int value = static_cast<int>(rarity);
  return static_cast<ResourceEventItemType>(value >= 4 ? FreeChestRewardTypes[value - 4] : PaidChestRewardType);
}

void track(GAResourceFlowType flow, ResourceEventItemType type, const std::string& id, ResourceEventCurrency currency,
           int amount) {
  try {
    if (auto* analytics = GameAnalyticsManager::Instance()) analytics->TrackResourceEvent(flow, type, id, currency, amount);
  } catch (const std::exception& e) {
    engine::Log::error("Resource event {} not reported: {}", id, e.what());
  }
}

}  // namespace

std::string ItemTypeName(ChestRarity rarity) {
  const int value = static_cast<int>(rarity);
  if (value >= 4 && value <= 7) return "FreeChest" + std::to_string(value - 3) + "_Reward";
  return "PaidChestReward";
}

std::optional<std::pair<ResourceEventCurrency, std::string>> CurrencyOf(const IReward& reward) {
  auto currency = [](int number, std::string name) {
    return std::make_optional(std::make_pair(static_cast<ResourceEventCurrency>(number), std::move(name)));
  };
  switch (reward.RewardType()) {
    case RewardType::COIN: return currency(CoinCurrency, "Coin");
    case RewardType::KEY: return currency(KeyCurrency, "Key");
    case RewardType::COSMETIC: return currency(CosmeticCurrency, "Cosmetic");
    case RewardType::POWERUP:
      if (const auto* power = std::get_if<PowerUpValue>(&reward.Value())) {
        const auto ability = static_cast<std::size_t>(power->Ability);
        const auto rarity = static_cast<std::size_t>(power->Rarity);
        if (ability < kPowerNames.size() && rarity < 3) {
          return currency(PowerCurrencyBase + static_cast<int>(ability * 3 + rarity),
                          std::string(kPowerNames[ability]) + kRarityLetters[rarity]);
        }
      }
      return std::nullopt;
    case RewardType::CHEST:
      if (const auto number = InventoryLook::RewardNumber(reward); number && *number >= 0 && *number <= 7) {
        const int rarity = static_cast<int>(*number);
        return rarity >= 4 ? currency(FreeChestCurrencyBase + rarity - 4, std::string("FreeChest") + kRarityLetters[rarity - 4])
                           : currency(PaidChestCurrencyBase + rarity, std::string("PaidChest") + kRarityLetters[rarity]);
      }
      return std::nullopt;
    default: return std::nullopt;
  }
}

int AmountOf(const IReward& reward) {
  if (reward.RewardType() == RewardType::COIN || reward.RewardType() == RewardType::KEY) {
    return static_cast<int>(InventoryLook::RewardNumber(reward).value_or(0));
  }
  return 1;
}

void SendOpening(ChestRarity rarity, const RewardList& rewards) {
  const std::string rarityName(json::enumName(rarity).value_or("COMMON"));
  try {
    AnalyticsManager::SendAnalyticEvent("OpenedChests_" + rarityName, "", 0);
  } catch (const std::exception& e) {
    engine::Log::error("The chest opening's event was not sent: {}", e.what());
  }
  const std::string itemType = ItemTypeName(rarity);
  for (const auto& reward : rewards) {
    if (!reward) continue;
    const auto currency = CurrencyOf(*reward);
    if (!currency) {
      engine::Log::warning("A {} reward flows as no currency; its resource event is not sent",
                           json::enumName(reward->RewardType()).value_or("?"));
      continue;
    }
    track(GAResourceFlowType::Source, itemTypeOf(rarity), itemType + "-" + currency->second, currency->first,
          AmountOf(*reward));
  }
  const ChestReward chest(rarity);
  if (const auto currency = CurrencyOf(chest)) {
    track(GAResourceFlowType::Sink, itemTypeOf(rarity), itemType + "-CHEST-" + rarityName, currency->first, 1);
  }
}

}  // namespace ChestOpeningAnalytics
