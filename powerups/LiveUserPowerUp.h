#pragma once
// The player's power-up state. UserPowerUp is the stock as the inventory and
// shop read it ({"userId", "ownedPowerUps"}); LiveUserPowerUp is the same as
// the match reads it, with the stock usable in this match and the player's
// uses in it ({"liveOwnedPowerUps", "usedPowers"}): the reply of
// use_power_up and of get_user_power_up.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/Record.h"
#include "powerups/IUsedPowerUp.h"
#include "powerups/PowerUpTypes.h"

struct OwnedRarities {
  std::map<PowerUpRarity, int> rarities;

  static constexpr auto jsonMembers = json::members(json::member("rarities", &OwnedRarities::rarities));
};

struct UserPowerUp {
  std::string userId;
  std::map<PowerUpAbility, OwnedRarities> ownedPowerUps;

  static constexpr auto jsonMembers = json::members(json::member("userId", &UserPowerUp::userId),
                                                    json::member("ownedPowerUps", &UserPowerUp::ownedPowerUps));
};

struct LiveUserPowerUp : UserPowerUp {
  std::map<PowerUpAbility, OwnedRarities> liveOwnedPowerUps;
  // The player's uses in the match, oldest first (possibly empty).
  std::vector<UsedPowerUpPtr> UsedPowers;

  static constexpr auto jsonMembers =
      json::extend<UserPowerUp>(json::member("liveOwnedPowerUps", &LiveUserPowerUp::liveOwnedPowerUps));

  // The state from a reply's text; nothing (logged) for text that is not
  // such an object. Uses that cannot be read are left out.
  static std::optional<LiveUserPowerUp> Read(std::string_view text);
};
