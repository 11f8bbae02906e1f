#pragma once
// The seven reward classes. Each starts with its own type and the value it
// was built with; the typed GetValue() reads whatever value is held, and
// logs an error and gives a zero value when the held value cannot be read
// as its kind.

#include <string>
#include <utility>

#include "network/content/IReward.h"

// The fields every reward class has; K is the type a new reward starts with.
template <RewardType K>
class RewardOf : public IReward {
 public:
  ::RewardType RewardType() const override { return type_; }
  void SetRewardType(::RewardType type) override { type_ = type; }
  const RewardValue& Value() const override { return value_; }
  void SetValue(RewardValue value) override { value_ = std::move(value); }

 protected:
  explicit RewardOf(RewardValue value) : value_(std::move(value)) {}

 private:
  ::RewardType type_ = K;
  RewardValue value_;
};

class CoinReward final : public RewardOf<RewardType::COIN> {
 public:
  explicit CoinReward(int amount) : RewardOf(std::int64_t{amount}) {}
  int GetValue() const;
};

class KeyReward final : public RewardOf<RewardType::KEY> {
 public:
  explicit KeyReward(int amount) : RewardOf(std::int64_t{amount}) {}
  int GetValue() const;
};

class ChestReward final : public RewardOf<RewardType::CHEST> {
 public:
  explicit ChestReward(ChestRarity rarity) : RewardOf(rarity) {}
  // The rarity's number.
  int GetValue() const;
};

class CosmeticReward final : public RewardOf<RewardType::COSMETIC> {
 public:
  explicit CosmeticReward(ItemConstants::CosmeticItem item) : RewardOf(item) {}
  ItemConstants::CosmeticItem GetValue() const;
  // Adds this cosmetic to the player's owned ones unless one of the same
  // Type and Index is owned already (UserData's ownership rule).
  void Consume() const;
};

class PowerUpReward final : public RewardOf<RewardType::POWERUP> {
 public:
  explicit PowerUpReward(PowerUpValue value) : RewardOf(value) {}
  PowerUpValue GetValue() const;
};

class PhysicalReward final : public RewardOf<RewardType::PHYSICAL> {
 public:
  // The prize's description.
  explicit PhysicalReward(std::string description) : RewardOf(std::move(description)) {}
};

class BundleReward final : public RewardOf<RewardType::BUNDLE> {
 public:
  // Throws std::invalid_argument when a reward inside is itself a bundle.
  explicit BundleReward(BundleValue value);
  BundleValue GetValue() const;
};
