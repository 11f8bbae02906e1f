// What the analytics managers send to the (recording) services: the design
// event id and value, resource and business events as given, the providers
// built in order, "FirstTimeKey", and the AppMetrica calls that go nowhere
// without an AppMetrica provider.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/TestEngine.h"
#include "platform/analytics/AnalyticsServices.h"
#include "services/AnalyticsManager.h"
#include "services/GameAnalyticsManager.h"
#include "services/analytics/AppMetricaAnalytic.h"
#include "services/analytics/FirebaseAnalytic.h"

namespace {

using platform::analytics::AnalyticsServices;
using platform::analytics::SentCall;
using AnalyticType = AnalyticsManager::AnalyticType;

// The services share one record of calls. This copies out those of one service in the order they
// were sent, so tests can address them by index.
std::vector<SentCall> sentBy(const std::string& service) {
  std::vector<SentCall> calls;
  for (const SentCall& call : AnalyticsServices::current().sent()) {
    if (call.service == service) calls.push_back(call);
  }
  return calls;
}

TEST(GameAnalyticsManagerTest, SendsTheDesignResourceBusinessAndAdEventsAsTheServiceExpects) {
  engine::testing::TestEngine t;
  // The test creates no manager itself; asking for the instance is enough to get one, and the
  // "start" call expected first comes from that.
  GameAnalyticsManager* analytics = GameAnalyticsManager::Instance();
  ASSERT_NE(analytics, nullptr);
  // Empty parts are left out of the event id together with their colon, so these five parts become
  // "Shop:Coin:Started". A value is sent only when it is above zero: 42 goes out as 42.0f, while 0
  // and -3 leave the "value" member out altogether.
  analytics->TrackDesignEvent("Shop", "Coin", "", "Started", "", 0);
  analytics->TrackDesignEvent("AssetBundleDL", "TotalTime", "", "", "", 42);
  analytics->TrackDesignEvent("Sessions", "Connection_Issues", "Connection_Lost");
  analytics->TrackDesignEvent("MatchMake", "Start", "", "", "", -3);
  analytics->TrackResourceEvent(GAResourceFlowType::Source, ResourceEventItemType::RewardsBar, "RewardsBar-KEY-5",
                                ResourceEventCurrency::Key, 5);
  analytics->TrackResourceEvent(GAResourceFlowType::Sink, ResourceEventItemType::InGameItem_Powers,
                                "InGameItem_Powers-Life-RARE", ResourceEventCurrency::PowerLifeB, 1);
  analytics->TrackBusinessEvent("IRR", 150000, "ShopItem_PaidCoins", "coins-1000", "Shop");
  analytics->TrackAdsEvent(GAAdType::Banner, GAAdAction::Loaded, "leader", "Tapsell");

  const std::vector<SentCall> expected{
      {"GameAnalytics", "start"},
      {"GameAnalytics", "designEvent", {{"eventId", "Shop:Coin:Started"}}},
      {"GameAnalytics", "designEvent", {{"eventId", "AssetBundleDL:TotalTime"}, {"value", 42.0f}}},
      {"GameAnalytics", "designEvent", {{"eventId", "Sessions:Connection_Issues:Connection_Lost"}}},
      {"GameAnalytics", "designEvent", {{"eventId", "MatchMake:Start"}}},
      {"GameAnalytics",
       "resourceEvent",
       {{"flow", 1}, {"currency", "Key"}, {"amount", 5.0f}, {"itemType", "RewardsBar"}, {"itemId", "RewardsBar-KEY-5"}}},
      {"GameAnalytics",
       "resourceEvent",
       {{"flow", 2},
        {"currency", "PowerLifeB"},
        {"amount", 1.0f},
        {"itemType", "InGameItem_Powers"},
        {"itemId", "InGameItem_Powers-Life-RARE"}}},
      {"GameAnalytics",
       "businessEvent",
       {{"currency", "IRR"}, {"amount", 150000}, {"itemType", "ShopItem_PaidCoins"}, {"itemId", "coins-1000"},
        {"cartType", "Shop"}}},
      {"GameAnalytics", "adEvent", {{"action", 6}, {"adType", 6}, {"sdkName", "Tapsell"}, {"placement", "leader"}}},
  };
  // The complete record is compared, so an extra call, a missing one or a changed order fails the
  // test as well as a wrong argument.
  EXPECT_EQ(sentBy("GameAnalytics"), expected);
}

class AnalyticsManagerTest : public testing::Test {
 protected:
  AnalyticsManager& manager(std::vector<AnalyticType> types) {
    // The type list, the key and the preferences are set before the batch closes at the return;
    // the tests then step the engine to get the providers built.
    engine::Engine::LifecycleBatch batch(t.engine());
    auto& m = engine::GameObject::create("AnalyticsManager").addComponent<AnalyticsManager>();
    m.analyticTypes = std::move(types);
    m.appMetricaApiKey = "00000000-0000-4000-8000-000000000000";
    m.preferences = &preferences;
    return m;
  }

  engine::testing::TestEngine t;
  engine::testing::ScratchFolder folder;
  // The store is initialised from `folder`, so it has to be declared after it. The manager is
  // given only a pointer to this store.
  engine::PreferenceStore preferences{folder.path()};
};

TEST_F(AnalyticsManagerTest, BuildsTheConfiguredProvidersInOrderAndNothingForTheOthers) {
  // Five types are configured but only two providers are built. The skipped ones leave no gaps:
  // AppMetrica is third in the configuration and ends up at index 1.
  AnalyticsManager& m = manager({AnalyticType::FirebaseAnalytics, AnalyticType::GameAnalytics, AnalyticType::AppMetrica,
                                 AnalyticType::Metrix, AnalyticType::Tenjin});
  t.step();
  ASSERT_TRUE(m.Initialized());
  std::vector<AnalyticType> built;
  for (const auto& data : m.Providers()) built.push_back(data.type);
  EXPECT_EQ(built, (std::vector<AnalyticType>{AnalyticType::FirebaseAnalytics, AnalyticType::AppMetrica}));
  EXPECT_NE(dynamic_cast<Analytics::Analytics::FirebaseAnalytic*>(m.Providers()[0].analytic.get()), nullptr);
  EXPECT_NE(dynamic_cast<Analytics::Analytics::AppMetricaAnalytic*>(m.Providers()[1].analytic.get()), nullptr);
  // A second `Init` must not add the providers again, or their events would be sent twice.
  m.Init();
  EXPECT_EQ(m.Providers().size(), 2u) << "built once";
}

TEST_F(AnalyticsManagerTest, TheFirstStartOnADeviceIsNotCountedAsAnUpdateAndLaterOnesAre) {
  manager({AnalyticType::AppMetrica});
  t.step();
  // The fallback of 0 stands for a key that was never written, so reading 1 proves that the start
  // stored it.
  EXPECT_EQ(preferences.getInt(Analytics::Analytics::AppMetricaAnalytic::FirstTimeKey, 0), 1);
  // A later start of the app on the same device.
  Analytics::Analytics::AppMetricaAnalytic later("key", &preferences);
  // The second provider shares the store of the first and finds the key there. Its activation is
  // therefore flagged as an update, giving false and then true.
  later.Init();
  std::vector<bool> asUpdate;
  for (const SentCall& call : sentBy("AppMetrica")) {
    if (call.operation == "activate") asUpdate.push_back(call.arguments["firstActivationAsUpdate"].get<bool>());
  }
  EXPECT_EQ(asUpdate, (std::vector<bool>{false, true}));
  // A second store opened on the same folder knows only what was written to disk, not what the
  // first one holds in memory.
  engine::PreferenceStore reread{folder.path()};
  EXPECT_TRUE(reread.hasKey("FirstTimeKey")) << "saved at once";
}

TEST_F(AnalyticsManagerTest, AppMetricaCallsDoNothingWithoutAnAppMetricaProvider) {
  // Before any manager, and with a manager without AppMetrica: nothing, no failure.
  AnalyticsManager::SendAppmetricaDesignEvent("Ad Watch Started");
  manager({AnalyticType::FirebaseAnalytics});
  t.step();
  AnalyticsManager::SendAppmetricaDesignEvent("Ad Watch Started");
  AnalyticsManager::SendAppmetricaAd(35.71f);
  EXPECT_TRUE(sentBy("AppMetrica").empty());
}

TEST_F(AnalyticsManagerTest, AppMetricaCallsReachTheServiceUnchanged) {
  manager({AnalyticType::AppMetrica});
  t.step();
  AnalyticsManager::SendAppmetricaDesignEvent("Ad Watch Started");
  // The amount is far beyond the range of a 32-bit integer, so it has to stay 64 bits wide all the
  // way to the service.
  AnalyticsManager::SendAppmetricaInAppPurchase("coins-1000", 150000000000);
  AnalyticsManager::SendAppmetricaAd(35.71f);
  const std::vector<SentCall> calls = sentBy("AppMetrica");
  // Index 0 is the call made when the provider starts; the three calls of this test follow at 1 to
  // 3. The count is asserted first because the lines below index into the list.
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[1], (SentCall{"AppMetrica", "reportEvent", {{"name", "Ad Watch Started"}}}));
  EXPECT_EQ(calls[2], (SentCall{"AppMetrica", "reportRevenue",
                                {{"amountMicros", 150000000000}, {"currency", "IRR"}, {"productId", "coins-1000"}}}));
  EXPECT_EQ(calls[3], (SentCall{"AppMetrica", "reportAdRevenue",
                                {{"amount", static_cast<double>(35.71f)}, {"currency", "IRR"}}}));

  // The generic events go nowhere.
  AnalyticsManager::SendAnalyticEvent("EndGame_Score", "Score", 12);
  AnalyticsManager::SendSingleAnalyticEvent("FTUE_Rename");
  // This compares the record of all services with the AppMetrica calls alone, so it also shows
  // that no other service was sent anything in this test.
  EXPECT_EQ(AnalyticsServices::current().sent().size(), calls.size());
}

TEST_F(AnalyticsManagerTest, FirebaseIsUsableOnlyOnceItsDependenciesAreResolved) {
  // This must be set before the manager exists, because the provider asks for the check as it
  // starts.
  AnalyticsServices::current().answerDependencyChecks = false;
  AnalyticsManager& m = manager({AnalyticType::FirebaseAnalytics});
  t.step();
  m.ResetAnalyticsData();
  EXPECT_TRUE(sentBy("Firebase").size() == 1u) << "only the check: no reset before the check succeeded";
  AnalyticsServices::current().answerDependencyChecks = true;
  t.step();
  m.ResetAnalyticsData();
  const std::vector<SentCall> calls = sentBy("Firebase");
  // The four calls are the check, the two settings made once it succeeds, and the second reset.
  // The reset asked for too early was dropped and not kept for later, or there would be five.
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[1], (SentCall{"Firebase", "setAnalyticsCollectionEnabled", {{"enabled", true}}}));
  EXPECT_EQ(calls[2], (SentCall{"Firebase", "setSessionTimeout", {{"minutes", 30}}}));
  EXPECT_EQ(calls[3].operation, "resetAnalyticsData");

  // A failed check leaves the provider unusable.
  AnalyticsServices::current().dependencyStatus = platform::analytics::DependencyStatus::UnavailableMissing;
  Analytics::Analytics::FirebaseAnalytic failing;
  failing.Init();
  t.step();
  EXPECT_FALSE(failing.Initialized());
}

}  // namespace
