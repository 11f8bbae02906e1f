#include "services/AnalyticsManager.h"

#include "engine/core/Log.h"
#include "services/analytics/AppMetricaAnalytic.h"
#include "services/analytics/FirebaseAnalytic.h"

#include <algorithm>
#include <exception>

using Analytics::Analytics::AppMetricaAnalytic;
using Analytics::Analytics::FirebaseAnalytic;
using Analytics::Models::AnalyticData;

AnalyticsManager::AnalyticsManager(const AnalyticsManager& other)
    : MonoSingleton(other),
      isDevelop(other.isDevelop),
      resetAnalyticsOnStart(other.resetAnalyticsOnStart),
      analyticTypes(other.analyticTypes),
      appMetricaApiKey(other.appMetricaApiKey),
      preferences(other.preferences) {}

void AnalyticsManager::start() {
  Init();
  if (resetAnalyticsOnStart) ResetAnalyticsData();
}

void AnalyticsManager::Init() {
  if (initialized) return;
  for (AnalyticType type : analyticTypes) {
    try {
      switch (type) {
        case AnalyticType::AppMetrica: {
          auto provider = std::make_shared<AppMetricaAnalytic>(appMetricaApiKey, preferences);
          _appMetricaAnalytic = provider;
          provider->Init();
          analytics.push_back({type, provider});
          break;
        }
        case AnalyticType::FirebaseAnalytics: {
          auto provider = std::make_shared<FirebaseAnalytic>();
          provider->Init();
          analytics.push_back({type, provider});
          break;
        }
        case AnalyticType::GameAnalytics:
        case AnalyticType::Metrix:
        case AnalyticType::Tenjin:
          break;
      }
    } catch (const std::exception& e) {
      engine::Log::error("Analytics: the {} provider could not be built: {}",
                         json::enumName(type).value_or("unknown"), e.what());
    }
  }
  initialized = true;
}

void AnalyticsManager::ResetAnalyticsData(const AnalyticTypes& types) {
  if (!initialized) Init();
  const AnalyticTypes& wanted = types.empty() ? analyticTypes : types;
  for (AnalyticType type : wanted) {
    auto built = std::find_if(analytics.begin(), analytics.end(),
                              [type](const AnalyticData& data) { return data.type == type; });
    if (built == analytics.end()) continue;
    try {
      built->analytic->ResetAnalyticsData();
    } catch (const std::exception& e) {
      engine::Log::error("Analytics: resetting a provider failed: {}", e.what());
    }
  }
}

AnalyticsManager* AnalyticsManager::Registered() {
  if (!engine::Engine::exists() || isQuiting()) return nullptr;
  for (const auto& manager : allMonoSingletons()) {
    if (manager && manager->created()) return manager.get();
  }
  return nullptr;
}

AppMetricaAnalytic* AnalyticsManager::AppMetrica() {
  AnalyticsManager* manager = Registered();
  return manager ? manager->_appMetricaAnalytic.get() : nullptr;
}

void AnalyticsManager::SendAnalyticEvent(const std::vector<std::string>&, const AnalyticTypes&) {}
void AnalyticsManager::SendAnalyticEvent(const std::vector<std::string>&, float, const AnalyticTypes&) {}
void AnalyticsManager::SendAnalyticEvent(const std::string&, const AnalyticTypes&) {}
void AnalyticsManager::SendAnalyticEvent(const std::string&, const std::string&, const std::string&,
                                         const AnalyticTypes&) {}
void AnalyticsManager::SendAnalyticEvent(const std::string&, const std::string&, double, const AnalyticTypes&) {}
void AnalyticsManager::SendAnalyticEvent(const std::string&, const std::string&, std::int64_t, const AnalyticTypes&) {}
void AnalyticsManager::SendAnalyticEvent(const std::string&, const std::string&, int, const AnalyticTypes&) {}
void AnalyticsManager::SendSingleAnalyticEvent(const std::string&, const std::string&, int, const AnalyticTypes&) {}
void AnalyticsManager::SendSingleAnalyticEvent(const std::string&, const AnalyticTypes&) {}

namespace {
// An AppMetrica call that fails is logged; the flow that sent it goes on.
template <class F>
void guardedReport(const char* what, F&& report) {
  try {
    report();
  } catch (const std::exception& e) {
    engine::Log::error("AppMetrica {} failed: {}", what, e.what());
  }
}
}  // namespace

void AnalyticsManager::SendAppmetricaDesignEvent(const std::string& eventName) {
  if (AppMetricaAnalytic* appMetrica = AppMetrica()) {
    guardedReport("event", [&] { appMetrica->SendDesignEvent(eventName); });
  }
}

void AnalyticsManager::SendAppmetricaInAppPurchase(const std::string& productId, std::int64_t price) {
  if (AppMetricaAnalytic* appMetrica = AppMetrica()) {
    guardedReport("revenue", [&] { appMetrica->TrackInAppPurchase(productId, price); });
  }
}

void AnalyticsManager::SendAppmetricaAd(float price) {
  if (AppMetricaAnalytic* appMetrica = AppMetrica()) {
    guardedReport("ad revenue", [&] { appMetrica->TrackAd(static_cast<double>(price)); });
  }
}
