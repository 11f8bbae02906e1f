/*
 * Exercises the reward classes, their value records and the cosmetic lookup tables through direct
 * calls, without a server. Rewards are built, given a new value with SetValue and read back
 * through the typed GetValue, including values of the wrong kind. Value records are compared,
 * hashed and printed by their members, while bundles also depend on the identity of the reward
 * objects they hold. The last test works on static tables that outlive it, so it checks the state
 * after a first and a second InitData.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/core/Log.h"
#include "network/content/ItemConstants.h"
#include "network/content/Rewards.h"

namespace {

using Item = ItemConstants::CosmeticItem;
using Type = ItemConstants::CosmeticType;
using Rarity = ItemConstants::CosmeticRarity;

TEST(RewardModel, ABundleCannotHoldABundle) {
  // A bundle of ordinary rewards must be accepted, which ties the refusal below to the nested
  // bundle.
  const BundleValue plain("b", BundleType::A, {}, {}, {std::make_shared<CoinReward>(5), std::make_shared<ChestReward>(ChestRarity::RARE)}, 0);
  EXPECT_NO_THROW(BundleReward{plain});

  const auto inner = std::make_shared<BundleReward>(plain);
  auto relabelled = std::make_shared<BundleReward>(plain);
  // This copy reports COIN as its type but is still a BundleReward object. A check that trusted
  // the reported type would let it through, so the constructor has to look at the object itself.
  relabelled->SetRewardType(RewardType::COIN);
  for (const auto& nested : {std::shared_ptr<IReward>(inner), std::shared_ptr<IReward>(relabelled)}) {
    try {
      BundleReward outer(BundleValue("o", BundleType::B, {}, {}, {std::make_shared<KeyReward>(1), nested}, 0));
      // Reached only if the constructor did not throw. FAIL() returns from the test, so the
      // relabelled bundle is not tried once the plain one has been accepted.
      FAIL() << "a bundle inside a bundle was accepted";
    } catch (const std::invalid_argument& error) {
      EXPECT_STREQ(error.what(), "You cannot have a bundle reward inside a bundle.");
    }
  }
}

TEST(RewardModel, TypedValuesReadWhateverValueIsHeld) {
  CoinReward coin(10);
  // A coin's value may be held as an integer or as text. The text is parsed on the way out with
  // its sign kept, so "-42" reads as -42.
  coin.SetValue(std::int64_t{150});
  EXPECT_EQ(coin.GetValue(), 150);
  coin.SetValue(std::string("-42"));
  EXPECT_EQ(coin.GetValue(), -42);

  ChestReward chest(ChestRarity::MYTHIC);
  EXPECT_EQ(chest.GetValue(), 3);
  chest.SetValue(std::int64_t{5});
  EXPECT_EQ(chest.GetValue(), 5);

  // Opened before the first mismatch, so the count at the end covers three: a word in a key, a
  // number too large for a key, and an integer in a cosmetic.
  engine::LogCapture log(engine::LogLevel::Error);
  KeyReward key(1);
  key.SetValue(std::string("legendary"));
  EXPECT_EQ(key.GetValue(), 0);
  // 1 << 40 does not fit in 32 bits, and its low 32 bits are all zero. A silent truncation would
  // therefore also read 0; the error count is what tells a detected overflow from a cut-off one.
  key.SetValue(std::int64_t{1} << 40);
  EXPECT_EQ(key.GetValue(), 0);
  CosmeticReward cosmetic(Item(Type::Eye, Rarity::Rare, 2));
  cosmetic.SetValue(std::int64_t{3});
  // The fallback is a default-built item, not the Eye item that the reward was created with.
  EXPECT_EQ(cosmetic.GetValue(), Item());
  EXPECT_EQ(log.count(engine::LogLevel::Error), 3u);
}

TEST(RewardModel, NewRewardsStartWithTheirOwnType) {
  EXPECT_EQ(CoinReward(1).RewardType(), RewardType::COIN);
  EXPECT_EQ(KeyReward(1).RewardType(), RewardType::KEY);
  EXPECT_EQ(ChestReward(ChestRarity::COMMON).RewardType(), RewardType::CHEST);
  EXPECT_EQ(CosmeticReward(Item()).RewardType(), RewardType::COSMETIC);
  EXPECT_EQ(PowerUpReward(PowerUpValue()).RewardType(), RewardType::POWERUP);
  EXPECT_EQ(PhysicalReward("x").RewardType(), RewardType::PHYSICAL);
  EXPECT_EQ(BundleReward(BundleValue()).RewardType(), RewardType::BUNDLE);
}

TEST(RewardModel, ValueRecordsCompareHashAndPrintByMembers) {
  const PowerUpValue heal(PowerUpAbility::HEAL, PowerUpRarity::RARE);
  EXPECT_EQ(heal, PowerUpValue(PowerUpAbility::HEAL, PowerUpRarity::RARE));
  EXPECT_NE(heal, PowerUpValue(PowerUpAbility::HEAL, PowerUpRarity::COMMON));
  // Equal values must hash alike, or a lookup with a freshly built key would miss. Unequal values
  // may still collide, so nothing here demands different hashes.
  EXPECT_EQ(std::hash<PowerUpValue>{}(heal), std::hash<PowerUpValue>{}(PowerUpValue(PowerUpAbility::HEAL, PowerUpRarity::RARE)));
  EXPECT_EQ(PowerUpValue(PowerUpAbility::KEY_LIMITER, PowerUpRarity::COMMON).ToString(),
            "PowerUpValue { Ability = KEY_LIMITER, Rarity = COMMON }");

  EXPECT_EQ(Item(Type::Eye, Rarity::Rare, 2), Item(Type::Eye, Rarity::Rare, 2));
  EXPECT_NE(Item(Type::Eye, Rarity::Rare, 2), Item(Type::Eye, Rarity::Common, 2));
  EXPECT_EQ(std::hash<Item>{}(Item(Type::Eye, Rarity::Rare, 2)), std::hash<Item>{}(Item(Type::Eye, Rarity::Rare, 2)));
  EXPECT_EQ(Item(Type::Body, Rarity::Common, 0).ToString(), "CosmeticItem { Type = Body, Rarity = Common, Index = 0 }");
  const auto [type, rarity, index] = Item(Type::Cloth, Rarity::Legendary, 12);
  EXPECT_EQ(type, Type::Cloth);
  EXPECT_EQ(rarity, Rarity::Legendary);
  EXPECT_EQ(index, 12);
}

// Copying a bundle copies its shared pointers, so `first` and `copy` hold the same coin object.
// `lookalike` has the same members and also a coin of 10, but a separate object, which is enough
// to make it unequal.
TEST(RewardModel, BundlesAreEqualOnlyWithTheSameRewardObjects) {
  const BundleValue first("b", BundleType::D, {}, {}, {std::make_shared<CoinReward>(10)}, 5);
  const BundleValue copy = first;
  const BundleValue lookalike("b", BundleType::D, {}, {}, {std::make_shared<CoinReward>(10)}, 5);
  EXPECT_EQ(first, copy);
  EXPECT_EQ(std::hash<BundleValue>{}(first), std::hash<BundleValue>{}(copy));
  EXPECT_NE(first, lookalike);
  EXPECT_THAT(first.ToString(), testing::StartsWith("BundleValue { BannerId = b, Type = D, ArrivalDate = "));
}

TEST(ItemConstantsTest, InitDataFillsTheTablesOnce) {
  ItemConstants::InitData();
  const auto& categories = ItemConstants::ShopItemCategoryToCosmeticTypeMap();
  using Category = Modules::Shop::Enums::ShopItemCategory;
  const std::map<Category, Type> expected{{Category::COSMETIC_BODY, Type::Body},   {Category::COSMETIC_EYE, Type::Eye},
                                          {Category::COSMETIC_CLOTH, Type::Cloth}, {Category::COSMETIC_MOUTH, Type::Mouth},
                                          {Category::COSMETIC_SPOTLIGHT, Type::SpotLight}, {Category::COSMETIC_KEY, Type::KeyCap}};
  EXPECT_EQ(categories, expected);
  // An assertion that ends the test, because the next lines dereference begin(), which is invalid
  // on an empty map.
  ASSERT_EQ(ItemConstants::RewardToNameMap().size(), 1u);
  const auto named = ItemConstants::RewardToNameMap().begin()->first;
  EXPECT_EQ(ItemConstants::RewardToNameMap().begin()->second, "Body1");
  EXPECT_EQ(std::dynamic_pointer_cast<CosmeticReward>(named)->GetValue(), Item(Type::Body, Rarity::Common, 0));

  ItemConstants::InitData();
  EXPECT_EQ(ItemConstants::ShopItemCategoryToCosmeticTypeMap(), expected);
  ASSERT_EQ(ItemConstants::RewardToNameMap().size(), 1u);
  // Compares pointers: a second InitData that rebuilt the entry would give a different key object.
  // `named` keeps the first object alive, so its address cannot be reused by a new one.
  EXPECT_EQ(ItemConstants::RewardToNameMap().begin()->first, named);
}

}  // namespace
