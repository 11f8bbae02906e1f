// The two ad networks on the stand-in ad services: a shown video and the
// background time-out, waiting for a video that is not loaded yet, a video
// that fails to load or to show (the request ends), a video closed early,
// and the Adivery ad revenue, reported once per ad shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/managers/GameManager.h"
#include "core/notifications/NotificationSystem.h"
#include "core/notifications/NotificationSystemTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "platform/ads/AdServices.h"
#include "platform/analytics/AnalyticsServices.h"
#include "services/AnalyticsManager.h"
#include "services/GameAnalyticsManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdMobManager.h"
#include "services/ads/NativeAdBanner.h"
#include "services/ads/AdiveryManager.h"
#include "services/ads/TapsellManager.h"

namespace {

using Modules::AdManager::Models::AdiveryManager;
using Modules::AdManager::Models::AdManager;
using Modules::AdManager::Models::AdManagers;
using Modules::AdManager::Models::AdMobManager;
using Modules::AdManager::Models::AdPlacement;
using Modules::AdManager::Models::TapsellManager;
using platform::ads::AdServices;
using platform::ads::LoadOutcome;
using platform::ads::ShowOutcome;
using platform::analytics::AnalyticsServices;

// Tapsell and Adivery are both given this table, so a load can be counted by the same id whichever
// network runs.
const std::map<AdPlacement, std::string> kIds = {
    {AdPlacement::ShopRotatingCosmetics, "rotating-zone-1"},
    {AdPlacement::GameResult, "results-zone-2"},
};

// The fixture holds what the networks report to: the game manager with the background time-out,
// the notifications and the analytics. A test picks a network with `useNetwork`, steps the engine
// so that the loads can answer, calls `request`, and then reads `heard` for the verdict and
// `finished` for the end of the request.
class AdNetworksTest : public testing::Test {
 protected:
  AdNetworksTest() {
    // The batch stays open to the end of the constructor, so the components are added and their
    // fields filled in within one scope. Keep new assignments inside it.
    engine::Engine::LifecycleBatch batch(t.engine());
    buildNotificationSystem(nullptr, loadNotificationSystemData());
    game = &engine::GameObject::create("Boot").addComponent<Managers::GameManager>();
    auto& analytics = engine::GameObject::create("AnalyticsManager").addComponent<AnalyticsManager>();
    // The "Ad Watch" events and the ad revenue travel through the AppMetrica provider; without it
    // those calls go nowhere and the counts below would stay at zero.
    analytics.analyticTypes = {AnalyticsManager::AnalyticType::AppMetrica};
    engine::GameObject::create("GameAnalyticsManager").addComponent<GameAnalyticsManager>();
  }

  // The facade with the given network, created now (it starts loading).
  void useNetwork(AdManagers which) {
    // A test may call this once per network. `facade` is simply overwritten, so the loops destroy
    // the former object and step the engine before they come back here.
    engine::Engine::LifecycleBatch batch(t.engine());
    auto& go = engine::GameObject::create("AdManager");
    facade = &go.addComponent<AdManager>();
    if (which == AdManagers::Tapsell) {
      auto& tapsell = go.addComponent<TapsellManager>();
      tapsell.configuration = {"tapsell-app", kIds};
      facade->adManagers = {{which, &tapsell}};
    } else if (which == AdManagers::ADIVERY) {
      auto& adivery = go.addComponent<AdiveryManager>();
      adivery.configuration = {"adivery-app", kIds};
      facade->adManagers = {{which, &adivery}};
    } else {
      // AdMob gets no configuration, because the one case that uses it expects the request to
      // fail.
      facade->adManagers = {{which, &go.addComponent<AdMobManager>()}};
    }
    facade->currentManager = which;
    // This counts ends of requests whatever their verdict, so a request that ended twice would
    // show up as 2.
    facade->AdRequestFinished += [this] { ++finished; };
  }

  void request(AdPlacement placement = AdPlacement::GameResult) {
    facade->GetRewardedAd(placement, [this] { heard.push_back("paid"); }, [this] { heard.push_back("failed"); });
  }

  // An empty `name` counts the calls of the operation whatever they are called. Calls without a
  // "name" argument read as "", so they never match a name that was asked for.
  int countSent(const std::string& operation, const std::string& name = "") const {
    int n = 0;
    for (const auto& call : AnalyticsServices::current().sent()) {
      if (call.operation == operation && (name.empty() || call.arguments.value("name", "") == name)) ++n;
    }
    return n;
  }
  // The record of loads runs on through a test that tries several networks, so callers compare
  // with a count taken beforehand.
  int loadsOf(const std::string& id) const {
    const auto& loads = AdServices::current().loadRequests();
    return static_cast<int>(std::count(loads.begin(), loads.end(), id));
  }

  engine::testing::TestEngine t;
  Managers::GameManager* game = nullptr;
  AdManager* facade = nullptr;
  std::vector<std::string> heard;
  int finished = 0;
};

TEST_F(AdNetworksTest, ALoadedVideoIsShownAtOnceAndTheTimeOutComesBackASecondAfterItCloses) {
  for (AdManagers network : {AdManagers::Tapsell, AdManagers::ADIVERY}) {
    SCOPED_TRACE(json::enumName(network).value_or("?"));
    // Loads and shows are measured against these starting counts, since the second network runs on
    // the same services as the first.
    const int loadsBefore = loadsOf("results-zone-2");
    const int showsBefore = AdServices::current().shows();
    useNetwork(network);
    t.step();  // the preloads answer
    EXPECT_EQ(loadsOf("results-zone-2"), loadsBefore + 1);
    request();
    // The time-out is 180 from the moment the video is shown and returns to 120 afterwards. It is
    // checked before any step, so it has to be raised within the request itself.
    EXPECT_EQ(game->timeOut, 180);
    EXPECT_EQ(AdServices::current().shows(), showsBefore + 1);
    if (network == AdManagers::Tapsell) {
      EXPECT_EQ(loadsOf("results-zone-2"), loadsBefore + 2) << "the next video loads in advance";
    }
    t.step();  // watched to the end
    EXPECT_EQ(heard, std::vector<std::string>{"paid"});
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(countSent("reportEvent", "Ad Watch Finished"), 1);
    // The two runs lie on either side of the one-second delay: 0.5 s after the close the time-out
    // is still 180, and at 1.1 s it is back at 120.
    t.runFor(0.5);
    EXPECT_EQ(game->timeOut, 180);
    t.runFor(0.6);
    EXPECT_EQ(game->timeOut, 120);
    // The state is put back by hand because both networks share one fixture. The step comes after
    // the destruction and before the next facade is created, and the analytics are cleared so that
    // the count of finished ads starts at zero again.
    engine::destroy(facade->gameObject());
    t.step();
    heard.clear();
    finished = 0;
    game->timeOut = 120;
    AnalyticsServices::current().clear();
  }
}

TEST_F(AdNetworksTest, AVideoThatCannotBeLoadedOrShownEndsTheRequest) {
  struct Case {
    AdManagers network;
    LoadOutcome load;
    ShowOutcome show;
  };
  // Where the load fails, the show outcome has no effect and is only filled in. The AdMob case
  // fails although both outcomes are good ones.
  const std::vector<Case> cases{
      {AdManagers::Tapsell, LoadOutcome::FailsToLoad, ShowOutcome::WatchedToEnd},
      {AdManagers::Tapsell, LoadOutcome::Loads, ShowOutcome::ShowError},
      {AdManagers::ADIVERY, LoadOutcome::FailsToLoad, ShowOutcome::WatchedToEnd},
      {AdManagers::ADIVERY, LoadOutcome::Loads, ShowOutcome::ShowError},
      {AdManagers::ADMOB, LoadOutcome::Loads, ShowOutcome::WatchedToEnd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(json::enumName(c.network).value_or("?")) +
                 (c.load == LoadOutcome::FailsToLoad ? " load fails" : " show fails"));
    // The outcomes must be set before the network is created, because it starts loading at once.
    AdServices::current().loadOutcome = c.load;
    AdServices::current().showOutcome = c.show;
    useNetwork(c.network);
    t.step();
    request();
    t.runFor(0.2);
    EXPECT_EQ(heard, std::vector<std::string>{"failed"});
    EXPECT_EQ(finished, 1) << "a waiting screen hears the end";
    // By now 1.2 s have passed since the request, more than the one-second delay, so a time-out
    // raised for a failed show must be back at 120 as well.
    t.runFor(1.0);
    EXPECT_EQ(game->timeOut, 120);
    // Neither action may be left behind, or a late report could still pay or fail a request that
    // has ended.
    EXPECT_FALSE(facade->HasPendingActions());
    engine::destroy(facade->gameObject());
    t.step();
    heard.clear();
    finished = 0;
  }
}

TEST_F(AdNetworksTest, AVideoClosedEarlyRunsTheFailureActionsAndShowsTheNotice) {
  for (AdManagers network : {AdManagers::Tapsell, AdManagers::ADIVERY}) {
    SCOPED_TRACE(json::enumName(network).value_or("?"));
    AdServices::current().showOutcome = ShowOutcome::Skipped;
    useNetwork(network);
    t.step();
    request();
    t.step();
    EXPECT_EQ(heard, std::vector<std::string>{"failed"});
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(countSent("reportEvent", "Ad Watch Skipped"), 1);
    const auto& active = NotificationSystem::ActiveNotifications();
    EXPECT_NE(std::find(active.begin(), active.end(), "AdNotCompleted"), active.end());
    // The notice is taken down so that the check for the next network cannot be met by the one
    // shown for this network.
    if (auto* notifications = NotificationSystem::GetInstance()) notifications->HideNotification("AdNotCompleted");
    engine::destroy(facade->gameObject());
    t.runFor(1.5);
    heard.clear();
    finished = 0;
    AnalyticsServices::current().clear();
  }
}

TEST_F(AdNetworksTest, AWaitingRequestIsShownTheFirstVideoToLoadAndIsPaidByIt) {
  for (AdManagers network : {AdManagers::Tapsell, AdManagers::ADIVERY}) {
    SCOPED_TRACE(json::enumName(network).value_or("?"));
    // Held loads give no answer until `completeLoads`, which keeps the request waiting for as long
    // as the test wants.
    AdServices::current().loadOutcome = LoadOutcome::Held;
    useNetwork(network);
    t.step();
    const int showsBefore = AdServices::current().shows();
    // The request is for GameResult, yet the video that ends its wait belongs to the other
    // placement. The verdict must still go to the waiting request, which is why "paid" is expected
    // below.
    request(AdPlacement::GameResult);
    EXPECT_EQ(AdServices::current().shows(), showsBefore);
    // The rotating cosmetics' video was asked for first and finishes first.
    AdServices::current().completeLoads();
    t.step();
    EXPECT_EQ(AdServices::current().shows(), showsBefore + 1);
    t.step();
    EXPECT_EQ(heard, std::vector<std::string>{"paid"});
    // A video that loads after the request was paid must not start by itself, so the number of
    // shows stays where it was.
    AdServices::current().completeLoads();
    t.runFor(0.2);
    EXPECT_EQ(AdServices::current().shows(), showsBefore + 1) << "nobody waits any more";
    engine::destroy(facade->gameObject());
    t.step();
    heard.clear();
    AdServices::current().loadOutcome = LoadOutcome::Loads;
  }
}

TEST_F(AdNetworksTest, AdiveryReportsTheAdRevenueOncePerAdShown) {
  useNetwork(AdManagers::ADIVERY);
  t.step();
  request();  // loaded: shown at once
  t.step();
  EXPECT_EQ(countSent("reportAdRevenue"), 1);

  // The ad the network counted as loaded has expired in the service: the
  // show waits for a new one and reports its revenue once, when it is shown.
  t.step();
  AdServices::current().expireLoadedAds();
  facade->GetRewardedAd(AdPlacement::ShopRotatingCosmetics, [] {}, [] {});
  // No step has run since the request, so a second report here would mean that revenue is counted
  // on asking and not on showing.
  EXPECT_EQ(countSent("reportAdRevenue"), 1);
  t.step();
  EXPECT_EQ(AdServices::current().shows(), 2);
  EXPECT_EQ(countSent("reportAdRevenue"), 2);
  const auto& sent = AnalyticsServices::current().sent();
  auto revenue = std::find_if(sent.begin(), sent.end(), [](const auto& c) { return c.operation == "reportAdRevenue"; });
  // The search stops at the first report, the one from the GameResult ad. The assertion ends the
  // test before a missing report is dereferenced.
  ASSERT_NE(revenue, sent.end());
  // The amount starts as a float, and widening 35.71f gives about 35.709999, not the double 35.71.
  // The expected value is widened the same way so that the exact comparison holds.
  EXPECT_EQ(revenue->arguments["amount"].get<double>(), static_cast<double>(35.71f));
  EXPECT_EQ(revenue->arguments["currency"], "IRR");
}

TEST_F(AdNetworksTest, TheAdsEventsCarryTheNetworkAndTheSixCharacterLabel) {
  useNetwork(AdManagers::Tapsell);
  t.step();
  request();
  t.step();
  std::vector<std::pair<int, int>> typeAndAction;
  for (const auto& call : AnalyticsServices::current().sent()) {
    // Other calls are passed over. If no ad event were sent the checks in the loop would not run,
    // but the comparison after it would fail on the empty list.
    if (call.operation != "adEvent") continue;
    EXPECT_EQ(call.arguments["sdkName"], "Tapsell");
    EXPECT_EQ(call.arguments["placement"], "result");
    typeAndAction.emplace_back(call.arguments["adType"].get<int>(), call.arguments["action"].get<int>());
  }
  // The list must match in order and length, so one extra event, such as one from the preloads,
  // would fail the test too.
  EXPECT_EQ(typeAndAction, (std::vector<std::pair<int, int>>{{2, 1}, {2, 2}, {2, 4}}));
}

}  // namespace

namespace {

TEST_F(AdNetworksTest, TheLeaderboardBannerStaysEmptyUntilItsAdLoadsThenShowsThatAdEachTime) {
  // The load is held from the start so that the banner can be opened once before its ad exists.
  AdServices::current().loadOutcome = LoadOutcome::Held;
  {
    engine::Engine::LifecycleBatch batch(t.engine());
    auto& go = engine::GameObject::create("AdManager");
    facade = &go.addComponent<AdManager>();
    auto& tapsell = go.addComponent<TapsellManager>();
    tapsell.configuration = {"tapsell-app", {{AdPlacement::Leaderboard, "leaderboard-zone"}}};
    facade->adManagers = {{AdManagers::Tapsell, &tapsell}};
  }
  auto bannerView = [] {
    engine::Engine::LifecycleBatch batch(engine::Engine::current());
    auto& canvas = engine::ui::Canvas::createRoot("Leaderboard");
    auto& view = engine::GameObject::create("Banner", &canvas.gameObject());
    // The view is inactive while it is put together, so the banner first becomes active when the
    // test says so, with its four widgets already attached.
    view.setActive(false);
    auto& banner = view.addComponent<NativeAdBanner>();
    banner.bannerTitle = &engine::ui::createText(view, "Title");
    banner.bannerBody = &engine::ui::createText(view, "Body");
    banner.callToAction = &engine::ui::createText(view, "Action");
    banner.bannerImage = &engine::ui::createImage(view, "Picture");
    return &banner;
  };
  NativeAdBanner* banner = bannerView();
  t.step();
  // The texts are read right after activation with no step between, so opening the view has to
  // fill them at once.
  banner->gameObject().setActive(true);
  EXPECT_EQ(banner->bannerTitle->text(), "") << "no ad loaded yet";
  banner->gameObject().setActive(false);

  AdServices::current().completeLoads();
  t.step();
  // The count is taken after the held load has finished. Opening the banner twice must leave it
  // unchanged, which shows that the same ad is used for both openings.
  const int loads = static_cast<int>(AdServices::current().loadRequests().size());
  for (int shown = 0; shown < 2; ++shown) {
    banner->gameObject().setActive(true);
    EXPECT_EQ(banner->bannerTitle->text(), AdServices::current().nativeAd.title);
    EXPECT_EQ(banner->bannerBody->text(), AdServices::current().nativeAd.description);
    EXPECT_EQ(banner->callToAction->text(), AdServices::current().nativeAd.callToAction);
    banner->gameObject().setActive(false);
  }
  EXPECT_EQ(static_cast<int>(AdServices::current().loadRequests().size()), loads) << "the loaded banner is reused";
}

}  // namespace
