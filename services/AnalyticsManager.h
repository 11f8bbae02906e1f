#pragma once
// The game's entry point to the analytics services other than GameAnalytics
// (which has GameAnalyticsManager). It builds one provider per configured
// service, in the configured order, and offers two groups of operations:
//
// - generic events (SendAnalyticEvent, SendSingleAnalyticEvent), which
//   screens all over the game call: they are accepted and go nowhere;
// - the AppMetrica operations (a named event, purchase revenue, ad
//   revenue), which reach the AppMetrica provider when one is built and do
//   nothing otherwise.
//
// Analytics never stops a flow: no operation here throws or fails its
// caller; a provider that cannot be built is logged and skipped. The calls
// are class-wide and reach the registered manager, never creating one.

#include "core/MonoSingleton.h"
#include "services/analytics/AnalyticType.h"
#include "services/analytics/BaseAnalytic.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class PreferenceStore;
}
namespace Analytics::Analytics {
class AppMetricaAnalytic;
}

namespace Analytics::Models {
// One built provider.
struct AnalyticData {
  AnalyticType type;
  std::shared_ptr<Analytics::BaseAnalytic> analytic;
};
}  // namespace Analytics::Models

class AnalyticsManager : public Packages::Singleton::MonoSingleton<AnalyticsManager> {
 public:
  using AnalyticType = Analytics::Models::AnalyticType;
  using AnalyticTypes = std::vector<AnalyticType>;

  AnalyticsManager() = default;
  AnalyticsManager(const AnalyticsManager& other);

  // Editor values.
  bool isDevelop = false;
  bool resetAnalyticsOnStart = false;
  AnalyticTypes analyticTypes;
  // The AppMetrica application key, from the settings.
  std::string appMetricaApiKey;
  // Where the AppMetrica provider keeps "FirstTimeKey".
  engine::PreferenceStore* preferences = nullptr;

  // Builds the providers once; later calls return at once.
  void Init();
  bool Initialized() const { return initialized; }
  const std::vector<Analytics::Models::AnalyticData>& Providers() const { return analytics; }
  // Asks the providers of `types` (all configured types when empty) to reset
  // their collected data; the first provider of each type is asked.
  void ResetAnalyticsData(const AnalyticTypes& types = {});

  // Generic events: accepted, sent nowhere.
  static void SendAnalyticEvent(const std::vector<std::string>& eventName, const AnalyticTypes& types = {});
  static void SendAnalyticEvent(const std::vector<std::string>& eventName, float parameterValue,
                                const AnalyticTypes& types = {});
  static void SendAnalyticEvent(const std::string& eventName, const AnalyticTypes& types = {});
  static void SendAnalyticEvent(const std::string& eventName, const std::string& parameterName,
                                const std::string& parameterValue, const AnalyticTypes& types = {});
  static void SendAnalyticEvent(const std::string& eventName, const std::string& parameterName, double parameterValue,
                                const AnalyticTypes& types = {});
  static void SendAnalyticEvent(const std::string& eventName, const std::string& parameterName,
                                std::int64_t parameterValue, const AnalyticTypes& types = {});
  static void SendAnalyticEvent(const std::string& eventName, const std::string& parameterName, int parameterValue,
                                const AnalyticTypes& types = {});
  static void SendSingleAnalyticEvent(const std::string& eventName, const std::string& parameterName,
                                      int parameterValue, const AnalyticTypes& types = {});
  static void SendSingleAnalyticEvent(const std::string& eventName, const AnalyticTypes& types = {});

  // AppMetrica: a named event without parameters.
  static void SendAppmetricaDesignEvent(const std::string& eventName);
  // AppMetrica purchase revenue: `price` in millionths, currency "IRR".
  static void SendAppmetricaInAppPurchase(const std::string& productId, std::int64_t price);
  // AppMetrica ad revenue in "IRR".
  static void SendAppmetricaAd(float price);

 protected:
  void start() override;

 private:
  // The registered manager, or null; never creates one.
  static AnalyticsManager* Registered();
  static Analytics::Analytics::AppMetricaAnalytic* AppMetrica();

  std::vector<Analytics::Models::AnalyticData> analytics;
  bool initialized = false;
  std::shared_ptr<Analytics::Analytics::AppMetricaAnalytic> _appMetricaAnalytic;
};
