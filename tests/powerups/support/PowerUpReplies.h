#pragma once
// Reply texts of the power-up operations as the server sends them.
#include <string>

namespace poweruptest {

// The shop catalogue with the twelve POWER items (100, 200, 300 coins; the
// hidden word 1, 2, 3 keys) and a key pack.
std::string catalogueReply();
// A catalogue without power-ups.
std::string catalogueWithoutPowerUps();
// A use of `ability` (0..3) at COMMON in `turn`.
std::string usedPowerUp(int ability, int turn);

}  // namespace poweruptest
