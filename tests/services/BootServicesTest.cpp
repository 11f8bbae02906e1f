// The boot scene's ads, analytics and push objects, configured from the
// shipped settings: the networks' ids and the AppMetrica key come from the
// settings file and never reach the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "app/BootScene.h"
#include "app/Settings.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFile.h"
#include "engine/testing/TestEngine.h"
#include "platform/ads/AdServices.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/push/PushServices.h"
#include "services/AnalyticsManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/TapsellManager.h"
#include "services/push/NotificationController.h"

namespace {

using Modules::AdManager::Models::AdManager;
using Modules::AdManager::Models::AdManagers;
using Modules::AdManager::Models::AdPlacement;
using Modules::AdManager::Models::TapsellManager;

// Loads the settings with a default command line, builds the boot scene from them and inspects the
// objects that result. The ids in those settings are the expected values for the ad facade, the ad
// services and the start-up load requests. The same ids are also collected as the strings to
// search for in the captured log and the recorded analytics calls. The capture is created before
// loading and building so that it covers both, and the search comes last so that it covers
// everything the earlier steps wrote.
TEST(BootServices, TheShippedSettingsConfigureTheNetworksAndProvidersAndNoKeyIsLogged) {
  engine::testing::TestEngine t;
  engine::LogCapture log;
  auto loaded = app::loadSettings(app::CommandLine{});
  ASSERT_TRUE(std::holds_alternative<app::AppSettings>(loaded));
  app::AppSettings settings = std::get<app::AppSettings>(loaded);
  // Must be changed before buildBootScene, which receives the settings as they stand at that call.
  // The loopback host keeps this URL on the test machine.
  settings.ClientVersionHandler.jsonURL = "http://127.0.0.1:1/environment.json";
  // Declared before the two stores that use its path, so it is destroyed after them.
  engine::testing::ScratchFolder folder;
  engine::PreferenceStore preferences(folder.path());
  engine::SaveFile saveFile(folder.path());
  app::buildBootScene(settings, {.preferences = &preferences, .saveFile = &saveFile});
  t.runFor(0.2);

  AdManager* ads = AdManager::instance;
  ASSERT_NE(ads, nullptr);
  EXPECT_EQ(ads->currentManager, AdManagers::Tapsell);
  // at() throws if the network is not registered, and the cast gives null if another type sits
  // under that key, which the next assertion catches.
  auto* tapsell = dynamic_cast<TapsellManager*>(ads->adManagers.at(AdManagers::Tapsell).get());
  ASSERT_NE(tapsell, nullptr);
  std::vector<std::string> secrets{settings.Ads.Tapsell.tapsellZoneAppId, settings.Ads.Adivery.adiveryPanelAppId,
                                   settings.Analytics.appMetricaApiKey, settings.Analytics.metrixAppId};
  // A placement with an empty id must be left out of the configuration altogether, not stored with
  // an empty value. Placements with an id must carry it unchanged, and that id joins the strings
  // to search for.
  for (const auto& [name, id] : settings.Ads.Tapsell.placementIds) {
    if (id.empty()) {
      EXPECT_EQ(tapsell->configuration.placementIds.count(*Modules::AdManager::Models::placementNamed(name)), 0u);
      continue;
    }
    EXPECT_EQ(tapsell->configuration.placementIds.at(*Modules::AdManager::Models::placementNamed(name)), id);
    secrets.push_back(id);
  }
  auto& adServices = platform::ads::AdServices::current();
  EXPECT_EQ(adServices.tapsell().appKey, settings.Ads.Tapsell.tapsellZoneAppId);
  EXPECT_EQ(adServices.adivery().appId, settings.Ads.Adivery.adiveryPanelAppId);
  for (const auto& [placement, id] : tapsell->configuration.placementIds) {
    const auto& loads = adServices.loadRequests();
    // Asks only that the id occurs among the load requests, so their order and any further
    // requests do not matter.
    EXPECT_NE(std::find(loads.begin(), loads.end(), id), loads.end()) << id << " is loaded at start";
  }

  AnalyticsManager* analytics = AnalyticsManager::Instance();
  ASSERT_NE(analytics, nullptr);
  std::vector<AnalyticsManager::AnalyticType> built;
  for (const auto& data : analytics->Providers()) built.push_back(data.type);
  // Comparing whole vectors fixes the order and the number of providers as well: a swapped pair or
  // a third provider fails.
  EXPECT_EQ(built, (std::vector<AnalyticsManager::AnalyticType>{AnalyticsManager::AnalyticType::FirebaseAnalytics,
                                                               AnalyticsManager::AnalyticType::AppMetrica}));
  EXPECT_NE(t.engine().findObjectOfType<Modules::Notification::NotificationController>(), nullptr);
  EXPECT_EQ(platform::push::PushServices::current().channels().size(), 1u);

  for (const std::string& secret : secrets) {
    // find() matches an empty string at position 0, so an empty entry would look like a leak in
    // every call; the test stops here instead.
    ASSERT_FALSE(secret.empty());
    EXPECT_FALSE(log.contains(secret)) << "logged: " << secret;
    for (const auto& call : platform::analytics::AnalyticsServices::current().sent()) {
      EXPECT_EQ(json::dump(call.arguments).find(secret), std::string::npos) << "recorded: " << secret;
    }
  }
}

}  // namespace
