// The REST failure counter and the "connectionError" popup it shares with
// the socket watcher.

#include "network/Rest/API/RestNetworkStatusMonitor.h"

#include "core/notifications/NotificationSystem.h"
#include "core/notifications/NotificationSystemTemplate.h"
#include "network/Common/ConnectionErrorPopup.h"
#include "network/Common/GameLinks.h"
#include "network/Rest/API/RestHandler.h"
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
