// A boot whose game server port is dead (nothing listens there): the player
// is told within a few seconds on every connection type, the socket asks
// the dead port with growing waits, not at a steady pace, and a quit with
// last requests to send still ends within a second.

#include "core/managers/IManager.h"
#include "engine/core/GameObject.h"
#include "network/Rest/API/RestHandler.h"
#include "network/Rest/API/RestRequester.h"
#include "network/Socket/IO/SocketEmitter.h"
#include "network/Socket/IO/SocketIOHandler.h"
#include "platform/socketio/Manager.h"
#include "tests/network/support/NetworkTest.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace network::test {
namespace {

using Modules::Network::Rest::API::RestConfig;
using Modules::Network::Rest::API::RestHandler;
using Modules::Network::Socket::IO::SocketConfig;
using Modules::Network::Socket::IO::SocketIOHandler;
using Clock = std::chrono::steady_clock;

// A loopback port that was free a moment ago, with nothing listening on it.
std::string deadPort() {
  boost::asio::io_context io;
  boost::asio::ip::tcp::acceptor acceptor(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
  return std::to_string(acceptor.local_endpoint().port());
}

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

class UnreachableServer : public NetworkTest, public testing::WithParamInterface<ConnectionType> {
 protected:
  // Boots the transports of the connection type, as the manager boot does
  // (socket first), against the dead port.
  void boot() {
    links.connectionType = GetParam();
    const std::string port = deadPort();
    start = Clock::now();
    if (GetParam() != ConnectionType::Rest) {
      auto& socket = engine::GameObject::create("Socket").addComponent<SocketIOHandler>();
      SocketIOHandler::SetConfig(SocketConfig("http://127.0.0.1", port));
      socket.BootSequence();
      SocketIOHandler::Manager()->onReconnectAttempt([this](int) { attempts.push_back(secondsSince(start)); });
    }
    if (GetParam() != ConnectionType::Socket) {
      auto& rest = engine::GameObject::create("Rest").addComponent<RestHandler>();
      RestHandler::SetConfig(RestConfig("http://127.0.0.1", port, "/api/v1/"));
      rest.BootSequence();
    }
  }

  // Frames whose game time follows real time (the socket's waits are real
  // time), until `seconds` of real time have passed or `until` holds.
  void runFor(double seconds, const std::function<bool()>& until = {}) {
    while (secondsSince(start) < seconds && !(until && until())) {
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
      t.step(engine::testing::TestEngine::kFrame);
    }
  }

  Clock::time_point start;
  // When each reconnection attempt started, in seconds from the boot.
  std::vector<double> attempts;
};

TEST_P(UnreachableServer, TheConnectionPopupShowsWithinAFewSeconds) {
  boot();
  runFor(8, [&] { return links.isOpen("connectionError"); });
  const double shownAfter = secondsSince(start);
  ASSERT_TRUE(links.isOpen("connectionError")) << "no popup within 8 s";
  EXPECT_LT(shownAfter, 8.0);
  // Nothing connects, so it stays, shown once.
  runFor(shownAfter + 1);
  EXPECT_TRUE(links.isOpen("connectionError"));
  EXPECT_EQ(links.shownCount("connectionError"), 1);
}

TEST_P(UnreachableServer, QuittingEndsWithinASecond) {
  boot();
  runFor(1);
  // A last request on each transport, as the quit handlers send them.
  Modules::Network::Socket::IO::SocketEmitter(Modules::Network::Socket::IO::EventName::LogOut).Emit();
  Modules::Network::Rest::API::RestRequester::Create(Modules::Network::Rest::API::EndPointName::log_out,
                                                     platform::http::Method::Post)
      ->Send();
  const Clock::time_point quitAt = Clock::now();
  t.engine().quit();
  EXPECT_LT(secondsSince(quitAt), 1.0);
}

INSTANTIATE_TEST_SUITE_P(EachConnectionType, UnreachableServer,
                         testing::Values(ConnectionType::Socket, ConnectionType::Rest, ConnectionType::RestAndSocket),
                         connectionName);

using UnreachableSocket = UnreachableServer;

TEST_P(UnreachableSocket, AttemptsOnTheDeadPortWaitLongerEachTime) {
  boot();
  runFor(8);
  // Waits of 0.5 s doubling up to 5 s, each spread by half either way: the
  // attempts start between 0.25-0.75, 0.75-2.25, 1.75-5.25 and 3.75-10.25 s,
  // so 3 to 5 of them fall in 8 s (a steady second between them: 8).
  EXPECT_GE(attempts.size(), 3u);
  EXPECT_LE(attempts.size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(SocketOnly, UnreachableSocket, testing::Values(ConnectionType::Socket));

}  // namespace
}  // namespace network::test
