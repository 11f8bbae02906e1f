// The results panel's ad after a whole match against the local game server
// (CTest fixture match_devserver), with the stand-in ad service behind the
// ad facade: an ad closed early claims nothing and leaves the button to try
// again; an ad watched to the end claims the coins of the match just played,
// on each transport of the connection type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/panels/PanelStack.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "match/panels/EndGameModalPanel.h"
#include "match/panels/GamePanel.h"
#include "network/ServerAndData/UserData.h"
#include "platform/ads/AdServices.h"
#include "services/ads/AdManager.h"
#include "services/ads/TapsellManager.h"
#include "tests/match/support/MatchPlay.h"

namespace {

using Modules::AdManager::Models::AdManager;
using Modules::AdManager::Models::AdManagers;
using Modules::AdManager::Models::AdPlacement;
using Modules::AdManager::Models::TapsellManager;
using Panels::EndGameModalPanel;
using platform::ads::AdServices;
using platform::ads::ShowOutcome;

// Plays a match to its end, then presses the results panel's ad button twice, first with a skipped
// ad and then with a watched one. buildAds() places the facade and one network with a GameResult
// zone in the scene before the match starts. The outcome is read from several sides: the
// operations and the balance held by the server, and the shop, text and button state on the
// client. The skipped ad has to come first, because a granted claim leaves the button disabled.
class ResultsPanelAd : public matchtest::MatchPlay {
 protected:
  void buildAds() {
    // The zone, the network map and the current network are all assigned while this batch is still
    // open.
    engine::Engine::LifecycleBatch batch(engine::Engine::current());
    auto& go = engine::GameObject::create("AdManager");
    auto& tapsell = go.addComponent<TapsellManager>();
    tapsell.configuration = {"tapsell-app", {{AdPlacement::GameResult, "results-zone"}}};
    auto& facade = go.addComponent<AdManager>();
    facade.adManagers = {{AdManagers::Tapsell, &tapsell}};
    facade.currentManager = AdManagers::Tapsell;
  }
};

TEST_P(ResultsPanelAd, AnAdWatchedToTheEndClaimsTheCoinsOfTheMatchJustPlayed) {
  engine::Resources& resources = engine::Resources::current();
  // Adds the template only when the registry lacks it, since the test body runs once for each
  // connection type.
  if (!resources.has(EndGameModalPanel::TemplateName)) EndGameModalPanel::AddTemplate(resources);
  auto& stack = engine::ui::Canvas::createRoot("Results").gameObject().addComponent<engine::PanelStack>();
  buildAds();
  setUpMatch(matchtest::kHidden, json::Tree::array({"بهار", "شمال"}));
  start();
  playMatch({"دریا", "کمان", matchtest::kHidden}, {"بهار", "شمال"});
  EndGameModalPanel* results = nullptr;
  // The condition looks up the top panel afresh each time, as the stack may be empty or show
  // something else at first. It also waits for the shop, which the last coin check reads through
  // GetUserShop().
  ASSERT_TRUE(play([&] {
    engine::Panel* top = stack.top();
    results = top ? top->getComponent<EndGameModalPanel>() : nullptr;
    return results && ServerAndData::UserData::UserShopAvailable();
  })) << "no results panel with the shop";
  RewardedAdButton& ad = *results->rewardedAdButton;
  ASSERT_TRUE(ad.gameObject().activeSelf());
  ASSERT_TRUE(ad.Interactable());
  // Read before both ads, so a payment for the skipped one would also upset the final sum.
  const int coinsBefore = control.account(userId())["coin"].get<int>();

  AdServices::current().showOutcome = ShowOutcome::Skipped;
  ad.button->onClick();
  // The condition is never true, so the wait uses its whole limit and gives an unwanted claim time
  // to show up.
  play([] { return false; }, 1500);
  EXPECT_TRUE(operationsNamed("ClaimWatchVideoCoin", "claim_watch_video_coin").empty());
  EXPECT_FALSE(results->AdClaimed());
  EXPECT_TRUE(ad.Interactable()) << "the player may try another ad";

  AdServices::current().showOutcome = ShowOutcome::WatchedToEnd;
  ad.button->onClick();
  ASSERT_TRUE(play([&] { return results->AdClaimed(); })) << "the claim was not granted";
  // Waits on after the grant, so that a late or repeated claim is included in the count below.
  play([] { return false; }, 300);
  const std::vector<matchtest::Operation> claims = operationsNamed("ClaimWatchVideoCoin", "claim_watch_video_coin");
  ASSERT_EQ(claims.size(), static_cast<std::size_t>(transports()));
  for (const auto& claim : claims) {
    // Compares the exact text: for a match id of g-1 the body is {"GameId":"g-1"}, without spaces
    // or further fields.
    EXPECT_EQ(claim.body, R"({"GameId":")" + Panels::GamePanel::CurrentGameID + R"("})");
  }
  // The rise is 30 whatever the number of claims sent, so a balance of 100 becomes 130 even when
  // more than one transport carries the claim.
  EXPECT_EQ(control.account(userId())["coin"].get<int>(), coinsBefore + 30);
  EXPECT_EQ(ServerAndData::UserData::GetUserShop()->coin, coinsBefore + 30);
  EXPECT_EQ(results->rewardedAdText->text(), EndGameModalPanel::ClaimedText);
  EXPECT_FALSE(ad.Interactable()) << "no second ad for nothing";
}

INSTANTIATE_TEST_SUITE_P(EachConnectionType, ResultsPanelAd,
                         testing::Values(ConnectionType::Socket, ConnectionType::Rest, ConnectionType::RestAndSocket),
                         matchtest::connectionName);

}  // namespace
