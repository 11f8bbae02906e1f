// The names the shop's analytics give rewards, currencies and item types,
// which every screen that reports a reward uses; and the resource event of
// a reward gained.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/testing/TestEngine.h"
#include "network/content/Rewards.h"
#include "services/GameAnalyticsManager.h"
#include "shop/RewardAnalytics.h"

namespace {

using namespace Modules::Shop;
using Category = Modules::Shop::Enums::ShopItemCategory;
using Currency = ResourceEventCurrency;
using ItemType = ResourceEventItemType;

// These helpers return the base type, so the functions under test have to find the kind of reward
// from the object itself.
std::shared_ptr<IReward> Coin(int n) { return std::make_shared<CoinReward>(n); }
std::shared_ptr<IReward> Key(int n) { return std::make_shared<KeyReward>(n); }
std::shared_ptr<IReward> Chest(ChestRarity r) { return std::make_shared<ChestReward>(r); }
// Type and rarity are fixed because the ids are built from the index alone, as in COSMETIC-12.
std::shared_ptr<IReward> Cosmetic(int index) {
  return std::make_shared<CosmeticReward>(
      ItemConstants::CosmeticItem(ItemConstants::CosmeticType::Eye, ItemConstants::CosmeticRarity::Rare, index));
}
// The two arguments end up in different names: the ability gives the id its ending, and ability
// and rarity together pick the currency, so HIDE_WORD with LEGENDARY reads POWERUP-Hide and
// PowerHideC.
std::shared_ptr<IReward> Power(PowerUpAbility a, PowerUpRarity r) {
  return std::make_shared<PowerUpReward>(PowerUpValue(a, r));
}
// The banner id is the one field that enters a bundle's shop id; the others keep their defaults.
std::shared_ptr<IReward> Bundle(std::string bannerId) {
  BundleValue value;
  value.BannerId = std::move(bannerId);
  return std::make_shared<BundleReward>(value);
}
std::shared_ptr<IReward> Physical() { return std::make_shared<PhysicalReward>("هدفون"); }

TEST(RewardAnalytics, NamesEachRewardAsTheReportsShowIt) {
  struct Case {
    std::shared_ptr<IReward> reward;
    Category category;
    std::string shopItemId, rewardId, name;
    // Coins and keys report their count; a chest, a cosmetic or a power-up counts as 1.
    int amount;
    Currency currency;
  };
  const std::vector<Case> cases{
      {Coin(1000), Category::COIN, "COIN-COIN-1000", "COIN-1000", "Coin", 1000, Currency::Coin},
      {Key(5), Category::FREE_REWARD, "FREE_REWARD-KEY-5", "KEY-5", "Key", 5, Currency::Key},
      {Chest(ChestRarity::RARE), Category::CHEST, "CHEST-CHEST-RARE", "CHEST-RARE", "Chest", 1, Currency::PaidChestB},
      {Chest(ChestRarity::ThirdBox), Category::CHEST, "CHEST-CHEST-ThirdBox", "CHEST-ThirdBox", "Chest", 1,
       Currency::FreeChestC},
      {Cosmetic(12), Category::COSMETIC, "COSMETIC-COSMETIC-12", "COSMETIC-12", "Cosmetic", 1, Currency::Cosmetic},
      {Power(PowerUpAbility::SUBMIT_TIME_INCREASE, PowerUpRarity::COMMON), Category::POWER, "POWER-POWERUP-Time",
       "POWERUP-Time", "PowerUp", 1, Currency::PowerTimeA},
      {Power(PowerUpAbility::HIDE_WORD, PowerUpRarity::LEGENDARY), Category::POWER, "POWER-POWERUP-Hide",
       "POWERUP-Hide", "PowerUp", 1, Currency::PowerHideC},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shopItemId);
    // In these rows the shop id is the category, a dash and the reward id: five free keys give
    // FREE_REWARD and KEY-5, so FREE_REWARD-KEY-5. A chest bought in the CHEST category therefore
    // repeats the word.
    EXPECT_EQ(CreateUniqueIdForShopItem(*c.reward, c.category, false), c.shopItemId);
    EXPECT_EQ(CreateUniqueIdForReward(*c.reward), c.rewardId);
    EXPECT_EQ(GetRewardName(c.reward->RewardType()), c.name);
    EXPECT_EQ(CreateAmountForRewards(*c.reward), c.amount);
    EXPECT_EQ(GetCurrencyByRewardType(*c.reward), c.currency);
  }
  // With the last argument true, VI goes between the kind and the amount, which keeps this id
  // apart from COIN-50 in the same category.
  EXPECT_EQ(CreateUniqueIdForShopItem(*Coin(50), Category::FREE_REWARD, true), "FREE_REWARD-COIN-VI-50");
  // A bundle has a shop id but no reward id; the next test expects the latter to be refused.
  EXPECT_EQ(CreateUniqueIdForShopItem(*Bundle("spring"), Category::BUNDLE, false), "BUNDLE-BUNDLE-spring");
}

TEST(RewardAnalytics, KindsWithoutANameAreRefused) {
  // Each call is wrapped in a function so that it runs inside EXPECT_THROW; called directly, it
  // would throw while the table is being built.
  const std::vector<std::pair<const char*, std::function<void()>>> refused{
      {"a physical prize's name", [] { GetRewardName(RewardType::PHYSICAL); }},
      {"a physical prize's id", [] { CreateUniqueIdForShopItem(*Physical(), Category::COIN, false); }},
      {"a bundle's reward id", [] { CreateUniqueIdForReward(*Bundle("spring")); }},
      {"a bundle's currency", [] { GetCurrencyByRewardType(*Bundle("spring")); }},
      {"a physical prize's amount", [] { CreateAmountForRewards(*Physical()); }},
      {"a per-part cosmetic category", [] { GetShopItemTypeByCategory(Category::COSMETIC_CLOTH, RewardType::COSMETIC); }},
  };
  for (const auto& [what, call] : refused) {
    SCOPED_TRACE(what);
    // The exact type matters, as another exception also fails the test. A kind added to the
    // rewards without a name here is refused instead of being reported under a wrong one.
    EXPECT_THROW(call(), std::out_of_range);
  }
}

// The category alone decides the type for paid items. FREE_REWARD is the exception: there the
// reward kind chooses between FreeKeys and FreeCoins.
TEST(RewardAnalytics, ShopItemTypesFollowTheCategoryAndAFreeRewardsKind) {
  EXPECT_EQ(GetShopItemTypeByCategory(Category::COIN, RewardType::COIN), ItemType::ShopItem_PaidCoins);
  EXPECT_EQ(GetShopItemTypeByCategory(Category::KEY, RewardType::KEY), ItemType::ShopItem_PaidKeys);
  EXPECT_EQ(GetShopItemTypeByCategory(Category::CHEST, RewardType::CHEST), ItemType::ShopItem_PaidChests);
  EXPECT_EQ(GetShopItemTypeByCategory(Category::COSMETIC, RewardType::COSMETIC), ItemType::ShopItem_Cosmetics);
  EXPECT_EQ(GetShopItemTypeByCategory(Category::POWER, RewardType::POWERUP), ItemType::ShopItem_Powers);
  EXPECT_EQ(GetShopItemTypeByCategory(Category::FREE_REWARD, RewardType::KEY), ItemType::ShopItem_FreeKeys);
  EXPECT_EQ(GetShopItemTypeByCategory(Category::FREE_REWARD, RewardType::COIN), ItemType::ShopItem_FreeCoins);
}

TEST(RewardAnalytics, ARewardSourceEventNamesTheRewardAndAnUnnamedOneIsOnlyLogged) {
  engine::testing::TestEngine t;
  engine::GameObject::create("Analytics").addComponent<GameAnalyticsManager>();
  // Capturing starts once the manager exists, so nothing logged while it was created enters the
  // error count below.
  engine::LogCapture log;
  SendRewardSourceEvent(ItemType::RewardsBar, *Chest(ChestRarity::LEGENDARY));
  // The event's item id is the item type's name joined to the reward id: RewardsBar and
  // CHEST-LEGENDARY. The chest's rarity also picks the currency, PaidChestC.
  EXPECT_TRUE(log.contains("Source, PaidChestC, RewardsBar, RewardsBar-CHEST-LEGENDARY, Amount: 1"));
  // The naming functions throw for a physical prize, but the sender must not pass that on: a
  // reward that can't be named should not interrupt the screen that grants it.
  EXPECT_NO_THROW(SendRewardSourceEvent(ItemType::RewardsBar, *Physical()));
  // Exactly one error over both calls, so the chest's event logged none.
  EXPECT_EQ(log.count(engine::LogLevel::Error), 1u);
}

}  // namespace
