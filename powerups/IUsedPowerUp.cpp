#include "powerups/IUsedPowerUp.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "network/converters/TreeLookup.h"

std::optional<int> IUsedPowerUp::EffectAsWholeNumber() const {
  if (auto whole = json::integerValue<int>(effect_)) return whole;
  if (effect_.is_number_float()) {
    const double value = effect_.get<double>();
    if (std::isfinite(value) && value == std::trunc(value) && std::abs(value) < 1e9) return static_cast<int>(value);
  }
  return std::nullopt;
}

std::optional<std::vector<std::string>> IUsedPowerUp::EffectAsCharacters() const {
  if (!effect_.is_array()) return std::nullopt;
  std::vector<std::string> characters;
  for (const auto& entry : effect_) {
    if (!entry.is_string()) return std::nullopt;
    characters.push_back(entry.get<std::string>());
  }
  return characters;
}

UsedPowerUpPtr ReadUsedPowerUp(const json::Tree& use) {
  if (!use.is_object()) {
    engine::Log::warning("A used power-up that is not an object was skipped: {}", json::excerpt(use, 80));
    return nullptr;
  }
  const auto ability = content::enumMember<PowerUpAbility>(use, "ability");
  const auto rarity = content::enumMember<PowerUpRarity>(use, "rarity");
  if (!ability || !rarity) {
    engine::Log::warning("A used power-up of an unknown ability or rarity was skipped: {}", json::excerpt(use, 80));
    return nullptr;
  }
  int turnNumber = 0;
  if (const json::Tree* turn = content::memberIgnoringCase(use, "turnNumber")) {
    turnNumber = json::integerValue<int>(*turn).value_or(0);
  }
  const json::Tree* effectMember = content::memberIgnoringCase(use, "effect");
  json::Tree effect = effectMember ? *effectMember : json::Tree();
  switch (*ability) {
    case PowerUpAbility::KEY_LIMITER: return std::make_shared<KeyLimiter>(*rarity, std::move(effect), turnNumber);
    case PowerUpAbility::SUBMIT_TIME_INCREASE:
      return std::make_shared<SubmitTimeIncrease>(*rarity, std::move(effect), turnNumber);
    case PowerUpAbility::HEAL: return std::make_shared<Heal>(*rarity, std::move(effect), turnNumber);
    case PowerUpAbility::HIDE_WORD: return std::make_shared<HideWord>(*rarity, std::move(effect), turnNumber);
  }
  return nullptr;
}

std::optional<std::vector<UsedPowerUpPtr>> ReadUsedPowerUpList(const json::Tree& uses) {
  if (!uses.is_array()) return std::nullopt;
  std::vector<UsedPowerUpPtr> out;
  for (const auto& entry : uses) {
    if (auto use = ReadUsedPowerUp(entry)) out.push_back(std::move(use));
  }
  return out;
}

std::optional<std::vector<UsedPowerUpPtr>> ReadUsedPowerUps(std::string_view text) {
  auto tree = json::parse(text);
  if (!tree) {
    engine::Log::error("The used power-ups could not be read: {}", tree.error().describe());
    return std::nullopt;
  }
  auto uses = ReadUsedPowerUpList(*tree);
  if (!uses) engine::Log::error("The used power-ups are not a list: {}", json::excerpt(*tree, 80));
  return uses;
}

std::string UsedPowerUpKey(const IUsedPowerUp& use) {
  return fmt::format("{}:{}:{}:{}", static_cast<int>(use.Ability()), static_cast<int>(use.Rarity()), use.TurnNumber(),
                     json::dump(use.Effect()));
}
