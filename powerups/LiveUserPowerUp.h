#pragma once
// The player's power-up state. UserPowerUp is the stock as the inventory and
// shop read it ({"userId", "ownedPowerUps"}); LiveUserPowerUp is the same as
// the match reads it, with the stock usable in this match and the player's
// uses in it ({"liveOwnedPowerUps", "usedPowers"}): the reply of
// use_power_up and of get_user_power_up.
//
// A missing (or null) collection is no collection: "usedPowers": null is not
// the empty list, and the deck waits for a state that has one. Collections
// are shared by every copy of a record, and records compare them by
// identity, so two states read separately are never equal unless both lack
// every collection. A LiveUserPowerUp does not compare with a UserPowerUp.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "json/Record.h"
#include "json/SharedConverter.h"
#include "powerups/IUsedPowerUp.h"
#include "powerups/PowerUpTypes.h"

// How many of each rarity; map keys are member names or their numbers.
using RarityCounts = std::map<PowerUpRarity, int>;

struct OwnedRarities {
  std::shared_ptr<RarityCounts> Rarities;

  // The count of one rarity; 0 when there is none.
  int Count(PowerUpRarity rarity) const;

  friend bool operator==(const OwnedRarities&, const OwnedRarities&) = default;

  static constexpr auto jsonMembers = json::members(
      json::member("rarities", &OwnedRarities::Rarities, json::convertWith<json::SharedConverter<RarityCounts>>));
};

// The counts usable in the match in progress.
struct LiveOwnedPowerUps : OwnedRarities {
  friend bool operator==(const LiveOwnedPowerUps&, const LiveOwnedPowerUps&) = default;
  static constexpr auto jsonMembers = json::extend<OwnedRarities>();
};

using OwnedPowerUpMap = std::map<PowerUpAbility, OwnedRarities>;
using LiveOwnedPowerUpMap = std::map<PowerUpAbility, LiveOwnedPowerUps>;

struct UserPowerUp {
  std::string UserId;
  std::shared_ptr<OwnedPowerUpMap> OwnedPowerUps;

  friend bool operator==(const UserPowerUp&, const UserPowerUp&) = default;

  static constexpr auto jsonMembers = json::members(
      json::member("userId", &UserPowerUp::UserId),
      json::member("ownedPowerUps", &UserPowerUp::OwnedPowerUps,
                   json::convertWith<json::SharedConverter<OwnedPowerUpMap>>));

  // The stock from a get_user_power_up reply (other members ignored);
  // nothing (logged) for text that is not such an object.
  static std::optional<UserPowerUp> Read(std::string_view text);
};

struct LiveUserPowerUp : UserPowerUp {
  std::shared_ptr<LiveOwnedPowerUpMap> LiveOwnedPowerUps;
  // The player's uses in the match, oldest first.
  std::shared_ptr<UsedPowerUpList> UsedPowers;

  friend bool operator==(const LiveUserPowerUp&, const LiveUserPowerUp&) = default;
  friend bool operator==(const LiveUserPowerUp&, const UserPowerUp&) = delete;

  static constexpr auto jsonMembers = json::extend<UserPowerUp>(
      json::member("liveOwnedPowerUps", &LiveUserPowerUp::LiveOwnedPowerUps,
                   json::convertWith<json::SharedConverter<LiveOwnedPowerUpMap>>),
      json::member("usedPowers", &LiveUserPowerUp::UsedPowers, json::convertWith<UsedPowerUpConverter>));

  // The state from a reply's text; nothing (logged) for text that is not
  // such an object or whose uses cannot be read.
  static std::optional<LiveUserPowerUp> Read(std::string_view text);
};
