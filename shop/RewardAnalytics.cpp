/*
 * Turns rewards and shop items into the names, ids, amounts and enum values that the analytics
 * events need, and sends two kinds of event. The helpers in the unnamed namespace read a reward's
 * content and throw std::out_of_range when it does not fit its type. The public mapping functions
 * let that exception through, so a caller that uses them directly must be ready for it. The two
 * Send functions catch it and log it, so a reward that cannot be described costs an event and does
 * not interrupt the caller.
 */
#include "shop/RewardAnalytics.h"

#include <stdexcept>
#include <variant>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "json/Enum.h"
#include "network/content/Rewards.h"
#include "powerups/PowerUpEventName.h"
#include "shop/ShopItem.h"

namespace Modules::Shop {

namespace {

// Returns the exception instead of throwing it, so the throw stands at the call site and visibly
// ends that branch.
std::out_of_range notCovered(const IReward& reward) {
  return std::out_of_range(fmt::format("No analytics for a reward of type {}", static_cast<int>(reward.RewardType())));
}

// Throws for a value without a name, so no id is built with a gap in it.
template <typename E>
std::string memberName(E value) {
  if (auto name = json::enumName(value)) return std::string(*name);
  throw std::out_of_range(fmt::format("No member name for the value {}", static_cast<int>(value)));
}

// The concrete reward classes are asked first; the generic Value() is the fallback for a reward of
// another class that holds a plain count.
int CountOf(const IReward& reward) {
  if (const auto* coin = dynamic_cast<const CoinReward*>(&reward)) return coin->GetValue();
  if (const auto* key = dynamic_cast<const KeyReward*>(&reward)) return key->GetValue();
  if (const auto* count = std::get_if<std::int64_t>(&reward.Value())) return static_cast<int>(*count);
  throw std::out_of_range("A coin or key reward without a count");
}

ChestRarity RarityOf(const IReward& reward) {
  // The cast does not check the number, so the result may match no named rarity. memberName and
  // GetCurrencyByRewardType deal with that case by throwing.
  if (const auto* chest = dynamic_cast<const ChestReward*>(&reward)) return static_cast<ChestRarity>(chest->GetValue());
  if (const auto* rarity = std::get_if<ChestRarity>(&reward.Value())) return *rarity;
  throw std::out_of_range("A chest reward without a rarity");
}

// Returns a reference into what reward.Value() refers to, so use it while the reward is alive.
const ItemConstants::CosmeticItem& CosmeticOf(const IReward& reward) {
  if (const auto* item = std::get_if<ItemConstants::CosmeticItem>(&reward.Value())) return *item;
  throw std::out_of_range("A cosmetic reward without a cosmetic");
}

const PowerUpValue& PowerUpOf(const IReward& reward) {
  if (const auto* value = std::get_if<PowerUpValue>(&reward.Value())) return *value;
  throw std::out_of_range("A power-up reward without a power-up");
}

// The part that names this one reward among those of its type.
std::string OwnPart(const IReward& reward, bool bundles) {
  // Coins and keys are told apart by count, chests by rarity, cosmetics by index, power-ups by
  // ability alone and bundles by banner id. Two power-ups of the same ability but different rarity
  // therefore get the same part.
  switch (reward.RewardType()) {
    case RewardType::COIN:
    case RewardType::KEY: return std::to_string(CountOf(reward));
    case RewardType::CHEST: return memberName(RarityOf(reward));
    case RewardType::COSMETIC: return std::to_string(CosmeticOf(reward).Index);
    case RewardType::POWERUP: return PowerUpEventName(PowerUpOf(reward).Ability);
    case RewardType::BUNDLE:
      // With bundles off, the break leads to the same exception as an unsupported type.
      if (!bundles) break;
      if (const auto* bundle = std::get_if<BundleValue>(&reward.Value())) return bundle->BannerId;
      throw std::out_of_range("A bundle reward without a bundle");
    default: break;
  }
  throw notCovered(reward);
}

}  // namespace

// These spellings are fixed here, apart from the enum's member names that the ids use, so renaming
// an enum member leaves them as they are.
std::string GetRewardName(RewardType type) {
  switch (type) {
    case RewardType::COIN: return "Coin";
    case RewardType::KEY: return "Key";
    case RewardType::CHEST: return "Chest";
    case RewardType::COSMETIC: return "Cosmetic";
    case RewardType::POWERUP: return "PowerUp";
    case RewardType::BUNDLE: return "Bundle";
    default: break;
  }
  throw std::out_of_range(fmt::format("rewardType: no name for {}", static_cast<int>(type)));
}

std::string CreateUniqueIdForShopItem(const IReward& reward, Enums::ShopItemCategory category, bool isVideoReward) {
  std::string own = OwnPart(reward, true);
  // The parts are category, reward type, an optional "VI" and the reward's own part. A video
  // reward of 5 coins therefore ends in "-VI-5", and the same reward without video in "-5".
  return memberName(category) + "-" + memberName(reward.RewardType()) + (isVideoReward ? "-VI" : "") + "-" + own;
}

std::string CreateUniqueIdForReward(const IReward& reward) {
  // Passes false, so a bundle throws here although CreateUniqueIdForShopItem accepts it.
  std::string own = OwnPart(reward, false);
  return memberName(reward.RewardType()) + "-" + own;
}

int CreateAmountForRewards(const IReward& reward) {
  switch (reward.RewardType()) {
    case RewardType::COIN:
    case RewardType::KEY: return CountOf(reward);
    // These are single things, so the amount is 1 whatever their rarity, index or ability.
    case RewardType::CHEST:
    case RewardType::COSMETIC:
    case RewardType::POWERUP: return 1;
    default: throw notCovered(reward);
  }
}

ResourceEventCurrency GetCurrencyByRewardType(const IReward& reward) {
  switch (reward.RewardType()) {
    case RewardType::COIN: return ResourceEventCurrency::Coin;
    case RewardType::KEY: return ResourceEventCurrency::Key;
    case RewardType::CHEST:
      // There is no default, so a rarity outside the named ones falls out of the switch to the
      // throw below it.
      switch (RarityOf(reward)) {
        case ChestRarity::COMMON: return ResourceEventCurrency::PaidChestA;
        case ChestRarity::RARE: return ResourceEventCurrency::PaidChestB;
        case ChestRarity::LEGENDARY: return ResourceEventCurrency::PaidChestC;
        case ChestRarity::MYTHIC: return ResourceEventCurrency::PaidChestD;
        case ChestRarity::FirstBox: return ResourceEventCurrency::FreeChestA;
        case ChestRarity::SecondBox: return ResourceEventCurrency::FreeChestB;
        case ChestRarity::ThirdBox: return ResourceEventCurrency::FreeChestC;
        case ChestRarity::ForthBox: return ResourceEventCurrency::FreeChestD;
      }
      throw std::out_of_range("reward: a chest of an unknown rarity");
    case RewardType::COSMETIC: return ResourceEventCurrency::Cosmetic;
    case RewardType::POWERUP: {
      const PowerUpValue& value = PowerUpOf(reward);
      const int ability = static_cast<int>(value.Ability);
      const int rarity = static_cast<int>(value.Rarity);
      // The range check keeps the formula within 4 to 15; a value outside it would land on an
      // unrelated currency.
      if (ability >= 0 && ability <= 3 && rarity >= 0 && rarity <= 2) {
        // Relies on ResourceEventCurrency holding the power-ups at 4 to 15, grouped by ability
        // with three rarities each. Ability 2 with rarity 1 gives 4 + 6 + 1 = 11. Reordering any
        // of the three enums breaks this mapping without a compile error.
        return static_cast<ResourceEventCurrency>(4 + 3 * ability + rarity);
      }
      throw std::out_of_range("reward: a power-up of an unknown ability or rarity");
    }
    default: throw notCovered(reward);
  }
}

ResourceEventItemType GetShopItemTypeByCategory(Enums::ShopItemCategory category, RewardType rewardType) {
  using Enums::ShopItemCategory;
  switch (category) {
    case ShopItemCategory::COSMETIC: return ResourceEventItemType::ShopItem_Cosmetics;
    case ShopItemCategory::FREE_REWARD:
      // The reward type matters for this category alone, and a type other than KEY is reported as
      // free coins.
      return rewardType == RewardType::KEY ? ResourceEventItemType::ShopItem_FreeKeys
                                           : ResourceEventItemType::ShopItem_FreeCoins;
    case ShopItemCategory::CHEST: return ResourceEventItemType::ShopItem_PaidChests;
    case ShopItemCategory::KEY: return ResourceEventItemType::ShopItem_PaidKeys;
    case ShopItemCategory::COIN: return ResourceEventItemType::ShopItem_PaidCoins;
    case ShopItemCategory::POWER: return ResourceEventItemType::ShopItem_Powers;
    default: break;
  }
  throw std::out_of_range(fmt::format("category: no item type for {}", static_cast<int>(category)));
}

void SendRewardSourceEvent(ResourceEventItemType itemType, const IReward& reward) {
  try {
    // Built before the manager is looked up, so a reward without an id is logged even when there
    // is no analytics manager.
    const std::string itemId = memberName(itemType) + "-" + CreateUniqueIdForReward(reward);
    if (auto* analytics = GameAnalyticsManager::Instance()) {
      // The currency and amount are worked out as arguments, so if either throws, the event is not
      // sent at all.
      analytics->TrackResourceEvent(GAResourceFlowType::Source, itemType, itemId, GetCurrencyByRewardType(reward),
                                    CreateAmountForRewards(reward));
    }
  } catch (const std::exception& error) {
    engine::Log::error("The resource event of a {} reward was not sent: {}", static_cast<int>(reward.RewardType()),
                       error.what());
  }
}

void SendShopDesignEvent(const Models::ShopItem& item, std::string_view step) {
  try {
    // Thrown into the handler below, so a missing reward is logged the same way as one that has no
    // name or id.
    if (!item.Reward) throw std::out_of_range("the item has no reward");
    const std::string name = GetRewardName(item.Reward->RewardType());
    // Passes false for the video flag, so these ids carry no "-VI" part.
    const std::string id = CreateUniqueIdForShopItem(*item.Reward, item.Category, false);
    if (auto* analytics = GameAnalyticsManager::Instance()) analytics->TrackDesignEvent("Shop", name, id, std::string(step));
  } catch (const std::exception& error) {
    engine::Log::warning("The shop event \"{}\" of '{}' was not sent: {}", step, item.Id, error.what());
  }
}

}  // namespace Modules::Shop
