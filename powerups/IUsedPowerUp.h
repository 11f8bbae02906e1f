#pragma once
// One use of a power-up in a match, as the server reports it: what it did
// (Ability), how strong it was (Rarity), its effect and the turn it was used
// in. The effect's kind depends on the ability: a whole number of hearts for
// a heal, a whole number of seconds for extra submit time, a list of
// characters for the key limiter; the hide-word use carries none that the
// client reads.
//
// Uses travel as a JSON array of {"ability", "rarity", "turnNumber",
// "effect"} (member names in any letter case); ReadUsedPowerUps reads one.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/Tree.h"
#include "powerups/PowerUpTypes.h"

class IUsedPowerUp {
 public:
  virtual ~IUsedPowerUp() = default;

  virtual PowerUpAbility Ability() const = 0;
  PowerUpRarity Rarity() const { return rarity_; }
  const json::Tree& Effect() const { return effect_; }
  int TurnNumber() const { return turnNumber_; }

  // The effect as a whole number (a JSON integer, or a number without a
  // fraction); nothing for any other value.
  std::optional<int> EffectAsWholeNumber() const;
  // The effect as a list of characters (a JSON array of texts); nothing for
  // any other value.
  std::optional<std::vector<std::string>> EffectAsCharacters() const;

 protected:
  IUsedPowerUp(PowerUpRarity rarity, json::Tree effect, int turnNumber)
      : rarity_(rarity), effect_(std::move(effect)), turnNumber_(turnNumber) {}

 private:
  PowerUpRarity rarity_;
  json::Tree effect_;
  int turnNumber_;
};

using UsedPowerUpPtr = std::shared_ptr<const IUsedPowerUp>;

template <PowerUpAbility A>
class UsedPowerUpOf : public IUsedPowerUp {
 public:
  UsedPowerUpOf(PowerUpRarity rarity, json::Tree effect, int turnNumber)
      : IUsedPowerUp(rarity, std::move(effect), turnNumber) {}
  PowerUpAbility Ability() const override { return A; }
};

class KeyLimiter final : public UsedPowerUpOf<PowerUpAbility::KEY_LIMITER> {
  using UsedPowerUpOf::UsedPowerUpOf;
};
class SubmitTimeIncrease final : public UsedPowerUpOf<PowerUpAbility::SUBMIT_TIME_INCREASE> {
  using UsedPowerUpOf::UsedPowerUpOf;
};
class Heal final : public UsedPowerUpOf<PowerUpAbility::HEAL> {
  using UsedPowerUpOf::UsedPowerUpOf;
};
class HideWord final : public UsedPowerUpOf<PowerUpAbility::HIDE_WORD> {
  using UsedPowerUpOf::UsedPowerUpOf;
};

// One use from its JSON object; nothing (with a logged warning) for a value
// that is not an object, or whose ability or rarity names no member.
UsedPowerUpPtr ReadUsedPowerUp(const json::Tree& use);
// Every readable use of a JSON array, in order; entries that cannot be read
// are skipped with a warning. Nothing for a value that is not an array.
std::optional<std::vector<UsedPowerUpPtr>> ReadUsedPowerUpList(const json::Tree& uses);
// The same from the array's JSON text; nothing (logged) for text that is not one.
std::optional<std::vector<UsedPowerUpPtr>> ReadUsedPowerUps(std::string_view text);

// Identifies a use for telling a new report from a repeated one.
std::string UsedPowerUpKey(const IUsedPowerUp& use);
