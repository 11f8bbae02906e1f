#include "items/inventory/ChestOpeningAnalytics.h"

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

using Currency = ResourceEventCurrency;

ResourceEventItemType itemTypeOf(ChestRarity rarity) {
  switch (rarity) {
    case ChestRarity::FirstBox: return ResourceEventItemType::FreeChest1_Reward;
    case ChestRarity::SecondBox: return ResourceEventItemType::FreeChest2_Reward;
    case ChestRarity::ThirdBox: return ResourceEventItemType::FreeChest3_Reward;
    case ChestRarity::ForthBox: return ResourceEventItemType::FreeChest4_Reward;
    default: return ResourceEventItemType::PaidChestReward;
  }
}

// The power-ups' currencies by ability, three rarities each.
constexpr Currency kPowerCurrencies[4][3] = {
    {Currency::PowerRemoveA, Currency::PowerRemoveB, Currency::PowerRemoveC},
    {Currency::PowerTimeA, Currency::PowerTimeB, Currency::PowerTimeC},
    {Currency::PowerLifeA, Currency::PowerLifeB, Currency::PowerLifeC},
    {Currency::PowerHideA, Currency::PowerHideB, Currency::PowerHideC},
};
constexpr Currency kChestCurrencies[8] = {Currency::PaidChestA, Currency::PaidChestB, Currency::PaidChestC,
                                          Currency::PaidChestD, Currency::FreeChestA, Currency::FreeChestB,
                                          Currency::FreeChestC, Currency::FreeChestD};

void track(GAResourceFlowType flow, ResourceEventItemType type, const std::string& id, Currency currency, int amount) {
  try {
    if (auto* analytics = GameAnalyticsManager::Instance()) analytics->TrackResourceEvent(flow, type, id, currency, amount);
  } catch (const std::exception& e) {
    engine::Log::error("Resource event {} not reported: {}", id, e.what());
  }
}

}  // namespace

std::string ItemTypeName(ChestRarity rarity) { return std::string(json::enumName(itemTypeOf(rarity)).value_or("")); }

std::optional<Currency> CurrencyOf(const IReward& reward) {
  switch (reward.RewardType()) {
    case RewardType::COIN: return Currency::Coin;
    case RewardType::KEY: return Currency::Key;
    case RewardType::COSMETIC: return Currency::Cosmetic;
    case RewardType::POWERUP:
      if (const auto* power = std::get_if<PowerUpValue>(&reward.Value())) {
        const auto ability = static_cast<std::size_t>(power->Ability);
        const auto rarity = static_cast<std::size_t>(power->Rarity);
        if (ability < 4 && rarity < 3) return kPowerCurrencies[ability][rarity];
      }
      return std::nullopt;
    case RewardType::CHEST:
      if (const auto number = InventoryLook::RewardNumber(reward); number && *number >= 0 && *number <= 7) {
        return kChestCurrencies[*number];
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
    AnalyticsManager::SendAnalyticEvent("OpenedChests_" + rarityName);
  } catch (const std::exception& e) {
    engine::Log::error("The chest opening's event was not sent: {}", e.what());
  }
  const ResourceEventItemType type = itemTypeOf(rarity);
  const std::string itemType = ItemTypeName(rarity);
  for (const auto& reward : rewards) {
    if (!reward) continue;
    const auto currency = CurrencyOf(*reward);
    if (!currency) {
      engine::Log::warning("A {} reward flows as no currency; its resource event is not sent",
                           json::enumName(reward->RewardType()).value_or("?"));
      continue;
    }
    track(GAResourceFlowType::Source, type, itemType + "-" + std::string(json::enumName(*currency).value_or("")),
          *currency, AmountOf(*reward));
  }
  if (const auto currency = CurrencyOf(ChestReward(rarity))) {
    track(GAResourceFlowType::Sink, type, itemType + "-CHEST-" + rarityName, *currency, 1);
  }
}

}  // namespace ChestOpeningAnalytics
