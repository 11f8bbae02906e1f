// The REST failure counter and the "connectionError" popup it shares with
// the socket watcher.

#include "network/Rest/API/RestNetworkStatusMonitor.h"

#include "core/notifications/NotificationSystem.h"
#include "core/notifications/NotificationSystemTemplate.h"
#include "network/Common/ConnectionErrorPopup.h"
#include "network/Common/GameLinks.h"
#include "network/Rest/API/RestHandler.h"
#include "network/Socket/IO/SocketPingPongSystem.h"
#include "tests/network/support/NetworkTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace network::test {
namespace {

using Modules::Network::Rest::API::RestHandler;
using Modules::Network::Rest::API::RestNetworkStatusMonitor;

class RestHealth : public NetworkTest {
 protected:
  RestHealth() { RestNetworkStatusMonitor::Initialize(); }
  void report(const std::string& outcomes) {
    for (const char c : outcomes) RestHandler::ServerStatusCallback().invoke(c == '+');
  }
};

TEST_F(RestHealth, ConsecutiveFailuresShowTheIndicatorThenTheErrorPopup) {
  struct Case {
    const char* reports;  // '-' a failure report, '+' a success
    int count;
    bool indicator;
    bool popup;
  };
  const Case cases[] = {
      {"-", 1, true, false},   {"--", 2, true, false}, {"---", 3, false, true}, {"-----", 5, false, true},
      {"---+", 0, false, false}, {"--+-", 1, true, false}, {"+", 0, false, false},
  };
  for (const Case& c : cases) {
    report("+");
    links = FakeGameLinks{};
    links.install();
    report(c.reports);
    EXPECT_EQ(RestNetworkStatusMonitor::ConsecutiveErrorCount(), c.count) << c.reports;
    EXPECT_EQ(links.indicator, c.indicator) << c.reports;
    EXPECT_EQ(links.isOpen("connectionError"), c.popup) << c.reports;
    EXPECT_LE(links.shownCount("connectionError"), 1) << c.reports;
  }
}

TEST_F(RestHealth, TheErrorPopupRestartsOrReportsAndStaysOpen) {
  report("---");
  ASSERT_TRUE(links.isOpen("connectionError"));
  int closed = 0;
  const auto& popup = links.open.at("connectionError");
  popup.onOk([&] { ++closed; });
  popup.onCancel([&] { ++closed; });
  EXPECT_EQ(links.restarts, 1);
  EXPECT_EQ(links.reports, 1);
  EXPECT_EQ(closed, 0);
  report("--");
  EXPECT_EQ(links.shownCount("connectionError"), 1);
}

TEST_F(RestHealth, InitializingTwiceListensOnce) {
  RestNetworkStatusMonitor::Initialize();
  report("-");
  EXPECT_EQ(RestNetworkStatusMonitor::ConsecutiveErrorCount(), 1);
}

TEST_F(RestHealth, ARestSuccessDoesNotHideTheErrorOfAGivenUpSocket) {
  Modules::Network::Common::MarkSocketGivenUp();
  Modules::Network::Common::ShowConnectionError();
  report("-+");
  EXPECT_TRUE(links.isOpen("connectionError"));
  EXPECT_FALSE(links.indicator);
  RestHandler::HandleConnection();  // a later ping reply
  EXPECT_TRUE(links.isOpen("connectionError"));
}

// The ping loop's timing, driven by hand: no socket, answers given by the test.
class SocketHealth : public NetworkTest {
 protected:
  SocketHealth() : ping(*Modules::Network::Socket::IO::SocketPingPongSystem::Instance()) {
    ping.StartPingPong();
    t.step();  // start(): the alert and give-up handlers
  }
  Modules::Network::Socket::IO::SocketPingPongSystem& ping;
};

TEST_F(SocketHealth, AnAnswerWithinFiveSecondsCountsALaterOneAnswersTheNextPing) {
  advance(4.85);
  ping.OnPongReceived();  // 4.9 s after its ping
  advance(0.2);
  EXPECT_EQ(ping.failedPingCount(), 0);
  advance(1.0 + 5.1);  // the next ping: no answer within 5 s
  EXPECT_EQ(ping.failedPingCount(), 1);
  ping.OnPongReceived();  // late: taken as the answer of the ping now waiting
  advance(0.1);
  EXPECT_EQ(ping.failedPingCount(), 0);
}

TEST_F(SocketHealth, TheIndicatorShowsFromTheThirdMissAndTheEighthGivesUp) {
  struct Step {
    int misses;
    bool indicator;
    bool givenUp;
  };
  // Each miss takes 5 s; the next ping follows at once.
  for (const Step& step : {Step{2, false, false}, Step{3, true, false}, Step{7, true, false}, Step{8, false, true}}) {
    while (ping.failedPingCount() < step.misses) advance(0.5);
    EXPECT_EQ(links.indicator, step.indicator) << step.misses;
    EXPECT_EQ(links.isOpen("connectionError"), step.givenUp) << step.misses;
  }
  EXPECT_EQ(links.indicatorShows, 5);  // raised again at the 4th to 7th
  EXPECT_FALSE(ping.running());
  EXPECT_EQ(t.engine().time().timeScale, 0);
  EXPECT_TRUE(Modules::Network::Common::SocketGivenUp());
  EXPECT_EQ(links.shownCount("connectionError"), 1);
}

TEST_F(SocketHealth, TwoMissesThenAnAnswerLeaveNothingShown) {
  while (ping.failedPingCount() < 2) advance(0.5);
  ping.OnPongReceived();
  advance(0.1);
  EXPECT_EQ(ping.failedPingCount(), 0);
  EXPECT_EQ(links.indicatorShows, 0);
  EXPECT_FALSE(links.indicator);
}

// With both transports on, each watcher drives the indicator by its own rule.
TEST_F(SocketHealth, ARestFailureShowsTheIndicatorWhileSocketAnswersHideIt) {
  RestNetworkStatusMonitor::Initialize();
  RestHandler::ServerStatusCallback().invoke(false);
  EXPECT_TRUE(links.indicator);
  advance(0.5);
  ping.OnPongReceived();
  advance(0.1);
  EXPECT_FALSE(links.indicator);  // the socket's answer hides it
  RestHandler::ServerStatusCallback().invoke(false);
  EXPECT_TRUE(links.indicator);
}

// With the game's own popups in place of the fake ones.
TEST_F(RestHealth, TheErrorPopupIsTheNotificationSystemsConnectionError) {
  buildNotificationSystem(nullptr, loadNotificationSystemData());
  const auto defaults = Modules::Network::Common::GameLinks::Defaults();
  auto& live = Modules::Network::Common::GameLinks::Get();
  live.showNotification = defaults.showNotification;
  live.hideNotification = defaults.hideNotification;
  t.step();
  const auto active = [] {
    const auto& keys = NotificationSystem::ActiveNotifications();
    return std::find(keys.begin(), keys.end(), "connectionError") != keys.end();
  };
  report("--");
  EXPECT_FALSE(active());
  report("-");
  EXPECT_TRUE(active());
  report("+");
  EXPECT_FALSE(active());
}

}  // namespace
}  // namespace network::test
