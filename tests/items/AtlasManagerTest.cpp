/*
 * Tests card lookups against a small fixture catalogue and then against the card data file.
 * Booting the manager turns its card containers into static tables, and the static lookups answer
 * from those. The tables are shared by the whole process, so each test that looks up cards boots a
 * catalogue of its own first. Lookups differ in their fallback: some give the first card, prizes
 * try another mode, and others answer null.
 */
#include "engine/resources/DataAsset.h"
#include "engine/testing/TestEngine.h"
#include "items/AtlasManager.h"
#include "tests/items/support/CatalogueFixture.h"
#include "network/content/Rewards.h"

#include <gtest/gtest.h>

#include <string>

using CosmeticType = ItemConstants::CosmeticType;
using CosmeticRarity = ItemConstants::CosmeticRarity;

namespace {

using testsupport::pic;

class AtlasManagerTest : public ::testing::Test {
 protected:
  // The engine is declared first, so it exists before the catalogue boots and is destroyed after
  // it.
  engine::testing::TestEngine t;
  testsupport::BootedCatalogue catalogue{testsupport::fixtureCards()};
  // Points into the catalogue above and is valid only as long as that is.
  AtlasManager* atlas = &catalogue.atlas();
};

}  // namespace

TEST_F(AtlasManagerTest, LookupsFindTheirCardOrTheDefaultTheTableOrderGives) {
  EXPECT_EQ(atlas->CurrentState(), Code::Managers::ManagerState::Complete);
  // The sprite name of the card a lookup answers; empty for none.
  auto of = [](const auto* card) { return card ? card->Sprite.name : std::string(); };
  struct Case {
    const char* lookup;
    std::string got, expected;
  };
  // Key packs are sorted at boot, so their first card is the smallest, K10. Coin packs keep the
  // container's order, so an unknown one gives C500 although C100 is smaller. The std::int64_t
  // values choose the lookup by amount, and string literals the lookup by id.
  const Case table[] = {
      {"key pack 50", of(AtlasManager::GetKeyPackCardOrDefault(std::int64_t{50})), "K50"},
      {"key pack of an unknown amount: the smallest", of(AtlasManager::GetKeyPackCardOrDefault(std::int64_t{5})), "K10"},
      {"key pack by id", of(AtlasManager::GetKeyPackCardOrDefault("keys-100")), "K100"},
      {"key pack by id, case differs: the smallest", of(AtlasManager::GetKeyPackCardOrDefault("Keys-100")), "K10"},
      {"key pack of an empty id: the smallest", of(AtlasManager::GetKeyPackCardOrDefault("")), "K10"},
      {"coin pack 100", of(AtlasManager::GetCoinPackCardOrDefault(std::int64_t{100})), "C100"},
      {"coin pack of an unknown amount: the container's first", of(AtlasManager::GetCoinPackCardOrDefault(std::int64_t{7})), "C500"},
      {"coin pack of an unknown id: the container's first", of(AtlasManager::GetCoinPackCardOrDefault("nothing")), "C500"},
      {"bundle by id", of(AtlasManager::GetBundleCardOrDefault("bundle-b")), "BB"},
      {"bundle of an unknown id: the first", of(AtlasManager::GetBundleCardOrDefault("bundle-z")), "BA"},
      {"cosmetic (Body, 4)", of(AtlasManager::GetSpecificCosmeticCardOrDefault(CosmeticType::Body, 4)), "Body_4"},
      {"cosmetic (Body, 99): the first Body", of(AtlasManager::GetSpecificCosmeticCardOrDefault(CosmeticType::Body, 99)), "Body_1"},
      {"cosmetic of a type without cards: none", of(AtlasManager::GetSpecificCosmeticCardOrDefault(CosmeticType::KeyCap, 0)), ""},
      {"chest LEGENDARY", of(AtlasManager::GetChestRewardCardOrDefault(ChestRarity::LEGENDARY)), "Chest2"},
      {"chest without a card: none", of(AtlasManager::GetChestRewardCardOrDefault(ChestRarity::MYTHIC)), ""},
      {"banner of the classic mode", of(AtlasManager::GetTournamentBannerDetail(GameMode::PVP_TURN_BASE)), "Banner1"},
      {"banner of a mode without one: none", of(AtlasManager::GetTournamentBannerDetail(GameMode::PVP_DIFFICULTY_FREE)), ""},
  };
  // The lookups already ran while the table was built. This loop only compares, so one mismatch
  // does not hide the rest.
  for (const Case& c : table) EXPECT_EQ(c.got, c.expected) << c.lookup;
}

TEST_F(AtlasManagerTest, TheBootSortsTheKeyPackContainerAndKeepsCoinPacksInContainerOrder) {
  std::vector<int> keys;
  // Reads the container rather than the lookup table, which shows that the boot sorts the
  // container itself.
  for (const KeyPackCard& card : atlas->cards.keyPackCardContainer.resources) keys.push_back(card.Amount);
  EXPECT_EQ(keys, (std::vector<int>{10, 50, 100}));
  EXPECT_EQ(AtlasManager::coinPackCards.front().Amount, 500);
  EXPECT_EQ(AtlasManager::GetKeyPackCardOrDefault(std::int64_t{50})->GetTournamentSpecialSprite().name, "K50T");
  EXPECT_EQ(AtlasManager::GetKeyPackCardOrDefault(std::int64_t{10})->GetTournamentSpecialSprite().name, "K10")
      << "a pack without a tournament picture shows its own";
}

TEST_F(AtlasManagerTest, PrizesFallBackToTheClassicModeAndThenAnswerNone) {
  EXPECT_EQ(AtlasManager::GetPrizeCardOrDefault(GameMode::PVP_TURN_BASE_KNOCKOUT_CUP, 1)->GetPrizeName(), "cup first");
  // The cup has its own card for place 1 but none for place 2, so the answer comes from the
  // classic mode, as the card's game mode confirms.
  const TournamentPrizeCard* second = AtlasManager::GetPrizeCardOrDefault(GameMode::PVP_TURN_BASE_KNOCKOUT_CUP, 2);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetPrizeName(), "second");
  EXPECT_EQ(second->GetTournamentGameMode(), GameMode::PVP_TURN_BASE);
  // Neither mode has a card for place 9, and there is no further fallback to a first card.
  EXPECT_EQ(AtlasManager::GetPrizeCardOrDefault(GameMode::PVP_TURN_BASE_KNOCKOUT_CUP, 9), nullptr);
}

TEST_F(AtlasManagerTest, APowerUpIsFoundByAFreshValueOrAReward) {
  // The value is built here, so the match must rest on ability and rarity, not on object identity.
  // A reward wrapping an equal value leads to the very same card.
  const PowerCard* byValue = AtlasManager::GetPowerUpCardOrDefault(PowerUpValue(PowerUpAbility::HEAL, PowerUpRarity::RARE));
  ASSERT_NE(byValue, nullptr);
  EXPECT_EQ(byValue->Name, "heal rare");
  EXPECT_EQ(AtlasManager::GetPowerUpCardOrDefault(PowerUpReward(PowerUpValue(PowerUpAbility::HEAL, PowerUpRarity::RARE))), byValue);
  // Only the rarity differs, and that is enough for null: power-ups have no default card.
  EXPECT_EQ(AtlasManager::GetPowerUpCardOrDefault(PowerUpValue(PowerUpAbility::HEAL, PowerUpRarity::COMMON)), nullptr);
  EXPECT_EQ(AtlasManager::GetAllPowerUps().size(), 1u);
}

TEST_F(AtlasManagerTest, CosmeticTablesHoldEveryTypeAndFindTypesByIndex) {
  // Types without cards have an entry too, so KeyCap gives an empty list and still counts among
  // the seven.
  EXPECT_EQ(AtlasManager::cosmeticCards.size(), 7u);
  EXPECT_TRUE(AtlasManager::GetCosmeticSpritesOfType(CosmeticType::KeyCap).empty());
  EXPECT_EQ(AtlasManager::GetCosmeticSpritesOfType(CosmeticType::Body).size(), 2u);
  EXPECT_EQ(AtlasManager::GetCosmeticTypeById(4), CosmeticType::Body);
  EXPECT_EQ(AtlasManager::GetCosmeticTypeById(42), std::nullopt);
}

TEST_F(AtlasManagerTest, ASecondBootReplacesTheTablesAndADuplicateKeyKeepsTheFirstCard) {
  CatalogueCards cards;
  // Two packs with different ids share the amount 100. The amount is the key, so "b" is dropped
  // and "a" stays.
  cards.coinPackCardContainer.resources = {{"a", pic("A"), 100, "a", {}}, {"b", pic("B"), 100, "b", {}}};
  atlas->cards = cards;
  // Assigning the cards does not change the tables; the boot rebuilds them. Containers left empty
  // here must clear the entries of the first boot.
  atlas->BootSequence();
  ASSERT_EQ(AtlasManager::coinPackCards.size(), 1u);
  EXPECT_EQ(AtlasManager::coinPackCards.front().Id, "a");
  EXPECT_EQ(AtlasManager::GetKeyPackCardOrDefault(std::int64_t{10}), nullptr) << "an empty container answers none";
  EXPECT_TRUE(AtlasManager::GetCosmeticSpritesOfType(CosmeticType::Body).empty());
}

TEST(ChestRarityCardTest, TheNameIsThePartAtTheRaritysPosition) {
  const std::string entry = "c0-c1-c2-c3-c4-c5-c6-c7";
  // The entry is split at the dashes and the rarity's number picks the part, counted from 0.
  // ForthBox is 7, so an entry needs eight parts to name every rarity.
  EXPECT_EQ(ChestRarityCard::NameIn(entry, 0), "c0");
  EXPECT_EQ(ChestRarityCard::NameIn(entry, static_cast<int>(ChestRarity::ForthBox)), "c7");
  EXPECT_EQ(ChestRarityCard::NameIn("c0-c1", 5), "") << "an entry too short gives no name";
}

TEST(ShippedCardsTest, TheCardDataReadsAndHoldsEveryChestAndPowerUp) {
  engine::testing::TestEngine t;
  const std::optional<CatalogueCards> cards = engine::readDataAsset<CatalogueCards>("items/cards.json");
  // Stops here if the file cannot be read, because the optional is dereferenced next.
  ASSERT_TRUE(cards);
  testsupport::BootedCatalogue catalogue(*cards);
  // Walks the rarities by number from 0 to ForthBox, so each of these eight values needs a card in
  // the data.
  for (int r = 0; r <= static_cast<int>(ChestRarity::ForthBox); ++r) {
    EXPECT_NE(AtlasManager::GetChestRewardCardOrDefault(static_cast<ChestRarity>(r)), nullptr) << r;
  }
  // Four abilities in three rarities make twelve required cards. A missing one would give null, as
  // there is no fallback.
  for (PowerUpAbility a : {PowerUpAbility::KEY_LIMITER, PowerUpAbility::SUBMIT_TIME_INCREASE, PowerUpAbility::HEAL, PowerUpAbility::HIDE_WORD}) {
    for (PowerUpRarity r : {PowerUpRarity::COMMON, PowerUpRarity::RARE, PowerUpRarity::LEGENDARY}) {
      EXPECT_NE(AtlasManager::GetPowerUpCardOrDefault(PowerUpValue(a, r)), nullptr);
    }
  }
  // KeyCap is the one type of the seven not required to have cards.
  for (CosmeticType type : {CosmeticType::Eye, CosmeticType::Body, CosmeticType::Cloth, CosmeticType::Mouth,
                            CosmeticType::SpotLight, CosmeticType::Banner}) {
    EXPECT_FALSE(AtlasManager::GetCosmeticSpritesOfType(type).empty());
  }
}
