#include "powerups/LiveUserPowerUp.h"

#include "engine/core/Log.h"
#include "json/Json.h"
#include "network/converters/TreeLookup.h"

std::optional<LiveUserPowerUp> LiveUserPowerUp::Read(std::string_view text) {
  auto tree = json::parse(text);
  if (!tree || !tree->is_object()) {
    engine::Log::error("A power-up state could not be read: {}", tree ? "not an object" : tree.error().describe());
    return std::nullopt;
  }
  auto state = json::fromTree<LiveUserPowerUp>(*tree);
  if (!state) {
    engine::Log::error("A power-up state could not be read: {}", state.error().describe());
    return std::nullopt;
  }
  if (const json::Tree* used = content::memberIgnoringCase(*tree, "usedPowers")) {
    if (auto uses = ReadUsedPowerUpList(*used)) state->UsedPowers = std::move(*uses);
  }
  return std::move(*state);
}
