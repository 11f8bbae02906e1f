// Every acknowledged emit gets an outcome, against the real socket.io
// server: its answer, an error when the connection drops first, a time-out
// when the server never answers (a late answer is ignored), an error when
// the message is too large to send.

#include "engine/core/Log.h"
#include "tests/platform/socketio/ClientFixture.h"

#include <gtest/gtest.h>

namespace platform::socketio {
namespace {

using nlohmann::json;
using Tree = ::json::Tree;
using test::Peer;
using test::pollUntil;
using namespace std::chrono_literals;

class SocketIoAcks : public test::SocketIoClient {
 protected:
  // The outcomes an emit's handler got, in order.
  struct Outcomes {
    std::vector<AckOutcome> got;
    // The handler keeps a pointer to this object, which must stay in place until the outcome has
    // arrived.
    AckHandler handler() {
      return [this](const AckOutcome& outcome) { got.push_back(outcome); };
    }
  };

  // Waits for the peer's own record of the message, proof that it reached the server and not
  // merely that it was emitted.
  bool arrived(Peer& peer, const char* name) {
    return peer
        .waitFor(loop, [&](const json& r) { return r["event"] == "message" && r["name"] == name; })
        .has_value();
  }
};

TEST_F(SocketIoAcks, ADropWhileAnAnswerIsAwaitedGivesAnErrorAfterTheDisconnect) {
  Peer peer;
  Manager manager(loop, peer.url(), quickOptions());
  Socket& socket = manager.socket();
  // Both callbacks write to this one list, so it shows their relative order and not just that each
  // ran.
  std::vector<std::string> order;
  socket.onDisconnect([&](const std::string& reason) { order.push_back("disconnect " + reason); });
  ASSERT_NO_FATAL_FAILURE(expectConnected(manager, peer));
  Outcomes outcomes;
  socket.emitWithAck("NoAnswer", [&](const AckOutcome& outcome) {
    order.push_back("ack " + outcome.error);
    outcomes.got.push_back(outcome);
  });
  // Without this wait the drop could overtake the message, and the test would no longer cover an
  // answer being awaited.
  ASSERT_TRUE(arrived(peer, "NoAnswer"));
  peer.command({{"cmd", "drop"}});
  ASSERT_TRUE(pollUntil(loop, [&] { return !outcomes.got.empty(); }));
  EXPECT_EQ(outcomes.got[0].status, AckOutcome::Status::Disconnected);
  EXPECT_EQ(order, (std::vector<std::string>{"disconnect transport close", "ack socket has been disconnected"}));
  // It reconnects; the emit is not sent again.
  ASSERT_TRUE(connected(manager));
  // A condition that is never true just keeps the loop running for 200 ms, time for a second
  // outcome or a resend to appear.
  pollUntil(loop, [] { return false; }, 200ms);
  EXPECT_EQ(outcomes.got.size(), 1u);
  // The first message record was already taken by arrived(), so a match here would mean the emit
  // was sent again.
  EXPECT_FALSE(peer.waitFor(loop, [](const json& r) { return r["event"] == "message"; }, 100ms));
}

TEST_F(SocketIoAcks, AServerThatNeverAnswersGivesATimeOutAndALateAnswerIsIgnored) {
  Peer peer;
  Options options = quickOptions();
  // Applies to emits that set no limit of their own; timeout() on the socket overrides it for a
  // single emit.
  options.ackTimeout = 300ms;
  Manager manager(loop, peer.url(), options);
  Socket& socket = manager.socket();
  ASSERT_NO_FATAL_FAILURE(expectConnected(manager, peer));
  engine::LogCapture logs(engine::LogLevel::Warning);
  Outcomes silent;
  Outcomes late;
  Outcomes quick;
  // Taken before the emits, so the elapsed times checked below cannot come out shorter than the
  // timers themselves.
  const auto start = std::chrono::steady_clock::now();
  // The manager's time-out, and one emit's own.
  socket.emitWithAck("NoAnswer", silent.handler());
  socket.timeout(100ms).emitWithAck("LateAnswer", late.handler(), 400);
  // The limits of 300 ms, 100 ms and 5 s are far apart, which fixes the order: the echo is
  // answered first, then the second emit times out, then the first.
  socket.timeout(5s).emitWithAck("Echo", quick.handler(), "in time");

  ASSERT_TRUE(pollUntil(loop, [&] { return !late.got.empty(); }));
  EXPECT_EQ(late.got[0].status, AckOutcome::Status::TimedOut);
  EXPECT_EQ(late.got[0].error, "operation has timed out");
  EXPECT_GE(std::chrono::steady_clock::now() - start, 100ms);
  // The echo must already be in by the time the 100 ms limit has passed. Asserting the size first
  // also protects the index on the next line.
  ASSERT_EQ(quick.got.size(), 1u);
  EXPECT_EQ(quick.got[0].args, Tree::array({"in time"}));

  ASSERT_TRUE(pollUntil(loop, [&] { return !silent.got.empty(); }));
  EXPECT_EQ(silent.got[0].status, AckOutcome::Status::TimedOut);
  EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);

  // The late answer comes, is logged and reaches no one.
  ASSERT_TRUE(peer.waitForEvent(loop, "answered"));
  // The peer's record says only that it answered; the packet may still be on its way, so the loop
  // runs until the client logs it.
  ASSERT_TRUE(pollUntil(loop, [&] { return logs.contains("answers no message awaiting one"); }));
  EXPECT_EQ(late.got.size(), 1u);
  EXPECT_TRUE(socket.isOpen());
}

TEST_F(SocketIoAcks, AMessageLargerThanTheServerAcceptsIsRefusedWithAnError) {
  // The server states this limit to the client, and the error text checked below quotes it.
  Peer peer({"--max-payload", "1000"});
  Manager manager(loop, peer.url(), quickOptions());
  Socket& socket = manager.socket();
  ASSERT_NO_FATAL_FAILURE(expectConnected(manager, peer));
  engine::LogCapture logs(engine::LogLevel::Error);
  Outcomes big;
  Outcomes small;
  // The 2000 characters alone exceed the limit of 1000 bytes. The message is refused on the
  // client's side, so the connection survives and the small emit queued behind it still goes out.
  socket.emitWithAck("Echo", big.handler(), std::string(2000, 'x'));
  socket.emitWithAck("Echo", small.handler(), "fits");
  // Told after the emit returned.
  EXPECT_TRUE(big.got.empty());
  ASSERT_TRUE(pollUntil(loop, [&] { return !small.got.empty(); }));
  // The refusal must have been reported by the time the later, small emit is answered, and exactly
  // once.
  ASSERT_EQ(big.got.size(), 1u);
  EXPECT_EQ(big.got[0].status, AckOutcome::Status::NotSent);
  EXPECT_NE(big.got[0].error.find("exceeds the server's limit of 1000 bytes"), std::string::npos) << big.got[0].error;
  EXPECT_TRUE(logs.contains("exceeds the server's limit", engine::LogLevel::Error));
  EXPECT_TRUE(small.got[0].answered());
  EXPECT_TRUE(socket.isOpen());
}

}  // namespace
}  // namespace platform::socketio
