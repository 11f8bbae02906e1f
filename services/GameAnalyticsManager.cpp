/*
 * Writes design and resource events to the engine log as readable lines. TrackDesignEvent joins
 * its name and levels through DesignEventId, while TrackResourceEvent turns its enums into words
 * through the label overloads. Nothing is kept between calls, so events may come in any order.
 */
#include "services/GameAnalyticsManager.h"

#include "engine/core/Log.h"

std::string GameAnalyticsManager::DesignEventId(const std::string& eventName, const std::string& level2,
                                                const std::string& level3, const std::string& level4,
                                                const std::string& level5) {
  std::string id = eventName;
  // Empty levels are skipped without leaving a gap: "Shop", "Open", "", "Card", "" becomes
  // "Shop:Open:Card". A level's place in the id therefore does not tell which argument it came
  // from.
  for (const std::string* level : {&level2, &level3, &level4, &level5}) {
    if (!level->empty()) id += ":" + *level;
  }
  return id;
}

void GameAnalyticsManager::TrackDesignEvent(const std::string& eventName, const std::string& level2,
                                            const std::string& level3, const std::string& level4,
                                            const std::string& level5, int value) {
  const std::string id = DesignEventId(eventName, level2, level3, level4, level5);
  // No analytics service is linked into this build: the event is logged.
  if (value > 0) {
    // Only positive values are printed; zero and negative ones log the id alone.
    engine::Log::info("Design event: {} ({})", id, value);
  } else {
    engine::Log::info("Design event: {}", id);
  }
}

namespace {

// Anything other than Source reads as "Sink".
const char* label(GAResourceFlowType flow) { return flow == GAResourceFlowType::Source ? "Source" : "Sink"; }
const char* label(ResourceEventItemType type) {
  // There is no default case, so compilers that check enum switches can warn when a new enumerator
  // lacks a label. A value outside the enum falls through to "Unknown".
  switch (type) {
    case ResourceEventItemType::InGameItem_Powers: return "InGameItem_Powers";
    case ResourceEventItemType::Rename: return "Rename";
    case ResourceEventItemType::GameModeFee: return "GameModeFee";
    case ResourceEventItemType::GameEndResults: return "GameEndResults";
  }
  return "Unknown";
}
const char* label(ResourceEventCurrency currency) {
  switch (currency) {
    case ResourceEventCurrency::Coin: return "Coin";
    case ResourceEventCurrency::Key: return "Key";
    case ResourceEventCurrency::RankPoint: return "RankPoint";
    case ResourceEventCurrency::PowerRemoveA: return "PowerRemoveA";
    case ResourceEventCurrency::PowerRemoveB: return "PowerRemoveB";
    case ResourceEventCurrency::PowerRemoveC: return "PowerRemoveC";
    case ResourceEventCurrency::PowerTimeA: return "PowerTimeA";
    case ResourceEventCurrency::PowerTimeB: return "PowerTimeB";
    case ResourceEventCurrency::PowerTimeC: return "PowerTimeC";
    case ResourceEventCurrency::PowerLifeA: return "PowerLifeA";
    case ResourceEventCurrency::PowerLifeB: return "PowerLifeB";
    case ResourceEventCurrency::PowerLifeC: return "PowerLifeC";
    case ResourceEventCurrency::PowerHideA: return "PowerHideA";
    case ResourceEventCurrency::PowerHideB: return "PowerHideB";
    case ResourceEventCurrency::PowerHideC: return "PowerHideC";
  }
  return "Unknown";
}

}  // namespace

// The line puts the currency before the item type, unlike the parameters: a Source of 50 Coin from
// GameEndResults with id "win" logs "Resource Event: Source, Coin, GameEndResults, win, Amount:
// 50". The amount is printed whatever its sign.
void GameAnalyticsManager::TrackResourceEvent(GAResourceFlowType flow, ResourceEventItemType itemType,
                                              const std::string& itemId, ResourceEventCurrency currency,
                                              int amount) {
  // No analytics service is linked into this build: the event is logged.
  engine::Log::info("Resource Event: {}, {}, {}, {}, Amount: {}", label(flow), label(currency), label(itemType), itemId,
                    amount);
}
