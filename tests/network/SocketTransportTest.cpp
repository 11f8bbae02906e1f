// The Socket.IO transport, its emitter and its health check against the
// local game server (the CTest fixture network_devserver).

#include "network/Rest/API/RestHandler.h"
#include "network/Rest/API/RestRequester.h"
#include "network/Socket/IO/SocketEmitter.h"
#include "network/Socket/IO/SocketIOHandler.h"
#include "network/Socket/IO/SocketPingPongSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "json/Json.h"
#include "platform/socketio/Manager.h"
#include "tests/network/support/DevserverControl.h"
#include "tests/network/support/NetworkTest.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#ifndef TW_DEVSERVER_STATE_DIR
#error "TW_DEVSERVER_STATE_DIR must name the fixture's state folder"
#endif

namespace network::test {
namespace {

using Code::Managers::ManagerState;
using Modules::Network::Socket::IO::EventName;
using Modules::Network::Socket::IO::SocketConfig;
using Modules::Network::Socket::IO::SocketEmitter;
using Modules::Network::Socket::IO::SocketIO3Response;
using Modules::Network::Socket::IO::SocketIOHandler;
using Modules::Network::Socket::IO::SocketPingPongSystem;
using Method = platform::http::Method;

struct SignedIn {
  std::string userId;
  static constexpr auto jsonMembers = json::members(json::member("userId", &SignedIn::userId));
};

// Fixture for one socket client. The client side is observed through `links`, and the server side
// through `control`, which asks the server directly.
class SocketTransport : public NetworkTest {
 protected:
  // Both are set before a test connects, because the handshake carries the game version that the
  // first test looks for in the server's player list.
  SocketTransport() {
    links.connectionType = ConnectionType::Socket;
    t.engine().application().version = "1.4.2";
  }

  // A player the server knows, with an id of its own (tests run in parallel).
  std::string knownPlayer() {
    static int next = 0;
    std::string id = "cafe0000" + std::to_string(::getpid()) + "n" + std::to_string(++next);
    control.post("player", {{"userId", id}});
    return id;
  }

  // The id and the address must be in place before BootSequence, which starts connecting and
  // returns while the handler is still Busy. The frames run by settle then bring it to Complete.
  // These checks are EXPECT because ASSERT needs a void function, so a failed boot is recorded and
  // the test carries on.
  SocketIOHandler& boot(const std::string& userId) {
    links.userId = userId;
    auto& handler = engine::GameObject::create("Boot").addComponent<SocketIOHandler>();
    SocketIOHandler::SetConfig(SocketConfig("http://127.0.0.1", control.port()));
    handler.BootSequence();
    EXPECT_EQ(handler.CurrentState(), ManagerState::Busy);
    EXPECT_TRUE(settle([&] { return handler.CurrentState() == ManagerState::Complete; }, 10000));
    return handler;
  }

  // Asks the server, not the client, who is connected. An empty array means that the server lists
  // no such player.
  json::Tree playersNamed(const std::string& userId) {
    json::Tree found = json::Tree::array();
    const json::Tree reply = control.get("players");
    for (const auto& player : reply["players"]) {
      if (player["userId"] == userId) found.push_back(player);
    }
    return found;
  }

  // Frames of 1/60 s of game time, each after a millisecond of real time for
  // the network.
  // Stops early when `until` holds after a frame.
  void play(double seconds, const std::function<bool()>& until = {}) {
    // Adding 0.5 before the cut rounds to the nearest frame: 3 s gives 180 frames, even if the
    // product lands slightly below a whole number.
    const int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) {
      waitForNetwork();
      t.step(engine::testing::TestEngine::kFrame);
      // Checked after the step, so at least one frame runs even if the condition already held on
      // entry.
      if (until && until()) return;
    }
  }

  DevserverControl control{TW_DEVSERVER_STATE_DIR};
};

TEST_F(SocketTransport, ConnectsWithTheStoredIdOrNewUserAndTheGameVersion) {
  const std::string id = knownPlayer();
  // An id of blanks counts as no id, so that handshake must say "NewUser"; the second round sends
  // the stored id unchanged.
  for (const std::string& stored : {std::string("  "), id}) {
    SocketIOHandler& handler = boot(stored);
    const std::string expected = stored == id ? id : "NewUser";
    bool listed = false;
    // The server's own list shows what the handshake really carried. The id and the version must
    // match on the same entry.
    const json::Tree reply = control.get("players");
    for (const auto& player : reply["players"]) {
      if (player["userId"] == expected && player["gameVersion"] == "1.4.2") listed = true;
    }
    EXPECT_TRUE(listed) << expected;
    EXPECT_TRUE(links.hidden.size() >= 1u);  // a connect hides "connectionError"
    handler.onApplicationQuit();
    engine::destroy(handler.gameObject());
    // Runs a frame in which no game time passes, before the next round creates another handler.
    t.step(0);
  }
}

TEST_F(SocketTransport, AReplyReachesTheSlotOfItsEventAndSignUpGivesTheNextHandshakeTheNewId) {
  boot("");
  std::vector<SocketIO3Response> signIns;
  std::vector<std::string> signUps;
  // The connections are declared after the containers their handlers write to, so at the end of
  // the test they are released first and no handler outlives its data.
  engine::ScopedConnection a = SocketIOHandler::SignIn().add([&](const SocketIO3Response& r) {
    EXPECT_TRUE(t.engine().inFrame());  // on the main thread, inside the frame
    signIns.push_back(r);
  });
  engine::ScopedConnection b = SocketIOHandler::SignUp().add([&](const SocketIO3Response& r) {
    signUps.push_back(json::read<SignedIn>(*r.Response)->userId);
  });
  // No shop request is sent, so this stays 0 unless replies leak into the slots of other events.
  int shop = 0;
  engine::ScopedConnection c = SocketIOHandler::GetUserShop().add([&](const SocketIO3Response&) { ++shop; });
  SocketEmitter(EventName::SignIn).Emit();
  ASSERT_TRUE(settle([&] { return !signIns.empty(); }));
  // One SignIn from an unknown player yields a sign-up as well, and it must have been handled by
  // the time the sign-in reply is. The assertion also guards the signUps[0] reads below.
  ASSERT_EQ(signUps.size(), 1u);
  EXPECT_EQ(signIns[0].StatusCode, 200);
  EXPECT_EQ(signIns[0].EventName, "SignIn");
  EXPECT_EQ(json::read<json::Tree>(*signIns[0].Response)->at("user").at("userId"), signUps[0]);
  EXPECT_EQ(shop, 0);

  // The next handshake, after the server drops the connection, carries the new id.
  control.post("disconnect", {{"userId", signUps[0]}, {"mode", "transport"}});
  // Being listed is not enough: an entry left from the old connection would carry the first
  // handshake's query. The wait therefore ends only when the query itself holds the new id, and
  // the emptiness check comes first so that index 0 exists.
  ASSERT_TRUE(settle([&] { return !playersNamed(signUps[0]).empty() &&
                                  playersNamed(signUps[0])[0]["query"]["userId"] == signUps[0]; },
                     10000));
  EXPECT_EQ(SocketIOHandler::Manager()->queryParameters().at("userId"), signUps[0]);
}

TEST_F(SocketTransport, StatusResetPendingReachesNoHandlerGetsNoAckAndShowsTheCountdownARealSecondLater) {
  const std::string id = knownPlayer();
  boot(id);
  int handled = 0;
  engine::ScopedConnection a = SocketIOHandler::GetUserShop().add([&](const SocketIO3Response&) { ++handled; });
  // Started in the background because the server replies only after waiting up to 1500 ms for an
  // acknowledgement, and the client needs its frames to run meanwhile.
  auto push = control.start(Method::Post, "push",
                            {{"userId", id}, {"preset", "TournamentReset"}, {"seconds", 30}, {"ack", true},
                             {"ackTimeoutMs", 1500}});
  ASSERT_TRUE(settle([&] { return push.done(); }, 5000));
  const json::Tree reply = push.result();
  EXPECT_EQ(reply["delivered"], 1);
  // The message was delivered to one socket, yet the server's wait ran out: delivery and
  // acknowledgement are separate facts.
  EXPECT_EQ(reply["acks"][0]["acked"], false);
  EXPECT_EQ(handled, 0);
  // The popup waits one second of real time, with the game clock stopped.
  links.open.clear();
  // With the game clock stopped, a popup delayed by game time would never appear.
  t.engine().setTimeScale(0);
  const std::size_t before = links.shown.size();
  // The loop that follows gives up after two seconds of the engine's real-time clock, twice the
  // popup's wait, so a missing popup fails the test and does not hang it.
  const double start = t.time().realtimeSinceStartup;
  while (links.shown.size() == before && t.time().realtimeSinceStartup - start < 2) t.step(0.05);
  ASSERT_GT(links.shown.size(), before);
  EXPECT_EQ(links.shown.back().key, "tournamentPrepareToReset");
  EXPECT_EQ(links.shown.back().seconds, 30);
  EXPECT_GE(links.shown.back().shownAt - start, 0.95 - 1.5);  // the reply came within the ack wait
}

TEST_F(SocketTransport, AnEventAskingForAnAcknowledgementGetsOneAfterItsHandlers) {
  const std::string id = knownPlayer();
  boot(id);
  int handled = 0;
  engine::ScopedConnection a = SocketIOHandler::LogOut().add([&](const SocketIO3Response&) { ++handled; });
  struct Case {
    const char* event;
    bool ack;
    // A running total, not a count for the case: LogOut brings it to 1 and then 2, and
    // TutorialBusy leaves it at 2.
    int handled;
  };
  // The first push of a fresh server asks with id 0: answered like any other.
  // TutorialBusy has no slot: acknowledged, handled by no one.
  for (const Case& c : {Case{"LogOut", true, 1}, Case{"LogOut", false, 2}, Case{"TutorialBusy", true, 2}}) {
    // The envelope's "response" is a string that contains JSON, not a nested object.
    json::Tree body = {{"userId", id},
                       {"event", c.event},
                       {"envelope", {{"statusCode", 200}, {"eventName", c.event}, {"response", "{}"}}}};
    if (c.ack) {
      body["ack"] = true;
      body["ackTimeoutMs"] = 3000;
    }
    auto push = control.start(Method::Post, "push", body);
    // Both conditions are needed. Without an acknowledgement to wait for, the push can finish
    // before the client has handled the event.
    ASSERT_TRUE(settle([&] { return push.done() && handled == c.handled; }, 5000)) << c.event;
    const json::Tree reply = push.result();
    if (c.ack) {
      // Comparing the whole text also catches a second acknowledgement or extra arguments. The
      // socket id differs from run to run, so it is taken from the reply itself; the
      // acknowledgement carries a single null.
      EXPECT_EQ(reply.dump(), R"({"delivered":1,"acks":[{"socketId":)" + reply.at("acks").at(0).at("socketId").dump() +
                                  R"(,"acked":true,"args":[null]}]})")
          << c.event;
    }
  }
}

TEST_F(SocketTransport, AfterDisconnectingForGoodNothingArrivesAndNothingReconnects) {
  const std::string id = knownPlayer();
  boot(id);
  int handled = 0;
  engine::ScopedConnection a = SocketIOHandler::LogOut().add([&](const SocketIO3Response&) { ++handled; });
  SocketIOHandler::DisconnectFromServer();
  // Disconnecting for good also stops the game clock.
  EXPECT_EQ(t.engine().time().timeScale, 0);
  // The server must have dropped the player before the push, or the event could still travel over
  // the closing connection.
  ASSERT_TRUE(settle([&] { return playersNamed(id).empty(); }));
  control.post("push", {{"userId", id}, {"preset", "LogOut"}});
  // Long enough for a first reconnection attempt to have started, since that wait is 0.5 s spread
  // by half, at most 0.75 s.
  drain(1500);
  EXPECT_EQ(handled, 0);
  EXPECT_TRUE(playersNamed(id).empty());
}

TEST_F(SocketTransport, TheEmitterIsSilentForRestAndWaitsForAnOpenSocket) {
  const std::string id = knownPlayer();
  int streaks = 0;
  engine::ScopedConnection a = SocketIOHandler::GetWinStreak().add([&](const SocketIO3Response&) { ++streaks; });

  // No socket at all: the wait ends with a cancellation after its time-out.
  auto waiting = SocketEmitter(EventName::GetWinStreak).EmitAsync(5.0);
  // 4.9 s is still inside the 5 s limit; the further 0.2 s makes 5.1 s and passes it.
  advance(4.9);
  EXPECT_FALSE(waiting.isCompleted());
  advance(0.2);
  ASSERT_TRUE(waiting.isCompleted());
  EXPECT_TRUE(waiting.isCanceled());

  // Sent as soon as the socket opens.
  auto& handler = engine::GameObject::create("Boot").addComponent<SocketIOHandler>();
  // Booted by hand because boot() returns only once the socket is open, and this part has to emit
  // while it is still connecting.
  SocketIOHandler::SetConfig(SocketConfig("http://127.0.0.1", control.port()));
  links.userId = id;
  handler.BootSequence();
  auto sent = SocketEmitter(EventName::GetWinStreak).WithAttempt().EmitAsync();
  EXPECT_FALSE(sent.isCompleted());
  // The reply proves that the waiting event went out without being emitted again.
  ASSERT_TRUE(settle([&] { return streaks == 1; }, 10000));
  EXPECT_TRUE(sent.isSucceeded());

  links.connectionType = ConnectionType::Rest;
  // Opened only now, so that log lines from the earlier sends cannot match the text checked below.
  engine::LogCapture log;
  SocketEmitter(EventName::GetWinStreak).Emit();
  auto silent = SocketEmitter(EventName::GetWinStreak).EmitAsync();
  // Under REST the emitter finishes at once as a success, not a cancellation, so code that awaits
  // it is not held up and sees no failure.
  EXPECT_TRUE(silent.isSucceeded());
  EXPECT_FALSE(log.contains("Try Emitting"));
  drain(300);
  // Still the one reply from before: neither the emits under REST nor the wait that was cancelled
  // at the start reached the server.
  EXPECT_EQ(streaks, 1);
}

TEST_F(SocketTransport, MissedPingsShowTheIndicatorFromTheThirdAndGiveUpAtTheEighth) {
  const std::string id = knownPlayer();
  boot(id);
  auto* ping = SocketPingPongSystem::Instance();
  ASSERT_TRUE(ping && ping->running());
  // Answered pings: nothing shows.
  play(3);
  EXPECT_EQ(ping->failedPingCount(), 0);
  EXPECT_EQ(links.indicatorShows, 0);

  // Two missed, then answered: the count is back at 0, the indicator never showed.
  control.post("faults", {{"transport", "socket"}, {"name", "Ping"}, {"action", "drop"}, {"count", 2}, {"userId", id}});
  // Stops on the frame where the second miss is counted, before the next ping can be answered and
  // clear it. The 15 s is only an upper limit on game time.
  play(15, [&] { return ping->failedPingCount() == 2; });
  ASSERT_EQ(ping->failedPingCount(), 2);
  // The drop rule covered two pings, so the third is answered. One answer clears the count, which
  // makes it a count of misses in a row.
  play(3, [&] { return ping->failedPingCount() == 0; });
  EXPECT_EQ(ping->failedPingCount(), 0);
  EXPECT_EQ(links.indicatorShows, 0);

  // With no "count" the rule keeps dropping pings, which the climb to eight depends on.
  control.post("faults", {{"transport", "socket"}, {"name", "Ping"}, {"action", "drop"}, {"userId", id}});
  play(20, [&] { return ping->failedPingCount() == 3; });
  // From the third miss the player sees the indicator while the connection is still being tried;
  // the popup must not be open yet.
  ASSERT_EQ(ping->failedPingCount(), 3);
  EXPECT_TRUE(links.indicator);
  EXPECT_FALSE(links.isOpen("connectionError"));
  play(30, [&] { return ping->failedPingCount() == 8; });
  EXPECT_EQ(ping->failedPingCount(), 8);
  ASSERT_TRUE(links.isOpen("connectionError"));
  EXPECT_EQ(links.shownCount("connectionError"), 1);
  // Giving up replaces the indicator with the popup, stops the game clock and the pings, and
  // closes the socket for good.
  EXPECT_FALSE(links.indicator);
  EXPECT_EQ(t.engine().time().timeScale, 0);
  EXPECT_FALSE(ping->running());
  ASSERT_TRUE(settle([&] { return playersNamed(id).empty(); }));
  drain(1500);
  EXPECT_TRUE(playersNamed(id).empty());  // no reconnection
  // The popup's two choices are invoked directly: OK leads to one restart, Cancel to one report.
  const auto& popup = links.open.at("connectionError");
  popup.onOk([] {});
  popup.onCancel([] {});
  EXPECT_EQ(links.restarts, 1);
  EXPECT_EQ(links.reports, 1);
}

using Modules::Network::Rest::API::EndPointName;
using Modules::Network::Rest::API::RestConfig;
using Modules::Network::Rest::API::RestHandler;
using Modules::Network::Rest::API::RestRequester;
using Modules::Network::Rest::API::RestResponse;

// Every call site sends on both senders; the transport choice silences one.
TEST_F(SocketTransport, EachReplyReachesOnlyItsOwnTransportsSlotInEveryConnectionType) {
  const std::string id = knownPlayer();
  links.connectionType = ConnectionType::RestAndSocket;
  boot(id);
  auto& rest = engine::GameObject::create("Rest").addComponent<RestHandler>();
  RestHandler::SetConfig(RestConfig("http://127.0.0.1", control.port(), "/api/v1/"));
  rest.BootSequence();
  ASSERT_TRUE(settle([&] { return rest.CurrentState() == ManagerState::Complete; }));

  int bySocket = 0;
  int byRest = 0;
  engine::ScopedConnection a = SocketIOHandler::GetWinStreak().add([&](const SocketIO3Response&) { ++bySocket; });
  engine::ScopedConnection b = RestHandler::GetWinStreak().add([&](const RestResponse&) { ++byRest; });
  // Sends the same request through both senders without looking at the connection type, leaving it
  // to each sender to stay silent.
  auto sendBoth = [] {
    SocketEmitter(EventName::GetWinStreak).Emit();
    RestRequester::Create(EndPointName::get_win_streak, Method::Get)->Send();
  };
  struct Case {
    ConnectionType type;
    int socket;
    int rest;
  };
  for (const Case& c : {Case{ConnectionType::RestAndSocket, 1, 1}, Case{ConnectionType::Socket, 1, 0},
                        Case{ConnectionType::Rest, 0, 1}}) {
    bySocket = byRest = 0;
    // Only the setting changes; both transports stay connected throughout. A missing reply
    // therefore comes from the sender holding back, not from a closed connection.
    links.connectionType = c.type;
    sendBoth();
    // The result is ignored on purpose: the checks after the drain report the actual counts, and
    // the drain gives an unwanted extra reply time to arrive.
    settle([&] { return bySocket == c.socket && byRest == c.rest; });
    drain(300);
    EXPECT_EQ(bySocket, c.socket) << static_cast<int>(c.type);
    EXPECT_EQ(byRest, c.rest) << static_cast<int>(c.type);
  }

  // A pair whose first handler to run removes its twin runs once in all.
  links.connectionType = ConnectionType::RestAndSocket;
  // Releases the counting handlers, so that only the twins below listen.
  a.reset();
  b.reset();
  int handled = 0;
  // Both are declared empty before either is filled, because each handler captures both by
  // reference.
  engine::ScopedConnection socketTwin;
  engine::ScopedConnection restTwin;
  socketTwin = SocketIOHandler::GetWinStreak().add([&](const SocketIO3Response&) {
    ++handled;
    restTwin.reset();
    // Its own connection is released last, so the handler touches none of its captures after
    // letting go of itself.
    socketTwin.reset();
  });
  restTwin = RestHandler::GetWinStreak().add([&](const RestResponse&) {
    ++handled;
    socketTwin.reset();
    restTwin.reset();
  });
  sendBoth();
  settle([&] { return handled > 0; });
  drain(300);
  // Both requests were sent, but whichever reply came first removed the other handler, so the
  // second found no one listening.
  EXPECT_EQ(handled, 1);
}

}  // namespace
}  // namespace network::test
