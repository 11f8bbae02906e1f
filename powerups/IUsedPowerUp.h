#pragma once
// One use of a power-up in a match, as the server reports it: what it did
// (Ability), how strong it was (Rarity), its effect and the turn it was used
// in. The effect's kind depends on the ability: a whole number of hearts for
// a heal, a whole number of seconds for extra submit time, a list of
// characters for the key limiter; the hide-word use carries none that the
// client reads.
//
// Uses travel as a JSON array of {"ability", "rarity", "turnNumber",
// "effect"} (member names in any letter case), read by UsedPowerUpConverter.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/Converter.h"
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

using UsedPowerUpList = std::vector<UsedPowerUpPtr>;

// The JSON reader's converter for uses, bound to LiveUserPowerUp's
// "usedPowers" and used for the opponent's bare list. Every entry needs
// "ability", "rarity", "turnNumber" and an "effect" of its ability's kind (a
// list of texts for the key limiter, a whole number otherwise); anything
// else fails the whole read. An ability that names no member (such as 7) is
// no error: the list leaves that entry out and the single form reads as
// none. The client never writes uses, so writing fails.
class UsedPowerUpConverter final
    : public json::ConverterFor<UsedPowerUpPtr, UsedPowerUpList, std::shared_ptr<UsedPowerUpList>> {
 public:
  void read(const json::Tree& tree, UsedPowerUpPtr& value, const json::Reader& reader) const override;
  void read(const json::Tree& tree, UsedPowerUpList& value, const json::Reader& reader) const override;
  // JSON null is no list (a state without uses yet), which differs from [].
  void read(const json::Tree& tree, std::shared_ptr<UsedPowerUpList>& value, const json::Reader& reader) const override;
};

// The uses of a JSON array; nothing (with a logged error) when the converter
// rejects it.
std::optional<UsedPowerUpList> ReadUsedPowerUpList(const json::Tree& uses);
// The same from the array's JSON text; nothing (logged) for text that is not one.
std::optional<UsedPowerUpList> ReadUsedPowerUps(std::string_view text);
