// The client against the real socket.io 4 server (peer.js) on loopback.

#include "engine/core/Log.h"
#include "tests/platform/socketio/ClientFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace platform::socketio {
namespace {

using test::Recorder;
using test::SocketIoClient;

using nlohmann::json;
using Tree = ::json::Tree;
using test::Peer;
using test::pollUntil;
using namespace std::chrono_literals;

// Apart from the spaces and the "!", each character here takes two or three bytes in UTF-8, so an
// error in counting bytes or in escaping shows up. The fragment test also needs it to contain the
// letter with the bytes D9 84.
const std::string kPersian = "سلام دنیا! ۱۲۳۴ — «آزمون»";

TEST_F(SocketIoClient, SendsQueryAndHeaderOnEveryRequestAndUpgradesFromPolling) {
  Peer peer;
  Options options = quickOptions(TransportMode::PollingThenWebSocket);
  options.query["userId"] = "NewUser";
  options.query["nick"] = kPersian;
  options.headers = [](http::Headers& headers) { headers.set("gameversion", "2.7.1"); };
  Manager manager(loop, peer.url(), options);

  // A matched record leaves the peer's unread list but stays in its history, which the loop
  // further down reads again from the start.
  auto connection = peer.waitForEvent(loop, "connection");
  ASSERT_TRUE(connection);
  EXPECT_EQ((*connection)["query"]["userId"], "NewUser");
  EXPECT_EQ((*connection)["query"]["nick"], kPersian);
  EXPECT_EQ((*connection)["query"]["EIO"], "4");
  EXPECT_EQ((*connection)["headers"]["gameversion"], "2.7.1");
  EXPECT_EQ((*connection)["transport"], "polling");
  ASSERT_TRUE(peer.waitForEvent(loop, "upgrade"));
  ASSERT_TRUE(connected(manager));
  // The peer's upgrade record and the client's own switch are separate moments, so the transport
  // name is polled for rather than compared at once.
  EXPECT_TRUE(pollUntil(loop, [&] { return manager.transportName() == "websocket"; }));

  // The handshake, polls, posts and the upgrade all ran the header hook.
  std::set<std::string> methods;
  for (const json& record : peer.history()) {
    if (record["event"] != "http") continue;
    // The key joins the kind of request with whether its URL already carries a session id. The
    // first handshake has none and gives "HTTP", a later poll or post gives "HTTP+sid", and the
    // WebSocket upgrade gives "UPGRADE+sid".
    methods.insert(record["method"].get<std::string>() + (record["url"].get<std::string>().find("sid=") != std::string::npos ? "+sid" : ""));
    // The empty default turns a missing header into a failed comparison that prints the record,
    // instead of an exception that ends the test.
    EXPECT_EQ(record["headers"].value("gameversion", ""), "2.7.1") << record.dump();
    EXPECT_NE(record["url"].get<std::string>().find("userId=NewUser"), std::string::npos);
  }
  EXPECT_TRUE(methods.count("HTTP")) << "handshake";
  EXPECT_TRUE(methods.count("HTTP+sid")) << "poll or post";
  EXPECT_TRUE(methods.count("UPGRADE+sid")) << "upgrade";
}

// The query belongs to the handshake URL, so a new value can show only in a later handshake. The
// test forces one by having the peer drop the connection.
TEST_F(SocketIoClient, ChangedQueryParameterReachesTheNextHandshake) {
  Peer peer;
  Options options = quickOptions();
  options.query["userId"] = "NewUser";
  Manager manager(loop, peer.url(), options);
  Recorder recorder(manager);
  auto first = peer.waitForEvent(loop, "connection");
  ASSERT_TRUE(first);
  EXPECT_EQ((*first)["query"]["userId"], "NewUser");
  // The socket has to be open before the drop; otherwise the recorder could not count two connects
  // and one disconnect.
  ASSERT_TRUE(connected(manager));

  manager.setQueryParameter("userId", "9876");
  peer.command({{"cmd", "drop"}});
  // The first "connection" record was consumed by the earlier wait, so this one can be satisfied
  // only by the second handshake.
  auto second = peer.waitForEvent(loop, "connection");
  ASSERT_TRUE(second);
  EXPECT_EQ((*second)["query"]["userId"], "9876");
  ASSERT_TRUE(connected(manager));
  EXPECT_EQ(recorder.disconnects, std::vector<std::string>{"transport close"});
  EXPECT_EQ(recorder.connects, 2);
  EXPECT_EQ(recorder.reconnects, 1);
}

// One way of pairing a client with a server: the mode goes to the client, the arguments to the
// peer process, and expectedTransport is the name the manager must settle on. The name becomes the
// suffix of the test.
struct TransportCase {
  const char* name;
  TransportMode mode;
  std::vector<std::string> peerArguments;
  const char* expectedTransport;
};
// GoogleTest finds this by argument type and prints the case's name in failures instead of the raw
// bytes of the struct.
void PrintTo(const TransportCase& c, std::ostream* os) { *os << c.name; }

class SocketIoTransports : public SocketIoClient, public ::testing::WithParamInterface<TransportCase> {};

TEST_P(SocketIoTransports, EventsAndAcknowledgementsCarryPersianTextExactly) {
  const TransportCase& c = GetParam();
  Peer peer(c.peerArguments);
  Options options = quickOptions(c.mode);
  // With automatic connection the order of the first emit and the connection would be left open;
  // here the test opens the socket itself, after emitting.
  options.autoConnect = false;
  Manager manager(loop, peer.url(), options);
  Socket& socket = manager.socket();
  // Emitted before the connection exists: sent once it does.
  socket.emit("Early", kPersian);
  EXPECT_FALSE(socket.isOpen());
  socket.open();
  ASSERT_TRUE(connected(manager));
  // Waiting for the final transport makes the exchanges below run over the one the case names, not
  // over polling that is about to be upgraded.
  EXPECT_TRUE(pollUntil(loop, [&] { return manager.transportName() == c.expectedTransport; }));

  auto early = peer.waitFor(loop, [](const json& r) { return r["event"] == "message" && r["name"] == "Early"; });
  ASSERT_TRUE(early);
  EXPECT_EQ((*early)["args"], json::array({kPersian}));

  // Listeners added after the connection opened.
  std::vector<Tree> echoes;
  std::vector<std::optional<std::int64_t>> ackIds;
  // The id is read inside the listener because it is set only during the dispatch of an event that
  // asks for an answer; after dispatch it is empty again, as checked below. An event without an id
  // is recorded but not acknowledged.
  socket.on("Echo", [&](const Tree& args) {
    echoes.push_back(args);
    ackIds.push_back(socket.dispatchingAckId());
    if (auto id = socket.dispatchingAckId()) socket.ack(*id);
  });
  std::vector<std::string> typed;
  socket.on<std::string>("Typed", [&](const std::string& text) { typed.push_back(text); });

  // Not asking for an acknowledgement: the peer emits the event back.
  socket.emit("Echo", kPersian);
  auto plain = peer.waitFor(loop, [](const json& r) { return r["event"] == "message" && r["name"] == "Echo"; });
  ASSERT_TRUE(plain);
  EXPECT_EQ((*plain)["args"], json::array({kPersian}));
  EXPECT_FALSE((*plain)["ack"].get<bool>());
  ASSERT_TRUE(pollUntil(loop, [&] { return echoes.size() == 1; }));
  EXPECT_EQ(echoes[0], Tree::array({kPersian}));
  EXPECT_FALSE(ackIds[0]);
  EXPECT_FALSE(socket.dispatchingAckId());

  // Asking for one: the answer carries the argument back.
  std::optional<AckOutcome> answer;
  // The answer comes through this callback and not through the "Echo" listener, so echoes still
  // holds one entry afterwards. The later check for exactly two entries depends on that.
  socket.emitWithAck("Echo", [&](const AckOutcome& outcome) { answer = outcome; }, kPersian);
  ASSERT_TRUE(pollUntil(loop, [&] { return answer.has_value(); }));
  EXPECT_TRUE(answer->answered());
  EXPECT_EQ(answer->args, Tree::array({kPersian}));

  // No arguments at all is not one empty argument.
  socket.emit("Bare");
  auto bare = peer.waitFor(loop, [](const json& r) { return r["event"] == "message" && r["name"] == "Bare"; });
  ASSERT_TRUE(bare);
  EXPECT_EQ((*bare)["args"], json::array());

  // The server asks us to acknowledge: answered with no arguments.
  peer.command({{"cmd", "emit"}, {"name", "Echo"}, {"args", {"از سرور"}}, {"ack", true}});
  // The peer can report the acknowledgement only after the listener has sent it, so echoes and
  // ackIds are already filled and need no polling.
  auto ack = peer.waitForEvent(loop, "ack");
  ASSERT_TRUE(ack);
  EXPECT_EQ((*ack)["args"], json::array());
  ASSERT_EQ(echoes.size(), 2u);
  EXPECT_EQ(echoes[1], Tree::array({"از سرور"}));
  EXPECT_TRUE(ackIds[1]);

  peer.command({{"cmd", "emit"}, {"name", "Typed"}, {"args", {kPersian}}});
  ASSERT_TRUE(pollUntil(loop, [&] { return typed.size() == 1; }));
  EXPECT_EQ(typed[0], kPersian);

  // off() removes the listener.
  socket.off("Echo");
  peer.command({{"cmd", "emit"}, {"name", "Echo"}, {"args", {"x"}}});
  // This event serves as a marker. It is sent after the "Echo" on the same connection, so once it
  // arrives an "Echo" that still had a listener would have been counted too, and echoes would hold
  // three entries.
  peer.command({{"cmd", "emit"}, {"name", "Typed"}, {"args", {"after"}}});
  ASSERT_TRUE(pollUntil(loop, [&] { return typed.size() == 2; }));
  EXPECT_EQ(echoes.size(), 2u);
}

TEST_P(SocketIoTransports, BinaryArgumentsTravelAsAttachments) {
  const TransportCase& c = GetParam();
  Peer peer(c.peerArguments);
  Manager manager(loop, peer.url(), quickOptions(c.mode));
  ASSERT_TRUE(connected(manager));
  // The bytes are chosen to break a path that treats them as text: a zero, 0xff, which UTF-8 never
  // uses, then 0x1e, the separator between polling packets, followed by the ASCII characters "42",
  // which start an event message.
  const Tree blob = Tree::binary({0x00, 0xff, 0x1e, 0x34, 0x32});
  std::optional<Tree> echoed;
  manager.socket().on("Blob", [&](const Tree& args) { echoed = args; });
  manager.socket().emit("Blob", blob, "label");
  auto received = peer.waitFor(loop, [](const json& r) { return r["event"] == "message" && r["name"] == "Blob"; });
  ASSERT_TRUE(received);
  // Node writes a Buffer to JSON as an object with a type and a list of decimal byte values, so
  // 0x1e, 0x34 and 0x32 appear as 30, 52 and 50.
  EXPECT_EQ((*received)["args"][0]["type"], "Buffer");
  EXPECT_EQ((*received)["args"][0]["data"], json::array({0, 255, 30, 52, 50}));
  // The peer emits it back as a binary event; it arrives whole.
  ASSERT_TRUE(pollUntil(loop, [&] { return echoed.has_value(); }));
  EXPECT_EQ(*echoed, Tree::array({blob, "label"}));
}

// The last case pairs a client that is willing to upgrade with a server restricted to polling, so
// the client must stay on polling and still pass the same tests.
INSTANTIATE_TEST_SUITE_P(
    Transports, SocketIoTransports,
    ::testing::Values(TransportCase{"WebSocketOnly", TransportMode::WebSocketOnly, {}, "websocket"},
                      TransportCase{"PollingThenUpgrade", TransportMode::PollingThenWebSocket, {}, "websocket"},
                      TransportCase{"PollingOnlyServer", TransportMode::PollingThenWebSocket, {"--polling-only"}, "polling"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SocketIoClient, ClientDisconnectStopsReconnection) {
  Peer peer;
  Manager manager(loop, peer.url(), quickOptions());
  Recorder recorder(manager);
  // An ASSERT inside the helper returns only from the helper. The wrapper makes the test itself
  // stop when the connection was not made.
  ASSERT_NO_FATAL_FAILURE(expectConnected(manager, peer));
  manager.socket().disconnect();
  EXPECT_FALSE(manager.socket().isOpen());
  // Reported from the event loop, not from inside disconnect().
  EXPECT_TRUE(recorder.disconnects.empty());
  auto gone = peer.waitForEvent(loop, "disconnect");
  ASSERT_TRUE(gone);
  EXPECT_EQ((*gone)["reason"], "client namespace disconnect");
  // Half a second is several times the longest reconnection delay of 100 ms, so a wrong
  // reconnection would show within it. The helper has already consumed the first "connection"
  // record, which would otherwise match here. The wait also runs the loop, which delivers the
  // disconnect report checked next.
  EXPECT_FALSE(peer.waitForEvent(loop, "connection", 500ms));
  EXPECT_EQ(recorder.disconnects, std::vector<std::string>{"io client disconnect"});
  EXPECT_TRUE(recorder.attempts.empty());
}

TEST_F(SocketIoClient, ServerDisconnectIsNotReconnected) {
  Peer peer;
  Manager manager(loop, peer.url(), quickOptions());
  Recorder recorder(manager);
  ASSERT_NO_FATAL_FAILURE(expectConnected(manager, peer));
  peer.command({{"cmd", "disconnect"}});
  ASSERT_TRUE(dropped(recorder));
  EXPECT_EQ(recorder.disconnects, std::vector<std::string>{"io server disconnect"});
  // The same 500 ms window as for a client disconnect: longer than the longest delay, and with the
  // first "connection" record already consumed.
  EXPECT_FALSE(peer.waitForEvent(loop, "connection", 500ms));
  EXPECT_FALSE(manager.socket().isOpen());
  // The application may still decide to come back.
  manager.socket().open();
  EXPECT_TRUE(peer.waitForEvent(loop, "connection"));
}

TEST_F(SocketIoClient, ReconnectsWhenTheServerComesBackOnTheSamePort) {
  // Held by pointer so that the server process can be replaced while the same manager lives on.
  // The manager keeps using the first URL, so the port is saved for the second process.
  auto peer = std::make_unique<Peer>();
  const std::uint16_t port = peer->port();
  Options options = quickOptions(TransportMode::PollingThenWebSocket);
  options.reconnectionDelay = 100ms;
  options.reconnectionDelayMax = 400ms;
  Manager manager(loop, peer->url(), options);
  Recorder recorder(manager);
  ASSERT_TRUE(connected(manager));
  // The kill has to wait for the upgrade, since a connection lost while still polling could be
  // reported with a different reason from the one expected below.
  ASSERT_TRUE(peer->waitForEvent(loop, "upgrade"));

  peer->kill();
  ASSERT_TRUE(dropped(recorder));
  EXPECT_EQ(recorder.disconnects[0], "transport close");
  // Attempts fail while nothing listens: waits of 100, 200, 400, 400 ms.
  ASSERT_TRUE(pollUntil(loop, [&] { return recorder.attempts.size() >= 3; }, 3s));
  EXPECT_FALSE(recorder.errors.empty());

  // The new peer is started before the old object is destroyed, so the port must already have been
  // released by kill().
  peer = std::make_unique<Peer>(std::vector<std::string>{}, port);
  const auto restarted = std::chrono::steady_clock::now();
  ASSERT_TRUE(connected(manager, 3s));
  // Within the longest wait plus the handshake.
  EXPECT_LT(std::chrono::steady_clock::now() - restarted, 400ms + 600ms);
  EXPECT_EQ(recorder.reconnects, 1);
  EXPECT_EQ(recorder.connects, 2);
  // Attempt numbers must rise by one through the whole outage; a count that started again after a
  // failed attempt would break the sequence.
  for (std::size_t i = 1; i < recorder.attempts.size(); ++i) EXPECT_EQ(recorder.attempts[i], recorder.attempts[i - 1] + 1);

  std::optional<AckOutcome> answer;
  manager.socket().emitWithAck("Echo", [&](const AckOutcome& outcome) { answer = outcome; }, "back");
  ASSERT_TRUE(pollUntil(loop, [&] { return answer.has_value(); }));
  EXPECT_TRUE(answer->answered());
}

TEST_F(SocketIoClient, FrozenServerIsDetectedWithinPingIntervalPlusTimeout) {
  // The server announces these times in its handshake, so the client may go at most 300 + 200 =
  // 500 ms without a ping before it gives up.
  Peer peer({"--ping-interval", "300", "--ping-timeout", "200"});
  Manager manager(loop, peer.url(), quickOptions());
  Recorder recorder(manager);
  ASSERT_TRUE(connected(manager));
  // A few pings go by: the connection stays up.
  pollUntil(loop, [] { return false; }, 700ms);
  ASSERT_TRUE(manager.socket().isOpen());

  // A stopped process keeps its TCP connection open, so no close reaches the client and only the
  // missing pings can reveal the failure.
  peer.freeze();
  const auto frozen = std::chrono::steady_clock::now();
  ASSERT_TRUE(pollUntil(loop, [&] { return !recorder.disconnects.empty(); }, 3s));
  const auto detected = std::chrono::steady_clock::now() - frozen;
  peer.thaw();
  EXPECT_EQ(recorder.disconnects[0], "ping timeout");
  // The worst case is a ping that arrived just before the freeze, which leaves the full 500 ms to
  // run; the last 250 ms are slack for scheduling.
  EXPECT_LE(detected, 300ms + 200ms + 250ms);
  // Once thawed, the client is back.
  EXPECT_TRUE(connected(manager));
}

TEST_F(SocketIoClient, ConnectionCutInTheMiddleOfAFrameIsReconnected) {
  Peer peer;
  Manager manager(loop, peer.url(), quickOptions());
  Recorder recorder(manager);
  ASSERT_NO_FATAL_FAILURE(expectConnected(manager, peer));
  peer.command({{"cmd", "cut"}});
  ASSERT_TRUE(dropped(recorder));
  // Either reason is accepted, because what matters here is that the partial frame ends the
  // connection and a new one follows.
  EXPECT_TRUE(recorder.disconnects[0] == "transport close" || recorder.disconnects[0] == "transport error")
      << recorder.disconnects[0];
  ASSERT_TRUE(peer.waitForEvent(loop, "connection"));
  EXPECT_TRUE(connected(manager));
}

TEST_F(SocketIoClient, WebSocketFramesOfEverySizeAndFragmentsAreReadWhole) {
  Peer peer;
  Manager manager(loop, peer.url(), quickOptions());
  Recorder recorder(manager);
  Socket& socket = manager.socket();
  std::vector<Tree> events;
  socket.on("Frag", [&](const Tree& args) { events.push_back(args); });
  ASSERT_NO_FATAL_FAILURE(expectConnected(manager, peer));

  // One message in three frames, cut inside a Persian letter.
  const std::string message = "42[\"Frag\",\"" + kPersian + "\"]";
  // The letter found is two bytes long, so adding one lands between them. Here it starts at byte
  // 13 and the cut is 14: the second part ends with D9 and the third begins with 84. A reader that
  // checked UTF-8 frame by frame would refuse both.
  const std::size_t cut = message.find("\xd9\x84") + 1;
  // The parts travel to the peer as lists of numbers, since a JSON string cannot hold half a
  // character.
  auto bytes = [](std::string_view part) { return std::vector<unsigned char>(part.begin(), part.end()); };
  const std::string_view whole = message;
  peer.command({{"cmd", "fragments"},
                {"parts", {bytes(whole.substr(0, 5)), bytes(whole.substr(5, cut - 5)), bytes(whole.substr(cut))}}});
  ASSERT_TRUE(pollUntil(loop, [&] { return events.size() == 1; }));
  EXPECT_EQ(events[0], Tree::array({kPersian}));

  // A WebSocket ping is answered with its payload.
  peer.command({{"cmd", "ping"}, {"data", "are you there"}});
  auto pong = peer.waitForEvent(loop, "pong");
  ASSERT_TRUE(pong);
  EXPECT_EQ((*pong)["data"], "are you there");

  // Lengths in 7, 16 and 64 bits, both ways.
  for (std::size_t size : {10u, 300u, 70000u}) {
    SCOPED_TRACE(size);
    // A WebSocket length fits 7 bits up to 125 and 16 bits up to 65535. The few bytes of packet
    // around the text do not move any of the three sizes into another class.
    const std::string text(size, 'x');
    std::optional<AckOutcome> answer;
    socket.emitWithAck("Echo", [&](const AckOutcome& outcome) { answer = outcome; }, text);
    ASSERT_TRUE(pollUntil(loop, [&] { return answer.has_value(); }));
    EXPECT_EQ(answer->args, Tree::array({text}));
  }
  // Checked last so that it covers the fragments, the ping and all sizes: none of them may have
  // cost a reconnection.
  EXPECT_TRUE(recorder.disconnects.empty());
}

// One kind of bad input: the command makes the peer send it, reason is what the socket must
// report, and logged is a piece of text that must appear in an error line.
struct FaultCase {
  const char* name;
  std::vector<std::string> peerArguments;
  json command;
  const char* reason;
  const char* logged;
};
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class SocketIoFaults : public SocketIoClient, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(SocketIoFaults, BadDataIsLoggedAndTheConnectionReset) {
  const FaultCase& c = GetParam();
  Peer peer(c.peerArguments);
  // Cases with peer arguments are the "--polling-only" ones, where a client limited to WebSocket
  // could not connect at all.
  Options options = quickOptions(c.peerArguments.empty() ? TransportMode::WebSocketOnly : TransportMode::PollingThenWebSocket);
  // Small enough for the 10000-character cases to exceed it, yet large enough for the handshake to
  // pass.
  options.maxIncomingBytes = 4096;
  Manager manager(loop, peer.url(), options);
  Recorder recorder(manager);
  ASSERT_NO_FATAL_FAILURE(expectConnected(manager, peer));
  // The capture starts after the connection is up and before the command, so it is in place when
  // the client logs the fault.
  engine::LogCapture logs(engine::LogLevel::Warning);
  peer.command(c.command);
  ASSERT_TRUE(dropped(recorder));
  EXPECT_EQ(recorder.disconnects[0], c.reason);
  EXPECT_TRUE(logs.contains(c.logged, engine::LogLevel::Error)) << c.logged;
  // A new connection replaces the reset one.
  ASSERT_TRUE(peer.waitForEvent(loop, "connection"));
  EXPECT_TRUE(connected(manager));
}

// The "raw" cases must fail in the Engine.IO layer and the "message" cases one layer up, in the
// Socket.IO parser, which is why the expected log texts differ. The two oversize cases send the
// same event, but over WebSocket it meets the frame limit and over polling the limit on an HTTP
// reply.
INSTANTIATE_TEST_SUITE_P(
    Faults, SocketIoFaults,
    ::testing::Values(
        FaultCase{"UnknownEnginePacket", {}, {{"cmd", "raw"}, {"data", "9garbage"}}, "parse error",
                  "malformed Engine.IO packet"},
        FaultCase{"EmptyEngineFrame", {}, {{"cmd", "raw"}, {"data", ""}}, "parse error", "malformed Engine.IO packet"},
        FaultCase{"BrokenSocketJson", {}, {{"cmd", "message"}, {"data", "2[\"x\",{oops"}}, "parse error",
                  "malformed data"},
        FaultCase{"UnknownSocketPacket", {}, {{"cmd", "message"}, {"data", "9"}}, "parse error", "malformed data"},
        FaultCase{"UnannouncedBinary", {}, {{"cmd", "bytes"}}, "parse error", "malformed data"},
        FaultCase{"OversizeFrame", {}, {{"cmd", "emit"}, {"name", "Big"}, {"args", {std::string(10000, 'x')}}},
                  "transport error", "larger than 4096 bytes"},
        FaultCase{"BrokenSocketJsonOnPolling", {"--polling-only"}, {{"cmd", "message"}, {"data", "2{"}},
                  "parse error", "malformed data"},
        FaultCase{"OversizePollReply", {"--polling-only"},
                  {{"cmd", "emit"}, {"name", "Big"}, {"args", {std::string(10000, 'x')}}}, "transport error",
                  "exceeds the limit"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform::socketio
