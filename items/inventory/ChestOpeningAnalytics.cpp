/*
 * Reports what a chest opening gave and what it used up. SendOpening drives the rest: it maps the
 * rarity to a resource item type, asks CurrencyOf and AmountOf about each reward, and hands the
 * result to track. The shop helpers may throw for a reward they cannot convert, and the wrappers
 * turn that into an empty optional or a fallback amount. Each send catches its own std::exception,
 * so one failed event does not stop those after it. No state is kept between calls.
 */
#include "items/inventory/ChestOpeningAnalytics.h"

#include <exception>

#include "engine/core/Log.h"
#include "json/Enum.h"
#include "network/content/IReward.h"
#include "network/content/Rewards.h"
#include "services/AnalyticsManager.h"
#include "services/GameAnalyticsManager.h"
#include "shop/RewardAnalytics.h"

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

void track(GAResourceFlowType flow, ResourceEventItemType type, const std::string& id, Currency currency, int amount) {
  try {
    // Without a manager instance the event is dropped silently; only a thrown error is logged.
    if (auto* analytics = GameAnalyticsManager::Instance()) analytics->TrackResourceEvent(flow, type, id, currency, amount);
  } catch (const std::exception& e) {
    engine::Log::error("Resource event {} not reported: {}", id, e.what());
  }
}

}  // namespace

std::string ItemTypeName(ChestRarity rarity) { return std::string(json::enumName(itemTypeOf(rarity)).value_or("")); }

std::optional<Currency> CurrencyOf(const IReward& reward) {
  try {
    return Modules::Shop::GetCurrencyByRewardType(reward);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

int AmountOf(const IReward& reward) {
  try {
    return Modules::Shop::CreateAmountForRewards(reward);
  } catch (const std::exception&) {
    return 1;
  }
}

// Null rewards are skipped. The sorted list passed by ChestViewPanel is only read here, so the
// order affects nothing but the order of the events.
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
    // The id joins item type and currency name, so a FirstBox reward is sent under
    // "FreeChest1_Reward-" plus the name of its currency.
    track(GAResourceFlowType::Source, type, itemType + "-" + std::string(json::enumName(*currency).value_or("")),
          *currency, AmountOf(*reward));
  }
  // The chest is wrapped as a reward to find its own currency. If it has none, no Sink event is
  // sent; otherwise one chest counts as an amount of 1.
  if (const auto currency = CurrencyOf(ChestReward(rarity))) {
    track(GAResourceFlowType::Sink, type, itemType + "-CHEST-" + rarityName, *currency, 1);
  }
}

}  // namespace ChestOpeningAnalytics
