// Reading power-up uses and the player's power-up state.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/testing/TestEngine.h"
#include "powerups/IUsedPowerUp.h"
#include "powerups/LiveUserPowerUp.h"

namespace {

TEST(UsedPowerUps, EachAbilityReadsAsItsKindWithItsEffect) {
  engine::testing::TestEngine t;
  engine::LogCapture log;
  const auto uses = ReadUsedPowerUps(
      R"([{"ability":2,"rarity":1,"turnNumber":3,"effect":1},)"
      R"({"Ability":0,"RARITY":2,"TurnNumber":4,"Effect":["ک","ب"]},)"
      R"({"ability":1,"rarity":0,"turnNumber":5,"effect":10.0},)"
      R"({"ability":3,"rarity":0,"turnNumber":6},)"
      R"({"ability":9,"rarity":0,"turnNumber":7,"effect":1},)"
      R"("not a use"])");
  ASSERT_TRUE(uses);
  ASSERT_EQ(uses->size(), 4u);  // the unknown ability and the text are skipped
  EXPECT_TRUE(log.contains("unknown ability"));

  const IUsedPowerUp& heal = *(*uses)[0];
  EXPECT_NE(dynamic_cast<const Heal*>(&heal), nullptr);
  EXPECT_EQ(heal.Ability(), PowerUpAbility::HEAL);
  EXPECT_EQ(heal.Rarity(), PowerUpRarity::RARE);
  EXPECT_EQ(heal.TurnNumber(), 3);
  EXPECT_EQ(heal.EffectAsWholeNumber(), 1);
  EXPECT_FALSE(heal.EffectAsCharacters());

  const IUsedPowerUp& limiter = *(*uses)[1];
  EXPECT_NE(dynamic_cast<const KeyLimiter*>(&limiter), nullptr);
  EXPECT_EQ(limiter.Rarity(), PowerUpRarity::LEGENDARY);
  EXPECT_EQ(limiter.EffectAsCharacters(), (std::vector<std::string>{"ک", "ب"}));
  EXPECT_FALSE(limiter.EffectAsWholeNumber());

  EXPECT_NE(dynamic_cast<const SubmitTimeIncrease*>((*uses)[2].get()), nullptr);
  EXPECT_EQ((*uses)[2]->EffectAsWholeNumber(), 10);  // a number without a fraction is whole
  EXPECT_NE(dynamic_cast<const HideWord*>((*uses)[3].get()), nullptr);
  EXPECT_FALSE((*uses)[3]->EffectAsWholeNumber());
}

TEST(UsedPowerUps, EffectsThatAreNotWholeNumbersOrLettersReadAsNothing) {
  engine::testing::TestEngine t;
  for (const char* effect : {"1.5", "\"2\"", "null", "[1,2]", "{}", "true"}) {
    const auto uses = ReadUsedPowerUps(std::string(R"([{"ability":2,"rarity":0,"turnNumber":1,"effect":)") + effect + "}]");
    ASSERT_TRUE(uses) << effect;
    ASSERT_EQ(uses->size(), 1u) << effect;
    EXPECT_FALSE((*uses)[0]->EffectAsWholeNumber()) << effect;
    EXPECT_FALSE((*uses)[0]->EffectAsCharacters()) << effect;
  }
}

TEST(UsedPowerUps, TextThatIsNoListReadsAsNothing) {
  engine::testing::TestEngine t;
  engine::LogCapture log;
  EXPECT_FALSE(ReadUsedPowerUps("{\"ability\":2}"));
  EXPECT_FALSE(ReadUsedPowerUps("[{"));
  EXPECT_TRUE(log.contains("used power-ups"));
}

TEST(LiveUserPowerUpReading, HoldsTheStockAndTheUsesOfTheMatch) {
  engine::testing::TestEngine t;
  const auto state = LiveUserPowerUp::Read(
      R"({"userId":"me","ownedPowerUps":{"2":{"rarities":{"0":3}}},"liveOwnedPowerUps":{"HEAL":{"rarities":{"COMMON":2}}},)"
      R"("usedPowers":[{"ability":2,"rarity":0,"turnNumber":1,"effect":1}]})");
  ASSERT_TRUE(state);
  EXPECT_EQ(state->userId, "me");
  EXPECT_EQ(state->ownedPowerUps.at(PowerUpAbility::HEAL).rarities.at(PowerUpRarity::COMMON), 3);
  EXPECT_EQ(state->liveOwnedPowerUps.at(PowerUpAbility::HEAL).rarities.at(PowerUpRarity::COMMON), 2);
  ASSERT_EQ(state->UsedPowers.size(), 1u);
  EXPECT_EQ(state->UsedPowers[0]->Ability(), PowerUpAbility::HEAL);

  const auto empty = LiveUserPowerUp::Read(R"({"userId":"me","usedPowers":null})");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->UsedPowers.empty());
  engine::LogCapture log;
  EXPECT_FALSE(LiveUserPowerUp::Read("[]"));
  EXPECT_FALSE(LiveUserPowerUp::Read(""));
  EXPECT_TRUE(log.contains("power-up state could not be read"));
}

}  // namespace
