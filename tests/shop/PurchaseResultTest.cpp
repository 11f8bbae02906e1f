// The purchase result: the counters show the new wallet at once, each
// increase flies to its counter (one item per unit up to ten, ten for more),
// spending flies nothing, and only a cosmetic of a new Index lights the red
// dot.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/badges/BadgeCenter.h"
#include "core/connection/NumberCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestEngine.h"
#include "network/ServerAndData/UserData.h"
#include "network/content/Rewards.h"
#include "shop/ShopRewardParticleController.h"
#include "shop/UserShopComparer.h"

namespace {

using CosmeticItem = ItemConstants::CosmeticItem;
using CosmeticRarity = ItemConstants::CosmeticRarity;
using CosmeticType = ItemConstants::CosmeticType;
using Modules::Shop::RewardParticleLocation;
using Modules::Shop::ShopRewardParticleController;
using Modules::Shop::UserShopComparer;
using ServerAndData::UserData;

::UserShop Wallet(int coins, int keys, std::vector<CosmeticItem> cosmetics = {}) {
  ::UserShop shop;
  // Builds a wallet in memory without any server reply; each owned cosmetic is wrapped in its own
  // CosmeticReward, since the list holds pointers to rewards.
  shop.coin = coins;
  shop.key = keys;
  for (const CosmeticItem& item : cosmetics) shop.ownedCosmetics.push_back(std::make_shared<CosmeticReward>(item));
  return shop;
}

// Builds a small shop page for each test: the comparer sits on the page, the particle controller
// on a child, and targets and prefabs on further children. A test hands the comparer a new wallet,
// then steps the engine and watches the controller's children.
class PurchaseResultTest : public ::testing::Test {
 protected:
  PurchaseResultTest() {
    // The badge registry is static and outlives a test. It is emptied here and again in the
    // destructor, so an Index registered by one test can't show up in another.
    BadgeCenter::registeredBadges().clear();
    auto& page = engine::GameObject::create("ShopPanel");
    coinTarget = &engine::GameObject::create("CoinCounter", &page);
    // Both counters stand at y 900 and the cosmetics tab at y -900, so the height at which a key
    // was last seen tells which target it flew to.
    coinTarget->transform().setPosition({300, 900, 0});
    keyTarget = &engine::GameObject::create("KeyCounter", &page);
    keyTarget->transform().setPosition({-300, 900, 0});
    cosmeticTab = &engine::GameObject::create("CosmeticTab", &page);
    cosmeticTab->transform().setPosition({0, -900, 0});
    // The prefabs hang under the page and not under the controller, so flying() counts launched
    // copies and leaves the prefabs themselves out.
    coinPrefab = &engine::GameObject::create("FlyingCoin", &page);
    keyPrefab = &engine::GameObject::create("FlyingKey", &page);
    auto& from = engine::GameObject::create("Particles", &page);
    particles = &from.addComponent<ShopRewardParticleController>();
    // Targets and prefabs are two maps under the same location keys; a location needs an entry in
    // both to have something to launch and somewhere to send it.
    particles->rewardTargetLocation = {{RewardParticleLocation::CoinLocation, coinTarget->transform()},
                                       {RewardParticleLocation::KeyLocation, keyTarget->transform()}};
    particles->rewardTargetPrefab = {{RewardParticleLocation::CoinLocation, *coinPrefab},
                                     {RewardParticleLocation::KeyLocation, *keyPrefab}};
    particles->inventoryTarget = cosmeticTab->transform();
    comparer = &page.addComponent<UserShopComparer>();
    comparer->shopRewardParticleController = *particles;
    comparer->coinCounter = coinTarget->addComponent<Modules::NumberCounter>();
    comparer->keyCounter = keyTarget->addComponent<Modules::NumberCounter>();
    t.step();
  }
  ~PurchaseResultTest() override { BadgeCenter::registeredBadges().clear(); }

  // The flying items under the controller now.
  int flying(const char* name) {
    int n = 0;
    // The comparison adds 1 for a matching name and 0 otherwise. It looks at direct children only
    // and relies on a copy keeping its prefab's name.
    for (const auto& child : particles->gameObject().children()) n += child->name() == name;
    return n;
  }

  // Declared first, so the engine exists before the constructor body creates objects. The pointers
  // below don't own what they point to.
  engine::testing::TestEngine t;
  engine::GameObject* coinTarget = nullptr;
  engine::GameObject* keyTarget = nullptr;
  engine::GameObject* cosmeticTab = nullptr;
  engine::GameObject* coinPrefab = nullptr;
  engine::GameObject* keyPrefab = nullptr;
  ShopRewardParticleController* particles = nullptr;
  UserShopComparer* comparer = nullptr;
};

TEST_F(PurchaseResultTest, IncreasesFlyToTheirCountersAndSpendingOnlyUpdatesThem) {
  struct Case {
    const char* name;
    ::UserShop before, after;
    bool keysToInventory;
    int coinsFlying, keysFlying;
  };
  // The wallet differences are 1120 - 120 = 1000 coins, capped at ten items; 5 - 2 = 3 keys, one
  // item each; and 620 - 1120 = -500 coins, which launches nothing.
  const std::vector<Case> cases{
      {"a thousand coins fly as ten", Wallet(120, 2), Wallet(1120, 2), false, 10, 0},
      {"three keys fly as three, to the cosmetics tab", Wallet(120, 2), Wallet(120, 5), true, 0, 3},
      {"coins spent fly nothing", Wallet(1120, 2), Wallet(620, 2), false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The stored wallet is the baseline the update is compared with, so it has to be set before
    // the new one is handed over. Setting it for each case also drops what the previous case left.
    UserData::SetUserShop(c.before);
    particles->keysGoToInventory = c.keysToInventory;
    comparer->HandleUserShopUpdates(c.after);
    // Read before any frame is stepped: the counters must not wait for the items to land.
    EXPECT_EQ(comparer->coinCounter->Value(), c.after.coin);
    EXPECT_EQ(comparer->keyCounter->Value(), c.after.key);
    ASSERT_TRUE(UserShopComparer::TmpUserShop().has_value());
    EXPECT_EQ(UserShopComparer::TmpUserShop()->coin, c.after.coin);
    // Items start and land at different times, so a single frame may not show them all. The loop
    // keeps the highest count seen, which can be checked as an upper limit but not as an exact
    // number.
    int mostCoins = 0, mostKeys = 0;
    engine::Vec3 lastKeyAt{};
    // 150 frames of 0.02 s are 3 s, a second more than the flights need.
    for (int frame = 0; frame < 150; ++frame) {
      t.step(0.02);
      mostCoins = std::max(mostCoins, flying("FlyingCoin"));
      mostKeys = std::max(mostKeys, flying("FlyingKey"));
      for (const auto& child : particles->gameObject().children()) {
        // A landed item is gone, so its last position has to be recorded while it is still a
        // child.
        if (child->name() == "FlyingKey") lastKeyAt = child->transform().position();
      }
    }
    // Launches overlap: several are in the air at once, all land by 2 s.
    EXPECT_EQ(particles->ItemsInFlight(), 0u);
    EXPECT_EQ(flying("FlyingCoin") + flying("FlyingKey"), 0);
    EXPECT_EQ(mostCoins > 0, c.coinsFlying > 0);
    EXPECT_LE(mostCoins, c.coinsFlying);
    EXPECT_LE(mostKeys, c.keysFlying);
    if (c.keysFlying > 0) {
      const engine::Vec3 tab = cosmeticTab->transform().position();
      // The last sample comes from before the landing, hence the tolerance of 60; the other
      // possible target is 1800 away.
      EXPECT_NEAR(lastKeyAt.y, tab.y, 60) << "keys land on the cosmetics tab";
    }
  }
}

TEST_F(PurchaseResultTest, TheNumberOfItemsLaunchedFollowsTheAmount) {
  struct Case {
    int amount, launched;
  };
  for (const Case& c : {Case{1000, 10}, Case{10, 10}, Case{3, 3}, Case{0, 0}, Case{-5, 0}}) {
    SCOPED_TRACE(c.amount);
    particles->PlayParticle(RewardParticleLocation::CoinLocation, c.amount);
    // No frame has passed yet, so this counts the whole launch, including items whose start is
    // still delayed. Here the exact number can be checked: the amount itself up to ten, and none
    // for zero or less.
    EXPECT_EQ(particles->ItemsInFlight(), static_cast<std::size_t>(c.launched));
    // Lets every item land, so the next amount starts from an empty count.
    t.runFor(2.5);
    EXPECT_EQ(particles->ItemsInFlight(), 0u);
  }
}

TEST_F(PurchaseResultTest, OnlyACosmeticOfANewIndexLightsTheRedDot) {
  UserData::SetUserShop(Wallet(100, 1, {{CosmeticType::Eye, CosmeticRarity::Common, 4}}));
  // Newness goes by Index alone: the Body of Index 4 differs in type and rarity from the owned Eye
  // 4 but counts as owned. Only 9 is new. Coins and keys stay equal.
  comparer->HandleUserShopUpdates(Wallet(100, 1,
                                         {{CosmeticType::Eye, CosmeticRarity::Common, 4},
                                          {CosmeticType::Body, CosmeticRarity::Rare, 4},
                                          {CosmeticType::Cloth, CosmeticRarity::Legendary, 9}}));
  EXPECT_EQ(BadgeCenter::registeredBadges()[BadgeNotificationLocation::Cosmetics], std::vector<std::int32_t>{9});
}

TEST(ShopRewardPath, TheCurvePassesThroughStartApexAndEnd) {
  const engine::Vec3 start{0, 0, 0}, apex{5, 7, 1}, end{10, 0, 2};
  EXPECT_EQ(ShopRewardParticleController::PathPoint(start, apex, end, 0), start);
  EXPECT_EQ(ShopRewardParticleController::PathPoint(start, apex, end, 0.5), apex);
  EXPECT_EQ(ShopRewardParticleController::PathPoint(start, apex, end, 1), end);
  // Start and end share height 0, so a positive height a quarter of the way along shows that the
  // path is already climbing towards the apex.
  EXPECT_GT(ShopRewardParticleController::PathPoint(start, apex, end, 0.25).y, 0);
}

}  // namespace
