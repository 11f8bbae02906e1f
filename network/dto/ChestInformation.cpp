/*
 * Builds the display texts for one chest kind out of the reply's tables. GetInfo takes the coin
 * range from coinText and both counts from countText, which serves two tables with different
 * rarity types. A failed lookup is logged and gives an empty text, so the result has its three
 * entries in either case.
 */
#include "network/dto/ChestInformation.h"

#include <fmt/format.h>

#include <optional>

#include "engine/core/Log.h"
#include "json/Text.h"
#include "network/content/ValueRecord.h"
#include "network/converters/TreeLookup.h"

namespace {

// A bound's text as an integer; 0 when it is not one.
int boundOf(const json::Tree& bound) {
  const auto text = content::scalarText(bound);
  return text ? json::parseInteger<int>(*text).value_or(0) : 0;
}

std::string coinText(const std::map<ChestRarity, json::Tree>& coins, ChestRarity rarity) {
  const auto range = coins.find(rarity);
  // A chest without an entry leaves both pointers null and so shares the warning for a missing
  // bound.
  const json::Tree* min = range == coins.end() ? nullptr : content::exactMember(range->second, "min");
  const json::Tree* max = range == coins.end() ? nullptr : content::exactMember(range->second, "max");
  if (min == nullptr || max == nullptr) {
    engine::Log::warning("chest information: no coin range for {}", content::enumText(rarity));
    return {};
  }
  const int low = boundOf(*min);
  const int high = boundOf(*max);
  // Widened before adding, so two large bounds cannot overflow int. Bounds 0 and 50 give "0 - 50";
  // 0 and 0 give an empty text.
  return static_cast<long long>(low) + high > 0 ? fmt::format("{} - {}", low, high) : std::string();
}

template <class Counts>
std::string countText(const std::map<ChestRarity, Counts>& table, ChestRarity rarity, const char* kind) {
  const auto counts = table.find(rarity);
  if (counts == table.end()) {
    engine::Log::warning("chest information: no {} counts for {}", kind, content::enumText(rarity));
    return {};
  }
  long long sum = 0;
  // The split by rarity is not shown: counts of 2 and 3 become 5.
  for (const auto& [_, count] : counts->second) sum += count;
  return sum > 0 ? fmt::format("{} عدد", sum) : std::string();
}

}  // namespace

std::map<RewardType, std::string> ChestInformation::GetInfo(ChestRarity rarity) const {
  return {{RewardType::COIN, coinText(coinInChest, rarity)},
          {RewardType::COSMETIC, countText(cosmeticNumberInChest, rarity, "cosmetic")},
          {RewardType::POWERUP, countText(powerUpNumberInChest, rarity, "power-up")}};
}
