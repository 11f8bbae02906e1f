#pragma once
// The AppMetrica provider. Its first start on a device writes the preference
// "FirstTimeKey"; every later start activates the service with the first
// activation counted as an update.

#include "services/analytics/BaseAnalytic.h"

#include <cstdint>
#include <string>
#include <utility>

namespace engine {
class PreferenceStore;
}

namespace Analytics::Analytics {

class AppMetricaAnalytic final : public BaseAnalytic {
 public:
  static constexpr const char* FirstTimeKey = "FirstTimeKey";

  // `preferences`: where "FirstTimeKey" is kept; without one every start
  // counts as the first (logged).
  AppMetricaAnalytic(std::string apiKey, engine::PreferenceStore* preferences)
      : APIKey(std::move(apiKey)), preferences_(preferences) {}

  void Init() override;
  bool Initialized() const { return appMetricaInitialized; }

  void SendDesignEvent(const std::string& eventName);
  void TrackInAppPurchase(const std::string& productId, std::int64_t priceMicros);
  void TrackAd(double price);

  static constexpr const char* Currency = "IRR";

 protected:
  void Initialize() override { appMetricaInitialized = true; }

 private:
  bool appMetricaInitialized = false;
  std::string APIKey;
  engine::PreferenceStore* preferences_;
};

}  // namespace Analytics::Analytics
