// Reading power-up uses and the player's power-up state.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/testing/TestEngine.h"
#include "powerups/IUsedPowerUp.h"
#include "powerups/LiveUserPowerUp.h"

namespace {

// Six entries go in and five come out, so after the skipped ability 7 the indexes shift by one:
// the use of turn 7 is read at index 3. The second entry mixes the case of its member names and
// gives ability and rarity as words, and it reads like the numbered ones. The text "never read"
// would be a wrong effect for a known ability, but it does no harm because the entry is dropped by
// its ability first.
TEST(UsedPowerUps, EachAbilityReadsAsItsKindWithItsEffect) {
  engine::testing::TestEngine t;
  const auto uses = ReadUsedPowerUps(
      R"([{"ability":2,"rarity":1,"turnNumber":3,"effect":1},)"
      R"({"Ability":"KEY_LIMITER","RARITY":"legendary","TurnNumber":4,"Effect":["ک","ب"]},)"
      R"({"ability":1,"rarity":0,"turnNumber":5,"effect":10.0},)"
      R"({"ability":7,"rarity":0,"turnNumber":6,"effect":"never read"},)"
      R"({"ability":3,"rarity":0,"turnNumber":7,"effect":1},)"
      R"({"ability":0,"rarity":0,"turnNumber":8,"effect":[]}])");
  ASSERT_TRUE(uses);
  ASSERT_EQ(uses->size(), 5u);  // the unknown ability is left out, the order kept

  // The first star opens the optional result and the outer one the pointer held in the list, so
  // the reference is good only while `uses` lives.
  const IUsedPowerUp& heal = *(*uses)[0];
  EXPECT_NE(dynamic_cast<const Heal*>(&heal), nullptr);
  EXPECT_EQ(heal.Rarity(), PowerUpRarity::RARE);
  EXPECT_EQ(heal.TurnNumber(), 3);
  EXPECT_EQ(heal.EffectAsWholeNumber(), 1);

  const IUsedPowerUp& limiter = *(*uses)[1];
  EXPECT_NE(dynamic_cast<const KeyLimiter*>(&limiter), nullptr);
  EXPECT_EQ(limiter.Rarity(), PowerUpRarity::LEGENDARY);
  // The outer parentheses are needed because the preprocessor would otherwise split the macro's
  // arguments at the comma inside the braces.
  EXPECT_EQ(limiter.EffectAsCharacters(), (std::vector<std::string>{"ک", "ب"}));

  EXPECT_NE(dynamic_cast<const SubmitTimeIncrease*>((*uses)[2].get()), nullptr);
  EXPECT_EQ((*uses)[2]->EffectAsWholeNumber(), 10);  // a number without a fraction is whole
  EXPECT_NE(dynamic_cast<const HideWord*>((*uses)[3].get()), nullptr);
  EXPECT_EQ((*uses)[3]->EffectAsWholeNumber(), 1);
  EXPECT_EQ((*uses)[3]->TurnNumber(), 7);
  // An empty effect list is a valid effect with no characters; it neither fails the list nor drops
  // the entry.
  EXPECT_EQ((*uses)[4]->EffectAsCharacters(), std::vector<std::string>{});
}

// Any of these fails the whole list: no partial list is handed on.
TEST(UsedPowerUps, AnEntryMissingAMemberOrOfTheWrongKindFailsTheList) {
  engine::testing::TestEngine t;
  // A readable entry comes before the bad one, with its comma included, so a reader that kept what
  // it had read so far would return one use and fail the test.
  const std::string good = R"({"ability":2,"rarity":0,"turnNumber":1,"effect":1},)";
  // The first four entries each lack one member. Then an ability with a whole-number effect gets
  // 1.5, a text and null, and one with a character list gets a number and a list of numbers. Last
  // come a rarity out of range and an element that is no object. An unknown rarity thus fails the
  // list, while an unknown ability is only skipped.
  for (const char* bad : {
           R"({"rarity":0,"turnNumber":1,"effect":1})",
           R"({"ability":2,"turnNumber":1,"effect":1})",
           R"({"ability":2,"rarity":0,"effect":1})",
           R"({"ability":2,"rarity":0,"turnNumber":1})",
           R"({"ability":2,"rarity":0,"turnNumber":1,"effect":1.5})",
           R"({"ability":2,"rarity":0,"turnNumber":1,"effect":"2"})",
           R"({"ability":2,"rarity":0,"turnNumber":1,"effect":null})",
           R"({"ability":0,"rarity":0,"turnNumber":1,"effect":3})",
           R"({"ability":0,"rarity":0,"turnNumber":1,"effect":[1]})",
           R"({"ability":2,"rarity":9,"turnNumber":1,"effect":1})",
           R"("not a use")",
       }) {
    // The capture is made anew in the loop, so a message logged for an earlier entry cannot
    // satisfy the check for this one.
    engine::LogCapture log;
    EXPECT_FALSE(ReadUsedPowerUps("[" + good + bad + "]")) << bad;
    EXPECT_TRUE(log.contains("used power-ups could not be read")) << bad;
  }
  // A single use outside an array is refused as well, and so is text that breaks off in the
  // middle.
  EXPECT_FALSE(ReadUsedPowerUps(R"({"ability":2})"));
  EXPECT_FALSE(ReadUsedPowerUps("[{"));
}

TEST(LiveUserPowerUpReading, HoldsTheStockAndTheUsesOfTheMatch) {
  engine::testing::TestEngine t;
  // Both stocks hold HEAL at COMMON but spell it differently: "2" with "0" gives 3, and "HEAL"
  // with "COMMON" gives 2. The different counts show that the two stocks are not mixed up.
  const auto state = LiveUserPowerUp::Read(
      R"({"userId":"me","ownedPowerUps":{"2":{"rarities":{"0":3}}},"liveOwnedPowerUps":{"HEAL":{"rarities":{"COMMON":2}}},)"
      R"("usedPowers":[{"ability":2,"rarity":0,"turnNumber":1,"effect":1}],"somethingNew":true})");
  ASSERT_TRUE(state);
  EXPECT_EQ(state->UserId, "me");
  // A key names an ability or rarity by its member name or its number.
  EXPECT_EQ(state->OwnedPowerUps->at(PowerUpAbility::HEAL).Count(PowerUpRarity::COMMON), 3);
  EXPECT_EQ(state->LiveOwnedPowerUps->at(PowerUpAbility::HEAL).Count(PowerUpRarity::COMMON), 2);
  // A rarity that the stock does not list counts as zero.
  EXPECT_EQ(state->LiveOwnedPowerUps->at(PowerUpAbility::HEAL).Count(PowerUpRarity::RARE), 0);
  ASSERT_TRUE(state->UsedPowers);
  ASSERT_EQ(state->UsedPowers->size(), 1u);

  // The stock view of the same reply takes only its own members.
  const auto stock = UserPowerUp::Read(R"({"userId":"me","ownedPowerUps":{"HEAL":{"rarities":{"2":1}}},"usedPowers":7})");
  ASSERT_TRUE(stock);
  EXPECT_EQ(stock->OwnedPowerUps->at(PowerUpAbility::HEAL).Count(PowerUpRarity::LEGENDARY), 1);
}

TEST(LiveUserPowerUpReading, NoListOfUsesDiffersFromAnEmptyOne) {
  engine::testing::TestEngine t;
  const auto empty = LiveUserPowerUp::Read(R"({"userId":"me","usedPowers":[]})");
  ASSERT_TRUE(empty);
  ASSERT_TRUE(empty->UsedPowers);
  EXPECT_TRUE(empty->UsedPowers->empty());
  // A null member and an absent one read alike: the state itself is there, but the list is not.
  // Callers must therefore test `UsedPowers` before looking into it.
  for (const char* none : {R"({"userId":"me","usedPowers":null})", R"({"userId":"me"})"}) {
    const auto state = LiveUserPowerUp::Read(none);
    ASSERT_TRUE(state) << none;
    EXPECT_FALSE(state->UsedPowers) << none;
    EXPECT_FALSE(state->OwnedPowerUps) << none;
  }
  engine::LogCapture log;
  EXPECT_FALSE(LiveUserPowerUp::Read("[]"));
  EXPECT_FALSE(LiveUserPowerUp::Read(""));
  // A use that cannot be read fails the whole state, not just its list of uses.
  EXPECT_FALSE(LiveUserPowerUp::Read(R"({"usedPowers":[{"ability":2}]})"));
  EXPECT_TRUE(log.contains("power-up state could not be read"));
}

TEST(LiveUserPowerUpReading, RecordsCompareTheirCollectionsByIdentity) {
  engine::testing::TestEngine t;
  const char* text = R"({"userId":"me","ownedPowerUps":{},"usedPowers":[]})";
  const auto a = LiveUserPowerUp::Read(text);
  const auto b = LiveUserPowerUp::Read(text);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(*a, *a);
  EXPECT_NE(*a, *b);  // equal contents, different collections
  const LiveUserPowerUp copy = *a;
  EXPECT_EQ(copy, *a);  // a copy shares its collections
  // With no collections on either side only the plain members are left to compare, so two separate
  // readings are equal here; the next line differs in the user id alone.
  EXPECT_EQ(*LiveUserPowerUp::Read(R"({"userId":"me"})"), *LiveUserPowerUp::Read(R"({"userId":"me"})"));
  EXPECT_NE(*LiveUserPowerUp::Read(R"({"userId":"me"})"), *LiveUserPowerUp::Read(R"({"userId":"you"})"));
  const std::optional<LiveUserPowerUp> none;
  // An optional holding a state differs from an empty one, and two empty ones are equal.
  EXPECT_TRUE(a != none);
  EXPECT_FALSE(none != std::optional<LiveUserPowerUp>());
}

}  // namespace
