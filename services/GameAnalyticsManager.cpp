#include "services/GameAnalyticsManager.h"

#include "engine/core/Log.h"
#include "platform/analytics/AnalyticsServices.h"

#include <exception>
#include <string_view>

namespace {

platform::analytics::GameAnalyticsService& service() {
  return platform::analytics::AnalyticsServices::current().gameAnalytics();
}

// The member name the service receives ("?" for a value outside the enumeration).
template <class E>
std::string_view nameOf(E value) {
  return json::enumName(value).value_or("?");
}

// A failing service costs the event, never the caller's flow.
template <class F>
void guardedSend(const char* what, F&& send) {
  try {
    send();
  } catch (const std::exception& e) {
    engine::Log::error("GameAnalytics {} failed: {}", what, e.what());
  }
}

}  // namespace

void GameAnalyticsManager::OnCreateSingleton() {
  guardedSend("start", [] { service().start(); });
}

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
  if (value >= 1) {
    engine::Log::info("Design event: {} ({})", id, value);
  } else {
    engine::Log::info("Design event: {}", id);
  }
  guardedSend("design event", [&] {
    service().designEvent(id, value >= 1 ? std::optional<float>(static_cast<float>(value)) : std::nullopt);
  });
}

void GameAnalyticsManager::TrackBusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                                              const std::string& itemId, const std::string& cartType) {
  engine::Log::info("Business Event: {}, {}, {}, {}, {}", currency, amount, itemType, itemId, cartType);
  guardedSend("business event", [&] { service().businessEvent(currency, amount, itemType, itemId, cartType); });
}

void GameAnalyticsManager::TrackResourceEvent(GAResourceFlowType flow, ResourceEventItemType itemType,
                                              const std::string& itemId, ResourceEventCurrency currency,
                                              int amount) {
  const std::string currencyName(nameOf(currency));
  const std::string itemTypeName(nameOf(itemType));
  engine::Log::info("Resource Event: {}, {}, {}, {}, Amount: {}", nameOf(flow), currencyName, itemTypeName, itemId,
                    amount);
  guardedSend("resource event", [&] {
    service().resourceEvent(static_cast<int>(flow), currencyName, static_cast<float>(amount), itemTypeName, itemId);
  });
}

void GameAnalyticsManager::TrackAdsEvent(GAAdType adType, GAAdAction adAction, const std::string& adPlacement,
                                         const std::string& adSdkName, std::optional<GAAdError> adError) {
  engine::Log::info("Ads Event: {}, {}, {}, {}, Error: {}", nameOf(adType), nameOf(adAction), adPlacement, adSdkName,
                    adError ? nameOf(*adError) : std::string_view());
  guardedSend("ad event", [&] {
    service().adEvent(static_cast<int>(adAction), static_cast<int>(adType), adSdkName, adPlacement,
                      adError ? std::optional<std::string>(std::string(nameOf(*adError))) : std::nullopt);
  });
}

void GameAnalyticsManager::TrackProgressionEvent(GAProgressionStatus status, const std::string& progression01,
                                                 const std::string& progression02, const std::string& progression03,
                                                 int value) {
  engine::Log::info("Progression Event: {}, {}, {}, {}, Value: {}", nameOf(status), progression01, progression02,
                    progression03, value);
  guardedSend("progression event",
              [&] { service().progressionEvent(static_cast<int>(status), progression01, progression02, progression03); });
}

std::string GameAnalyticsManager::UserId() {
  if (!engine::Engine::exists()) return {};
  return service().userId();
}
