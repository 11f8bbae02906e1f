#include "services/GameAnalyticsManager.h"

#include "engine/core/Log.h"

std::string GameAnalyticsManager::DesignEventId(const std::string& eventName, const std::string& level2,
                                                const std::string& level3, const std::string& level4,
                                                const std::string& level5) {
  std::string id = eventName;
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
    engine::Log::info("Design event: {} ({})", id, value);
  } else {
    engine::Log::info("Design event: {}", id);
  }
}

namespace {

const char* label(GAResourceFlowType flow) { return flow == GAResourceFlowType::Source ? "Source" : "Sink"; }
const char* label(ResourceEventItemType type) {
  switch (type) {
    case ResourceEventItemType::Rename: return "Rename";
    case ResourceEventItemType::GameModeFee: return "GameModeFee";
    case ResourceEventItemType::GameEndResults: return "GameEndResults";
  }
  return "Unknown";
}
const char* label(ResourceEventCurrency currency) {
  return currency == ResourceEventCurrency::Coin ? "Coin" : "RankPoint";
}

}  // namespace

void GameAnalyticsManager::TrackResourceEvent(GAResourceFlowType flow, ResourceEventItemType itemType,
                                              const std::string& itemId, ResourceEventCurrency currency,
                                              int amount) {
  // No analytics service is linked into this build: the event is logged.
  engine::Log::info("Resource Event: {}, {}, {}, {}, Amount: {}", label(flow), label(currency), label(itemType), itemId,
                    amount);
}
