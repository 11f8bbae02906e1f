#pragma once
// Everything the server grants, sells or shows as a prize is one reward.
// A reward has a type and a value; the value's kind depends on the reward
// class (a count, a chest rarity, a cosmetic item, a power-up, a text, a
// bundle), and the JSON reader may replace the value of a coin, key, chest
// or physical reward by the plain wire value (a number or a text). Rewards
// have no value equality: two reward objects are equal only when they are
// the same object.

#include <cstdint>
#include <string>
#include <variant>

#include "network/content/BundleValue.h"
#include "network/content/ItemConstants.h"
#include "network/content/PowerUpValue.h"
#include "network/content/RewardType.h"

using RewardValue = std::variant<std::monostate, std::int64_t, std::string, ChestRarity, ItemConstants::CosmeticItem,
                                 PowerUpValue, BundleValue>;

class IReward {
 public:
  virtual ~IReward() = default;

  virtual ::RewardType RewardType() const = 0;
  virtual void SetRewardType(::RewardType type) = 0;
  virtual const RewardValue& Value() const = 0;
  virtual void SetValue(RewardValue value) = 0;
};
