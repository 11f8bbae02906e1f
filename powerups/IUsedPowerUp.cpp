/*
 * Turns the JSON of used power-ups into typed use objects that callers can only read. The free
 * functions at the end parse text or take a tree and run it through the converter, whose list form
 * hands each entry to readUse; that checks the members and picks the class by ability. A malformed
 * entry throws, which fails the whole list and reaches the caller as a logged error and an empty
 * optional. An unknown ability gives a null pointer instead, which the list drops.
 */
#include "powerups/IUsedPowerUp.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "json/Json.h"
#include "network/converters/TreeLookup.h"

namespace {

// A JSON integer, or a number without a fraction, as an int.
std::optional<int> wholeNumberOf(const json::Tree& value) {
  // 3 is taken here, 3.0 is accepted by the branch below at the latest, and 3.5 gives nothing.
  if (auto whole = json::integerValue<int>(value)) return whole;
  if (value.is_number_float()) {
    const double number = value.get<double>();
    // The finite and range tests guard the cast, since converting a double outside int's range is
    // undefined. The bound is exclusive: 999999999.0 passes, 1e9 does not.
    if (std::isfinite(number) && number == std::trunc(number) && std::abs(number) < 1e9) return static_cast<int>(number);
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> IUsedPowerUp::EffectAsWholeNumber() const { return wholeNumberOf(effect_); }

std::optional<std::vector<std::string>> IUsedPowerUp::EffectAsCharacters() const {
  if (!effect_.is_array()) return std::nullopt;
  std::vector<std::string> characters;
  // One entry that is no text spoils the whole result: ["a", 1] gives nothing, not ["a"]. An empty
  // array gives an empty list, which differs from nothing.
  for (const auto& entry : effect_) {
    if (!entry.is_string()) return std::nullopt;
    characters.push_back(entry.get<std::string>());
  }
  return characters;
}

namespace {

// A member that is absent and one that is null are treated alike, so "effect": null is refused for
// every known ability, HIDE_WORD included.
const json::Tree& requiredMember(const json::Tree& use, std::string_view name) {
  const json::Tree* member = content::memberIgnoringCase(use, name);
  if (member == nullptr || member->is_null()) throw json::ReadError(fmt::format("a used power-up lacks \"{}\"", name));
  return *member;
}

// Gives nothing when the value has no scalar text or the text names no member. The caller decides
// what that means: readUse throws for a rarity but returns null for an ability.
template <json::NamedEnum E>
std::optional<E> enumValue(const json::Tree& value) {
  const auto text = content::scalarText(value);
  return text ? json::enumFromText<E>(*text) : std::nullopt;
}

// An empty array passes, because all_of holds over no elements.
bool isLetterList(const json::Tree& value) {
  return value.is_array() && std::all_of(value.begin(), value.end(), [](const json::Tree& e) { return e.is_string(); });
}

// One entry; none for an ability that names no member. "effect" is judged
// only once the ability is known, since its kind depends on it.
UsedPowerUpPtr readUse(const json::Tree& use) {
  if (!use.is_object()) throw json::ReadError("a used power-up is not an object");
  const json::Tree& abilityValue = requiredMember(use, "ability");
  const json::Tree& rarityValue = requiredMember(use, "rarity");
  const auto turnNumber = json::integerValue<int>(requiredMember(use, "turnNumber"));
  if (!turnNumber) throw json::ReadError("a used power-up's \"turnNumber\" is not a whole number");
  const auto rarity = enumValue<PowerUpRarity>(rarityValue);
  if (!rarity) throw json::ReadError("a used power-up names no rarity: " + json::excerpt(rarityValue, 40));
  const auto ability = enumValue<PowerUpAbility>(abilityValue);
  // Comes after the rarity and turn number checks, so an entry with an unknown ability still fails
  // the read when one of those is bad.
  if (!ability) return nullptr;
  // A copy, so that it can be moved into the new object while the source tree stays untouched.
  json::Tree effect = requiredMember(use, "effect");
  const bool letters = *ability == PowerUpAbility::KEY_LIMITER;
  if (letters ? !isLetterList(effect) : !wholeNumberOf(effect)) {
    throw json::ReadError(fmt::format("a used power-up's \"effect\" is not {}: {}",
                                      letters ? "a list of letters" : "a whole number", json::excerpt(effect, 40)));
  }
  switch (*ability) {
    case PowerUpAbility::KEY_LIMITER: return std::make_shared<KeyLimiter>(*rarity, std::move(effect), *turnNumber);
    case PowerUpAbility::SUBMIT_TIME_INCREASE:
      return std::make_shared<SubmitTimeIncrease>(*rarity, std::move(effect), *turnNumber);
    case PowerUpAbility::HEAL: return std::make_shared<Heal>(*rarity, std::move(effect), *turnNumber);
    case PowerUpAbility::HIDE_WORD: return std::make_shared<HideWord>(*rarity, std::move(effect), *turnNumber);
  }
  // Reached by an ability without a case above; its uses would be dropped from lists without an
  // error.
  return nullptr;
}

}  // namespace

void UsedPowerUpConverter::read(const json::Tree& tree, UsedPowerUpPtr& value, const json::Reader&) const {
  value = readUse(tree);
}

void UsedPowerUpConverter::read(const json::Tree& tree, UsedPowerUpList& value, const json::Reader&) const {
  if (!tree.is_array()) throw json::ReadError("the used power-ups are not a list");
  // Filled apart from `value`, which therefore keeps its former contents when an entry throws.
  UsedPowerUpList uses;
  std::size_t index = 0;
  for (const auto& entry : tree) {
    try {
      if (auto use = readUse(entry)) uses.push_back(std::move(use));
    } catch (json::PathError& error) {
      error.prependIndex(index);
      throw;
    }
    // Counts dropped entries too, so an error names the position in the JSON: with an unknown
    // ability at 0 and a bad entry at 1, it reports 1 although no use was collected.
    ++index;
  }
  value = std::move(uses);
}

void UsedPowerUpConverter::read(const json::Tree& tree, std::shared_ptr<UsedPowerUpList>& value,
                                const json::Reader& reader) const {
  if (tree.is_null()) {
    value.reset();
    return;
  }
  auto uses = std::make_shared<UsedPowerUpList>();
  read(tree, *uses, reader);
  value = std::move(uses);
}

std::optional<UsedPowerUpList> ReadUsedPowerUpList(const json::Tree& uses) {
  json::ReadSettings settings;
  settings.converters.push_back(std::make_shared<UsedPowerUpConverter>());
  auto list = json::fromTree<UsedPowerUpList>(uses, settings);
  if (!list) {
    engine::Log::error("The used power-ups could not be read: {}", list.error().describe());
    return std::nullopt;
  }
  return std::move(*list);
}

// Text that is no JSON is logged here and JSON of the wrong shape in ReadUsedPowerUpList, so a
// failure is logged once.
std::optional<UsedPowerUpList> ReadUsedPowerUps(std::string_view text) {
  auto tree = json::parse(text);
  if (!tree) {
    engine::Log::error("The used power-ups could not be read: {}", tree.error().describe());
    return std::nullopt;
  }
  return ReadUsedPowerUpList(*tree);
}
