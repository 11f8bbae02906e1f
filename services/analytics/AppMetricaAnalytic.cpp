/*
 * Starts AppMetrica and forwards design events, purchases and ad revenue to it, with revenue
 * reported in `Currency`. Init tells a device's first start from later ones by a stored
 * preference.
 */
#include "services/analytics/AppMetricaAnalytic.h"

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "platform/analytics/AnalyticsServices.h"

namespace Analytics::Analytics {

using platform::analytics::AnalyticsServices;

void AppMetricaAnalytic::Init() {
  bool firstLaunch = true;
  if (preferences_) {
    // The presence of the key decides, not its value. On a first start it is missing, so it is
    // written and activate gets false; on the next start it is found and activate gets true.
    firstLaunch = !preferences_->hasKey(FirstTimeKey);
    if (firstLaunch) {
      preferences_->setInt(FirstTimeKey, 1);
      preferences_->save();
    }
  } else {
    engine::Log::warning("AppMetrica: no preference store; this start counts as the first");
  }
  // An empty key is only logged; the activation still goes ahead.
  if (APIKey.empty()) engine::Log::warning("AppMetrica: no application key in the settings");
  AnalyticsServices::current().appMetrica().activate(APIKey, !firstLaunch);
  Initialize();
}

void AppMetricaAnalytic::SendDesignEvent(const std::string& eventName) {
  AnalyticsServices::current().appMetrica().reportEvent(eventName);
}

void AppMetricaAnalytic::TrackInAppPurchase(const std::string& productId, std::int64_t priceMicros) {
  AnalyticsServices::current().appMetrica().reportRevenue(priceMicros, Currency, productId);
}

void AppMetricaAnalytic::TrackAd(double price) { AnalyticsServices::current().appMetrica().reportAdRevenue(price, Currency); }

}  // namespace Analytics::Analytics
