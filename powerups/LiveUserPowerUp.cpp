/*
 * Turns reply text into power-up state records through one template and looks up rarity counts in
 * them. A caller gets a whole record or, after a logged error, nothing.
 */
#include "powerups/LiveUserPowerUp.h"

#include "engine/core/Log.h"
#include "json/Json.h"

namespace {

// One reader for both views of the reply: each takes the members it
// declares and ignores the rest.
template <class State>
std::optional<State> readState(std::string_view text) {
  auto tree = json::parse(text);
  if (!tree || !tree->is_object()) {
    // Text such as "[]" parses but is no object; that tree holds no error, so error() is asked
    // only when parsing failed.
    engine::Log::error("A power-up state could not be read: {}", tree ? "not an object" : tree.error().describe());
    return std::nullopt;
  }
  auto state = json::fromTree<State>(*tree);
  if (!state) {
    engine::Log::error("A power-up state could not be read: {}", state.error().describe());
    return std::nullopt;
  }
  return std::move(*state);
}

}  // namespace

// Uses find because operator[] would insert a zero entry into a map that other copies share.
int OwnedRarities::Count(PowerUpRarity rarity) const {
  if (!Rarities) return 0;
  const auto found = Rarities->find(rarity);
  return found == Rarities->end() ? 0 : found->second;
}

std::optional<UserPowerUp> UserPowerUp::Read(std::string_view text) { return readState<UserPowerUp>(text); }

std::optional<LiveUserPowerUp> LiveUserPowerUp::Read(std::string_view text) {
  return readState<LiveUserPowerUp>(text);
}
