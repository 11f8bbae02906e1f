// One operation over both transports against the local game server (the
// CTest fixture network_devserver): the first success decides, a refusal
// only once no success can come, a call with no answer ends in a bounded
// give-up, and a cancelled call hears nothing.
#include "network/Common/ServerCall.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/network/support/DevserverControl.h"
#include "tests/network/support/NetworkTest.h"

#ifndef TW_DEVSERVER_STATE_DIR
#error "TW_DEVSERVER_STATE_DIR must name the fixture's state folder"
#endif

namespace network::test {
namespace {

using Modules::Network::Common::CallReply;
using Modules::Network::Common::ServerCall;
using Modules::Network::Rest::API::EndPointName;
using Modules::Network::Socket::IO::EventName;
using Via = CallReply::Via;

// Fixture with the socket and REST transports both running for one player, so that a single
// ServerCall goes out twice.
class ServerCallOnBoth : public NetworkTest {
 protected:
  // The process id keeps parallel test processes apart and the counter keeps tests within one
  // process apart. The server learns of the player before the transports start under that id.
  ServerCallOnBoth() {
    static int next = 0;
    links.userId = "cafe0000" + std::to_string(::getpid()) + "c" + std::to_string(++next);
    links.connectionType = ConnectionType::RestAndSocket;
    control.post("player", {{"userId", links.userId}});
    bootTransports(ConnectionType::RestAndSocket, control.port());
  }
  // Runs before `control` and the base fixture are destroyed, so the transports stop while both
  // still exist.
  ~ServerCallOnBoth() override { stopTransports(); }

  void fault(const char* transport, const char* name, json::Tree rule) {
    control.faultOnce(links.userId, transport, name, std::move(rule));
  }
  // The same operation has one name as a socket event and another as a REST endpoint; both are
  // passed, so either arrival counts.
  int operationsCalled() {
    return static_cast<int>(control.received(links.userId, "CancelMatchMake", "cancel_match_make"));
  }

  DevserverControl control{TW_DEVSERVER_STATE_DIR};
};

TEST_F(ServerCallOnBoth, TheFirstSuccessDecidesAndARefusalOnlyWhenNoSuccessCanCome) {
  // The late answer comes after 400 ms, well inside the call's one-second time-out, so it still
  // counts as an answer. The dropped one can end only through that time-out.
  const json::Tree refused = {{"action", "status"}, {"statusCode", 500}};
  const json::Tree late = {{"action", "late"}, {"ms", 400}};
  const json::Tree dropped = {{"action", "drop"}};
  struct Case {
    const char* name;
    std::optional<json::Tree> socketFault, restFault;
    int decidedStatus;  // 0: no answer
    std::optional<Via> decidedVia;
    // Includes the deciding reply itself: 1 when the first success settles the call, 2 when the
    // decision had to wait for both transports.
    int heardBeforeDecision;
  };
  // In the second case the socket's 500 arrives first and raises `heard` to 1, but REST may still
  // succeed, so nothing is decided. About 400 ms later the 200 from REST makes it 2 and decides.
  // When both answer normally, either may win, so no transport is expected.
  const std::vector<Case> cases{
      {"both answer", std::nullopt, std::nullopt, 200, std::nullopt, 1},
      {"the socket refuses first, REST pays later", refused, late, 200, Via::Rest, 2},
      {"REST refuses first, the socket pays later", late, refused, 200, Via::Socket, 2},
      {"both refuse", refused, refused, 500, std::nullopt, 2},
      {"neither answers", dropped, dropped, 0, std::nullopt, 2},
  };
  for (const Case& c : cases) {
    if (c.socketFault) fault("socket", "CancelMatchMake", *c.socketFault);
    if (c.restFault) fault("rest", "cancel_match_make", *c.restFault);
    std::vector<CallReply> decided;
    int heard = 0, heardAtDecision = -1;
    auto call = ServerCall::Create(EventName::CancelMatchMake, EndPointName::cancel_match_make,
                                   platform::http::Method::Post);
    call->TimeoutSeconds(1.0)
        .OnEachReply([&](const CallReply&) { ++heard; })
        .OnDecided([&](const CallReply& reply) {
          decided.push_back(reply);
          heardAtDecision = heard;
        })
        .Send();
    // Waits for both transports to end, not for the decision. A time-out is reported as a reply
    // too, so `heard` reaches 2 even when neither answers, and no request from this case runs on
    // into the next.
    ASSERT_TRUE(settle([&] { return heard == 2; }, 5000)) << c.name << ": a transport never ended";
    // Leaves time for a wrongly repeated decision to show up before the count is checked.
    drain(100);
    ASSERT_EQ(decided.size(), 1u) << c.name;
    EXPECT_EQ(decided[0].statusCode(), c.decidedStatus) << c.name;
    EXPECT_EQ(decided[0].answered(), c.decidedStatus != 0) << c.name;
    if (c.decidedVia) {
      EXPECT_EQ(decided[0].via, *c.decidedVia) << c.name;
    }
    EXPECT_EQ(heardAtDecision, c.heardBeforeDecision) << c.name;
  }
}

TEST_F(ServerCallOnBoth, ACancelledCallHearsNothingThoughTheServerAnswers) {
  bool heard = false;
  auto call = ServerCall::Create(EventName::CancelMatchMake, EndPointName::cancel_match_make,
                                 platform::http::Method::Post);
  call->OnEachReply([&](const CallReply&) { heard = true; }).OnDecided([&](const CallReply&) { heard = true; }).Send();
  call->Cancel();
  // Proves that the operation did reach the server after the cancellation. Without this, the
  // silence checked below could simply mean that nothing was sent.
  ASSERT_TRUE(settle([&] { return operationsCalled() >= 1; }, 3000));
  drain(300);
  EXPECT_FALSE(heard);
  EXPECT_TRUE(call->Cancelled());
}

}  // namespace
}  // namespace network::test
