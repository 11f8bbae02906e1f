// The rewards bar against the local game server (the CTest fixture
// rewards_devserver), in each connection type: what the bar shows and what
// the server received when a step is claimed, refused, tapped again while
// its claim is under way, or refreshed twice with the older reply last.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "items/RewardsBarController.h"
#include "items/RewardsBarPrefabHandler.h"
#include "items/RewardsBarPresentation.h"
#include "services/GameAnalyticsManager.h"
#include "services/RewardedAdButton.h"
#include "tests/network/support/DevserverControl.h"
#include "tests/network/support/NetworkTest.h"

#ifndef TW_DEVSERVER_STATE_DIR
#error "TW_DEVSERVER_STATE_DIR must name the fixture's state folder"
#endif

namespace {

using namespace Modules::GameProgress::Rewards;

// Each request goes by two names, an event name and an endpoint name. The tests pass both to
// received(), so one count covers whichever transports are running.
constexpr const char* kClaimEvent = "ClaimRewardFromRewardsBar";
constexpr const char* kClaimEndpoint = "claim_reward_from_rewards_bar";
constexpr const char* kReadEvent = "GetRewardsBarData";
constexpr const char* kReadEndpoint = "get_rewards_bar_data";

// Four steps of the given states (0 inactive, 1 in progress, 2 ready, 3
// claimed), rewards as the server's default bar has them.
json::Tree steps(std::initializer_list<int> states) {
  json::Tree list = json::Tree::array();
  // A step's place in the list is its index on the bar: {2, 1, 0, 0} makes step 0 ready, step 1 in
  // progress and the last two inactive.
  for (const int state : states) list.push_back({{"state", state}});
  return list;
}

// Fixture that gives each test a player of its own on the server and a live bar over the
// connection type under test. Tests change the server through `control`, act on the bar through
// taps and refreshes, then compare what the bar shows with what the server recorded.
class RewardsBarOnServer : public network::test::NetworkTest, public testing::WithParamInterface<ConnectionType> {
 protected:
  RewardsBarOnServer() {
    links.connectionType = GetParam();
    static int next = 0;
    // The process id and the counter keep ids apart between processes and between tests of one
    // process, so the faults, counts and grants kept under an id belong to one test.
    links.userId = "bar0000" + std::to_string(::getpid()) + "b" + std::to_string(++next) + "-" +
                   std::string(json::enumName(GetParam()).value_or("?"));
    // The starting balance matters later: 500 coins and a claimed reward of 50 must give 550.
    control.post("player", {{"userId", links.userId}, {"coin", 500}, {"key", 3}});
    // The player and the steps are on the server before the bar exists, so even its earliest read
    // finds them.
    setSteps({2, 1, 0, 0});
    bootTransports(GetParam(), control.port());
    RewardsBarPrefabHandler::AddTemplate(engine::Resources::current());
    container_ = &engine::GameObject::create("RewardsBarContainer", &engine::ui::Canvas::createRoot("Canvas").gameObject());
    bar = RewardsBarFactory::CreateRewardsBar(*container_);
    t.step(0);
  }
  ~RewardsBarOnServer() override {
    // The bar is released while the transports are still up; they are stopped only afterwards.
    bar.reset();
    stopTransports();
  }

  void setSteps(std::initializer_list<int> states) {
    // This changes the server alone. The bar keeps its old state until its next refresh, which the
    // refused claim test relies on.
    control.post("rewards", {{"userId", links.userId}, {"bar", {{"steps", steps(states)}}}});
  }
  // Without a "bar" entry the same call changes no steps and just returns the player's record,
  // with its grants and coins.
  json::Tree rewards() { return control.post("rewards", {{"userId", links.userId}})["rewards"]; }
  // With RestAndSocket one action of the bar sends two requests, so expected counts are multiples
  // of this number.
  std::size_t transports() const { return GetParam() == ConnectionType::RestAndSocket ? 2u : 1u; }
  std::size_t received(const std::string& event, const std::string& endpoint) {
    return control.received(links.userId, event, endpoint);
  }
  void clearOperations() { control.post("operations/clear", {{"userId", links.userId}}); }
  // Both transports' replies of a read are in once every configured one
  // has been received and answered.
  void refreshAndWait() {
    // Counted before the refresh is sent, so that reads from earlier in the test cannot satisfy
    // the wait.
    const std::size_t before = received(kReadEvent, kReadEndpoint);
    bar->UpdateRewardsBar();
    // A failed ASSERT here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(settle([&] { return received(kReadEvent, kReadEndpoint) >= before + transports(); }))
        << received(kReadEvent, kReadEndpoint) << " after " << before;
    // The count above tells that requests reached the server, not that replies came back. This
    // gives the replies time to arrive, and the step that follows runs a frame on them.
    drain(150);
    t.step(0);
  }

  RewardsBarPrefabHandler& view() {
    // The cast is to a reference, so a presentation of another type throws instead of giving null.
    auto& presentation = dynamic_cast<RewardsBarPresentation&>(bar->Presentation());
    return *presentation.PrefabHandler();
  }
  RewardsBarStepPrefabHandler& step(int i) { return *view().rewardsBarStepPrefabHandlers.at(static_cast<std::size_t>(i)); }
  bool quoteShown(int i) { return step(i).quote->gameObject().activeSelf(); }
  bool iconShown(int i) { return step(i).rewardIcon->gameObject().activeSelf(); }
  // Calls the button's handler directly, with no pointer position or hit test involved.
  void tap(int i) { step(i).button->onClick(); }
  // The state in the bar's own data, which may lag behind the server's.
  RewardsBarRewardState stateOf(int i) const {
    return bar->Data()->RewardsBarSteps.at(static_cast<std::size_t>(i)).state;
  }

  network::test::DevserverControl control{TW_DEVSERVER_STATE_DIR};
  engine::GameObject* container_ = nullptr;
  std::shared_ptr<RewardsBarController> bar;
};

TEST_P(RewardsBarOnServer, ASlowClaimIsSentOnceAndItsFlightEndsInOneRefresh) {
  // The analytics component and the log capture are in place before the claim, since the resource
  // event is counted from the log at the end.
  engine::GameObject::create("Analytics").addComponent<GameAnalyticsManager>();
  engine::LogCapture log;
  refreshAndWait();
  ASSERT_TRUE(bar->Data());
  EXPECT_TRUE(quoteShown(0));
  // The delay of 600 ms holds the claim open long enough for all three taps to fall within it.
  control.post("faults", {{"transport", "*"}, {"name", "*"}, {"action", "delay"}, {"ms", 600}, {"userId", links.userId}});
  // Forgets the reads of the first refresh, so the counts at the end cover only the claim and what
  // follows it.
  clearOperations();
  for (int i = 0; i < 3; ++i) {
    tap(0);
    t.step(0);
  }
  EXPECT_TRUE(bar->IsClaiming(0));
  // Two flags share a name: the bar's covers the wait for the server, the step's covers the flight
  // after a good answer.
  ASSERT_TRUE(settle([&] { return step(0).IsClaiming(); }, 8000)) << "the claim's answer starts the flight";
  // Lifted before the flight ends, so that the refresh it triggers is not delayed too.
  control.post("faults/clear", json::Tree::object());
  EXPECT_FALSE(bar->IsClaiming(0)) << "the reply clears the claiming flag";
  tap(0);  // during the flight: nothing more is sent
  advance(2.5);
  ASSERT_TRUE(settle([&] { return bar->Data() && stateOf(0) == RewardsBarRewardState::Claimed; }));
  // Leaves time for a surplus request to show up before the exact counts are checked.
  drain(150);
  t.step(0);
  EXPECT_EQ(received(kClaimEvent, kClaimEndpoint), transports()) << "one claim, on each transport";
  EXPECT_EQ(received(kReadEvent, kReadEndpoint), transports()) << "one refresh after the flight";
  // With both transports the server receives the claim twice but must grant it once.
  EXPECT_EQ(rewards()["grants"]["bar"].get<int>(), 1);
  EXPECT_EQ(rewards()["coin"].get<int>(), 550);
  const auto claimEvents = std::count_if(log.entries().begin(), log.entries().end(), [](const auto& entry) {
    return entry.message.find("Source, Coin, RewardsBar, RewardsBar-COIN-50, Amount: 50") != std::string::npos;
  });
  EXPECT_EQ(claimEvents, 1) << "one resource event for the claimed reward";
  EXPECT_FALSE(step(0).IsClaiming());
  EXPECT_FALSE(iconShown(0)) << "a claimed step shows no icon";
  EXPECT_FALSE(quoteShown(0));
}

TEST_P(RewardsBarOnServer, ARefusedClaimChangesNothing) {
  refreshAndWait();
  ASSERT_TRUE(quoteShown(0));
  setSteps({0, 1, 0, 0});  // the server no longer has step 0 ready: it answers 402
  clearOperations();
  tap(0);
  ASSERT_TRUE(settle([&] { return received(kClaimEvent, kClaimEndpoint) == transports(); }));
  ASSERT_TRUE(settle([&] { return !bar->IsClaiming(0); }));
  // The same 2.5 seconds carry a successful claim through its flight and into its refresh, so a
  // wrongly started one would show here.
  advance(2.5);
  drain(150);
  EXPECT_FALSE(step(0).IsClaiming()) << "no flight";
  EXPECT_TRUE(quoteShown(0)) << "the step still shows as ready";
  EXPECT_EQ(stateOf(0), RewardsBarRewardState::AvailableToClaim);
  EXPECT_EQ(received(kReadEvent, kReadEndpoint), 0u) << "no refresh";
  EXPECT_EQ(rewards()["grants"]["bar"].get<int>(), 0);
  EXPECT_FALSE(view().notifPanel->activeSelf());
}

TEST_P(RewardsBarOnServer, OfTwoRefreshesTheNewerIsDrawnWhateverArrivesLast) {
  refreshAndWait();
  // The first refresh's replies are held back until after the second's.
  for (const char* name : {kReadEvent, kReadEndpoint}) {
    // One fault for each of the two names, used up after one request, so the second refresh is
    // answered at once.
    control.post("faults", {{"transport", "*"}, {"name", name}, {"action", "late"}, {"ms", 700}, {"count", 1},
                            {"userId", links.userId}});
  }
  bar->UpdateRewardsBar();
  // One read per transport from the opening refresh and one from this one: four with
  // RestAndSocket, two otherwise. Waiting here makes sure the held requests reached the server
  // before the steps change.
  ASSERT_TRUE(settle([&] { return received(kReadEvent, kReadEndpoint) >= 2 * transports(); }));
  setSteps({3, 2, 1, 0});
  refreshAndWait();
  EXPECT_EQ(stateOf(0), RewardsBarRewardState::Claimed);
  // Longer than the 700 ms hold, so the old replies have arrived by the time the state is checked
  // again.
  drain(900);
  t.step(0);
  drain(100);
  t.step(0);
  EXPECT_EQ(stateOf(0), RewardsBarRewardState::Claimed) << "the older state never comes back";
  EXPECT_EQ(stateOf(1), RewardsBarRewardState::AvailableToClaim);
  EXPECT_FALSE(quoteShown(0));
  EXPECT_TRUE(quoteShown(1));
}

TEST_P(RewardsBarOnServer, AStepNotReadyTogglesTheInfoPanelAndSendsNothing) {
  refreshAndWait();
  clearOperations();
  tap(1);
  t.step(0);
  EXPECT_TRUE(view().notifPanel->activeSelf());
  // The panel is shared by the steps: a tap on another unready step closes it instead of opening a
  // second one.
  tap(2);
  t.step(0);
  EXPECT_FALSE(view().notifPanel->activeSelf());
  // Open, a touch elsewhere on the screen closes it.
  tap(1);
  t.step(0);
  ASSERT_TRUE(view().notifPanel->activeSelf());
  // Unlike tap(), this goes through the input queue and takes effect in the next frame.
  engine::ui::Input::current().queueClick({20, 20});
  t.step(0);
  EXPECT_FALSE(view().notifPanel->activeSelf());
  drain(150);
  EXPECT_EQ(received(kClaimEvent, kClaimEndpoint), 0u);
}

TEST_P(RewardsBarOnServer, EveryStepClaimedShowsTheBannerAndTheAdButtonWhenTheServerAllowsIt) {
  setSteps({3, 3, 3, 3});
  refreshAndWait();
  EXPECT_TRUE(view().allClaimedBanner->activeSelf());
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(step(i).gameObject().activeSelf()) << i;
  if (GetParam() == ConnectionType::Socket) {
    EXPECT_FALSE(view().rewardedAdButton->activeSelf()) << "the video check is REST only";
    return;
  }
  ASSERT_TRUE(settle([&] { return view().rewardedAdButton->activeSelf(); }));
  EXPECT_EQ(view().timeBreakerOutline->text(), RewardsBarPrefabHandler::TimeBreakerText);

  // A paid-out ad halves the wait on the server and the bar asks again.
  const auto resetBefore = bar->Data()->ResetDate;
  clearOperations();
  view().rewardedAdButton->getComponent<RewardedAdButton>()->TestButton();
  // The ten-minute margin tells a real cut from small differences between two replies.
  ASSERT_TRUE(settle([&] { return bar->Data()->ResetDate < resetBefore - std::chrono::minutes(10); }));
  drain(200);
  t.step(0);
  // Allows one cut of about three hours. If each transport's request were applied, the date would
  // move back further than this.
  EXPECT_GT(bar->Data()->ResetDate, resetBefore - std::chrono::hours(3) - std::chrono::minutes(5))
      << "halved once, whichever transports answered";
  EXPECT_GE(received("DecreaseRewardBarEndDate", "decrease_reward_bar_end_date"), 1u);
  ASSERT_TRUE(settle([&] { return !view().rewardedAdButton->activeSelf(); })) << "one ad per wait";
}

INSTANTIATE_TEST_SUITE_P(Transports, RewardsBarOnServer,
                         testing::Values(ConnectionType::Socket, ConnectionType::Rest, ConnectionType::RestAndSocket),
                         [](const auto& info) { return std::string(json::enumName(info.param).value_or("?")); });

}  // namespace
