/*
 * Builds reply texts by joining strings, with no JSON writer to correct a misplaced comma or
 * quote. The catalogue is a loop over abilities and rarities followed by a fixed key pack, whose
 * text starts with a comma and so relies on the loop having added items.
 */
#include "tests/powerups/support/PowerUpReplies.h"

namespace poweruptest {

std::string catalogueReply() {
  std::string items;
  for (int ability = 0; ability < 4; ++ability) {
    for (int rarity = 0; rarity < 3; ++rarity) {
      // Ability 3 is priced in currency 1 at rarity + 1, the others in currency 0 at 100 * (rarity
      // + 1): "power-3-1" costs "2" and "power-2-1" costs "200".
      const bool keys = ability == 3;
      items += std::string(items.empty() ? "" : ",") + R"({"Id":"power-)" + std::to_string(ability) + "-" +
               std::to_string(rarity) + R"(","Category":6,"MarketPlace":0,"Price":{"Currency":)" + (keys ? "1" : "0") +
               R"(,"Value":")" + std::to_string(keys ? rarity + 1 : 100 * (rarity + 1)) +
               R"("},"Discount":0,"ResetDate":null,"Reward":{"Type":4,"Value":{"Ability":)" + std::to_string(ability) +
               R"(,"Rarity":)" + std::to_string(rarity) + "}}}";
    }
  }
  return R"({"shopItems":[)" + items +
         R"(,{"Id":"key-pack","Category":3,"Price":{"Currency":0,"Value":"400"},"Reward":{"Type":1,"Value":5}}]})";
}

std::string catalogueWithoutPowerUps() {
  return R"({"shopItems":[{"Id":"key-pack","Category":3,"Price":{"Currency":0,"Value":"400"},"Reward":{"Type":1,"Value":5}}]})";
}

std::string usedPowerUp(int ability, int turn) {
  return R"({"ability":)" + std::to_string(ability) + R"(,"rarity":0,"turnNumber":)" + std::to_string(turn) +
         R"(,"effect":1})";
}

}  // namespace poweruptest
