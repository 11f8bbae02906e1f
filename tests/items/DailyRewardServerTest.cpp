// The daily rewards against the local game server (the CTest fixture
// rewards_devserver), in each connection type: the menu button and the
// calendar popup follow the server's calendar; a claim is sent once, its
// tile's claim button stays hidden while it is under way and comes back
// after a refusal, and a granted claim sets the wallet to the server's
// before anything is shown.

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "core/services/ServiceLocator.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "items/DailyRewardCalendar.h"
#include "items/DailyRewardController.h"
#include "items/DailyRewardServerHandler.h"
#include "items/DailyRewardViews.h"
#include "network/ServerAndData/UserData.h"
#include "tests/network/support/DevserverControl.h"
#include "tests/network/support/NetworkTest.h"

#ifndef TW_DEVSERVER_STATE_DIR
#error "TW_DEVSERVER_STATE_DIR must name the fixture's state folder"
#endif

namespace {

using namespace Modules::GameProgress::Rewards;
using ServerAndData::UserData;

// The claim goes by two names, and the tests pass both wherever they slow or count it, so one test
// body serves each connection type.
constexpr const char* kClaimEvent = "ClaimRewardFromDailyReward";
constexpr const char* kClaimEndpoint = "claim_reward_from_daily_reward";

// Each test runs against the live server with its own player. The engine t, links, settle, drain
// and advance are not declared here but inherited, while the menu, its button and the controller
// belong to the fixture.
class DailyRewardsOnServer : public network::test::NetworkTest, public testing::WithParamInterface<ConnectionType> {
 protected:
  // Order matters here: the player and a reset calendar are posted before the transports boot, and
  // the popup templates are registered before the button and the controller that names one are
  // made.
  DailyRewardsOnServer() {
    links.connectionType = GetParam();
    static int next = 0;
    // The process id and a counter keep test players apart on a shared server. With pid 4242 the
    // first fixture gets day00004242d1- followed by the name of the connection type.
    links.userId = "day0000" + std::to_string(::getpid()) + "d" + std::to_string(++next) + "-" +
                   std::string(json::enumName(GetParam()).value_or("?"));
    control.post("player", {{"userId", links.userId}, {"coin", 500}, {"key", 3}});
    control.post("rewards", {{"userId", links.userId}, {"reset", true}});
    // The local wallet starts as a default UserShop while the server's player holds 500 coins, so
    // a leftover balance from an earlier test cannot pass for the server's.
    UserData::SetUserShop(::UserShop{});
    bootTransports(GetParam(), control.port());
    AddDailyRewardTemplates(engine::Resources::current());
    menu_ = &engine::ui::Canvas::createRoot("Menu").gameObject();
    button_ = &CreateDailyRewardButton(*menu_);
    controller = DailyRewardsFactory::CreateDailyRewardController(*button_, DailyRewardsMainPopup::TemplateName, *menu_);
    // ASSERT cannot be used in a constructor, so a controller that never initializes is recorded
    // as a failure and the test body still runs.
    EXPECT_TRUE(settle([&] { return controller->IsInitialized(); }));
  }
  ~DailyRewardsOnServer() override {
    // Dropped by hand because members are destroyed only after this body: otherwise the fixture
    // would hold the controller past stopTransports and the locator's Clear.
    controller.reset();
    stopTransports();
    Modules::Utilities::TarnwickServices::Scripts::ServiceLocator::Clear();
  }

  // With both transports on, the claim goes out over each of them, so two received requests are
  // right there and one elsewhere.
  std::size_t transports() const { return GetParam() == ConnectionType::RestAndSocket ? 2u : 1u; }
  // Posting the user id with no field to change reads the server's present state, so call it again
  // after each step that may alter it.
  json::Tree rewards() { return control.post("rewards", {{"userId", links.userId}})["rewards"]; }

  // The popup opened, its tiles made from the server's calendar.
  DailyRewardsMainPopupRewardsContainer& openPopup() {
    controller->PopupHandler()->ShowPopup();
    EXPECT_TRUE(settle([&] { return controller->PopupHandler()->Container() != nullptr; }));
    return *controller->PopupHandler()->Container();
  }
  // Tiles in day order: the ordinary days' container comes first.
  DailyRewardHandlerView& tileView(int day) {
    // Looked up afresh on each call, so no reference is kept across a redraw. A day without a tile
    // makes at() throw.
    const auto tiles = menu_->getComponentsInChildren<DailyRewardHandlerView>(true);
    return *tiles.at(static_cast<std::size_t>(day));
  }
  bool claimButtonShown(int day) { return tileView(day).rewardClaimButton->gameObject().activeSelf(); }
  // Fires the click event itself, whether or not the button is shown, so the tests assert that it
  // is shown first.
  void tapClaim(int day) { tileView(day).rewardClaimButton->onClick(); }
  bool claimPopupShown() { return menu_->getComponentInChildren<DailyRewardClaimPopup>(true) != nullptr; }

  network::test::DevserverControl control{TW_DEVSERVER_STATE_DIR};
  engine::GameObject* menu_ = nullptr;
  DailyRewardButtonHandlerView* button_ = nullptr;
  std::shared_ptr<DailyRewardController> controller;
};

TEST_P(DailyRewardsOnServer, ASlowClaimKeepsItsButtonHiddenSendsOneClaimAndSetsTheWalletFirst) {
  ASSERT_TRUE(settle([&] { return button_->gameObject().activeSelf(); }));
  EXPECT_TRUE(button_->IconWithHint->gameObject().activeSelf()) << "a day is ready: the hint";
  DailyRewardsMainPopupRewardsContainer& container = openPopup();
  ASSERT_EQ(container.Tiles().size(), 7u);
  ASSERT_TRUE(claimButtonShown(0));
  EXPECT_FALSE(claimButtonShown(1));

  // Stays -1 if the completion event never fires or there is no wallet at that moment, so neither
  // case can match a real balance.
  int coinsWhenShown = -1;
  // Declared after coinsWhenShown, so the connection is destroyed before the variable its handler
  // writes to.
  engine::ScopedConnection seen = controller->ServerHandler().onRewardClaimCompleted +=
      [&](const RewardList&, const UserDailyRewardData&) {
        coinsWhenShown = UserData::UserShop ? UserData::UserShop->coin : -1;
      };
  // Holding the answer back for 1500 ms opens a window in which the claim is sent but unanswered.
  // The user id keeps the delay to this player.
  for (const char* name : {kClaimEvent, kClaimEndpoint}) {
    control.post("faults", {{"transport", "*"}, {"name", name}, {"action", "delay"}, {"ms", 1500}, {"userId", links.userId}});
  }
  tapClaim(0);
  t.step(0);
  EXPECT_FALSE(claimButtonShown(0));
  // Half a second past the pause: a button driven by the timer alone would be back by now.
  advance(DailyRewardHandlerView::ClaimButtonPauseSeconds + 0.5);
  EXPECT_FALSE(claimButtonShown(0)) << "the pause is over but the answer is not in";
  ASSERT_TRUE(settle([&] { return claimPopupShown(); }, 8000));
  // The delay is lifted first, then the drain gives a second claim time to arrive before the
  // requests are counted.
  control.post("faults/clear", json::Tree::object());
  drain(200);
  t.step(0);

  EXPECT_EQ(control.received(links.userId, kClaimEvent, kClaimEndpoint), transports()) << "one claim per transport";
  const json::Tree server = rewards();
  // Even when the claim arrives over two transports the server grants the day once.
  EXPECT_EQ(server["grants"]["daily"].get<int>(), 1);
  EXPECT_EQ(coinsWhenShown, server["coin"].get<int>()) << "the wallet is the server's before the claim is shown";
  ASSERT_TRUE(UserData::UserShop);
  // The 500 coins the player was created with plus 100 for day 0.
  EXPECT_EQ(UserData::UserShop->coin, 600);
  EXPECT_FALSE(claimButtonShown(0));
  EXPECT_TRUE(tileView(0).CheckedIcon->gameObject().activeSelf()) << "redrawn from the claim's calendar";
  EXPECT_TRUE(tileView(1).TimerHolder->activeSelf()) << "the next day waits";
}

// The popup is drawn while day 0 can still be claimed, and only then is the calendar changed on
// the server, so the client taps on an outdated view.
TEST_P(DailyRewardsOnServer, ARefusedClaimBringsItsButtonBack) {
  openPopup();
  ASSERT_TRUE(claimButtonShown(0));
  // The server has day 0 earned already: it refuses the claim.
  control.post("rewards", {{"userId", links.userId},
                           {"days", json::Tree::array({{{"state", 4}}, {{"state", 1}}, {{"state", 1}}})}});
  tapClaim(0);
  EXPECT_FALSE(claimButtonShown(0));
  // Waiting for the request first proves that the button returns after a claim was really sent,
  // not because the tap did nothing.
  ASSERT_TRUE(settle([&] { return control.received(links.userId, kClaimEvent, kClaimEndpoint) == transports(); }));
  ASSERT_TRUE(settle([&] { return claimButtonShown(0); })) << "back after the refusal";
  EXPECT_FALSE(claimPopupShown());
  EXPECT_EQ(rewards()["grants"]["daily"].get<int>(), 0);
}

TEST_P(DailyRewardsOnServer, AnInactiveCalendarEndsTheFeatureOnce) {
  // Opened so that there is a popup as well as a button to be removed.
  openPopup();
  control.post("rewards", {{"userId", links.userId}, {"isActive", false}});
  controller->UpdateState();
  ASSERT_TRUE(settle([&] { return controller->Finished(); }));
  t.step(0);
  EXPECT_EQ(menu_->getComponentInChildren<DailyRewardButtonHandlerView>(true), nullptr) << "the button is gone";
  EXPECT_EQ(menu_->getComponentInChildren<DailyRewardsMainPopup>(true), nullptr) << "the popup is gone";
  control.post("rewards", {{"userId", links.userId}, {"isActive", true}});
  controller->UpdateState();
  // Nothing is expected to happen, so there is no condition to settle on; a fixed drain gives a
  // late answer its chance instead.
  drain(200);
  t.step(0);
  EXPECT_TRUE(controller->Finished()) << "it comes back only with a new menu";
}

// Names each run after its connection type in place of gtest's plain index, so a failure tells
// which transport broke.
INSTANTIATE_TEST_SUITE_P(Transports, DailyRewardsOnServer,
                         testing::Values(ConnectionType::Socket, ConnectionType::Rest, ConnectionType::RestAndSocket),
                         [](const auto& info) { return std::string(json::enumName(info.param).value_or("?")); });

}  // namespace
