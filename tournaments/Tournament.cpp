/*
 * Decodes the raw prize JSON of a tournament into reward objects per league. GetRewards walks the
 * leagues and their prize arrays, and CreateReward builds each prize after valueAs has read its
 * value as the type needed. A prize that cannot be built is left out and the rest of the table is
 * kept.
 */
#include "tournaments/Tournament.h"

#include "engine/core/Log.h"
#include "json/Json.h"
#include "network/content/Rewards.h"

namespace {

// The value read as T, or none (logged) when it does not fit.
template <class T>
std::optional<T> valueAs(const json::Tree& value, const char* what) {
  // The name in what serves only the log message; T alone decides what is accepted.
  auto read = json::fromTree<T>(value);
  if (!read) {
    engine::Log::warning("Tournament prize of type {} not read: {}", what, read.error().describe());
    return std::nullopt;
  }
  return std::move(read).value();
}

// The League member of exactly this name (letter case counts).
std::optional<League> leagueNamed(std::string_view name) {
  // Names and values are parallel arrays, so the index of the name is also that of the enumerator.
  const auto& table = json::enumTable<League>;
  for (std::size_t i = 0; i < table.names.size(); ++i) {
    if (table.names[i] == name) return table.values[i];
  }
  return std::nullopt;
}

}  // namespace

std::shared_ptr<IReward> Tournament::CreateReward(int type, const json::Tree& value) {
  // The number comes from the server and may match no enumerator; it then ends in the default
  // case, which returns null without logging. A value that does not fit is logged by valueAs.
  switch (static_cast<RewardType>(type)) {
    case RewardType::COIN:
      if (auto amount = valueAs<int>(value, "COIN")) return std::make_shared<CoinReward>(*amount);
      return nullptr;
    case RewardType::KEY:
      if (auto amount = valueAs<int>(value, "KEY")) return std::make_shared<KeyReward>(*amount);
      return nullptr;
    case RewardType::CHEST:
      if (auto rarity = valueAs<ChestRarity>(value, "CHEST")) return std::make_shared<ChestReward>(*rarity);
      return nullptr;
    case RewardType::COSMETIC:
      if (auto item = valueAs<ItemConstants::CosmeticItem>(value, "COSMETIC")) {
        return std::make_shared<CosmeticReward>(*item);
      }
      return nullptr;
    case RewardType::POWERUP:
      if (auto powerUp = valueAs<PowerUpValue>(value, "POWERUP")) return std::make_shared<PowerUpReward>(*powerUp);
      return nullptr;
    case RewardType::PHYSICAL:
      if (auto text = valueAs<std::string>(value, "PHYSICAL")) return std::make_shared<PhysicalReward>(*text);
      return nullptr;
    default:
      return nullptr;
  }
}

std::map<League, RewardList> Tournament::GetRewards() const {
  std::map<League, RewardList> table;
  // Null means no prizes were sent, which is normal and not logged, unlike a value of the wrong
  // kind below.
  if (Rewards.is_null()) return table;
  if (!Rewards.is_object()) {
    engine::Log::warning("Tournament {} prizes are not an object", TournamentId);
    return table;
  }
  for (const auto& [name, prizes] : Rewards.items()) {
    const auto league = leagueNamed(name);
    // For {"GOLD": [], "gold": [...]} the result has GOLD with an empty list, and "gold" is
    // skipped without a log.
    if (!league) continue;
    RewardList list;
    if (!prizes.is_array()) {
      engine::Log::warning("Tournament {} prizes of {} are not an array", TournamentId, name);
    } else {
      for (const json::Tree& element : prizes) {
        // The key is tested before it is indexed, since a const tree cannot add a missing one.
        const json::Tree* type = element.is_object() && element.contains("Type") ? &element["Type"] : nullptr;
        if (!type || !type->is_number_integer()) continue;
        // A lasting null object for elements without "Value". As both arms of the conditional
        // below are then const lvalues of one type, value binds by reference and no JSON is
        // copied.
        static const json::Tree kNull;
        const json::Tree& value = element.contains("Value") ? element["Value"] : kNull;
        if (auto reward = CreateReward(type->get<int>(), value)) list.push_back(std::move(reward));
      }
    }
    // Reached also when the prizes were not an array, so such a league is present with an empty
    // list.
    table[*league] = std::move(list);
  }
  return table;
}
