// How the client's callbacks reach the application, against the real
// socket.io server: after the call that caused them, in order, contained
// when they throw, with typed arguments read by the JSON layer.

#include "engine/core/Log.h"
#include "json/Json.h"
#include "tests/platform/socketio/ClientFixture.h"

#include <gtest/gtest.h>

namespace platform::socketio {
namespace {

using nlohmann::json;
using Tree = ::json::Tree;
using test::Peer;
using test::pollUntil;
using namespace std::chrono_literals;

class SocketIoCallbacks : public test::SocketIoClient {};

// Matches the peer's record of a message it received, not an event delivered to the client.
bool isMessage(const json& record, const char* name) { return record["event"] == "message" && record["name"] == name; }

TEST_F(SocketIoCallbacks, RunAfterTheCallThatCausedThemInTheOrderOfTheirEvents) {
  Peer peer;
  Options options = quickOptions();
  Manager manager(loop, peer.url(), options);
  Socket& socket = manager.socket();
  std::vector<std::string> seen;
  // Set while an application callback runs: nothing may be reported inside.
  std::optional<std::string> inside;
  // If a callback starts while another is still running, its entry reads like "event inside
  // connect" and the final comparison fails. Each callback therefore has to reset `inside` as its
  // last step.
  auto enter = [&](const std::string& name) {
    seen.push_back(inside ? name + " inside " + *inside : name);
    inside = name;
  };

  int connects = 0;
  socket.onConnect([&] {
    enter("connect");
    // Only the second connect sends the acknowledged emit, which leads the scenario to its end.
    if (++connects == 2) {
      socket.emitWithAck(
          "Echo",
          [&](const AckOutcome& outcome) {
            // The disconnect made in this handler must be reported after the handler returns;
            // reported within it, the entry would carry "inside ack".
            enter(outcome.answered() ? "ack" : "ack error");
            // Leaving from an acknowledgement.
            socket.disconnect();
            inside.reset();
          },
          "again");
    }
    inside.reset();
  });
  socket.onDisconnect([&](const std::string& reason) {
    // The first disconnect opens the socket again. By the second, connects is 2, so the socket
    // stays closed and the sequence stops.
    enter("disconnect " + reason);
    // Back from the disconnect callback, once.
    if (connects == 1) socket.open();
    inside.reset();
  });
  socket.on("Echo", [&](const Tree&) {
    enter("event");
    // An emit and a disconnect from a listener.
    socket.emit("FromListener", "x");
    socket.disconnect();
    // The state changes at once, although the disconnect callback runs only after this listener
    // has returned.
    EXPECT_FALSE(socket.isOpen());
    inside.reset();
  });

  ASSERT_TRUE(connected(manager));
  socket.emit("Echo", "first");
  // Six entries make up the full sequence: connect, event, disconnect, then connect, ack,
  // disconnect.
  ASSERT_TRUE(pollUntil(loop, [&] { return seen.size() >= 6; }));
  // Keeps the loop running so that an unexpected seventh entry would be caught by the comparison.
  pollUntil(loop, [] { return false; }, 200ms);
  EXPECT_EQ(seen, (std::vector<std::string>{"connect", "event", "disconnect io client disconnect", "connect", "ack",
                                            "disconnect io client disconnect"}));
  // The listener's emit went out before it left.
  EXPECT_TRUE(peer.waitFor(loop, [](const json& r) { return isMessage(r, "FromListener"); }));
}

TEST_F(SocketIoCallbacks, ACallbackThatThrowsAnythingIsLoggedAndTheOthersStillRun) {
  Peer peer;
  Manager manager(loop, peer.url(), quickOptions());
  Socket& socket = manager.socket();
  engine::LogCapture logs(engine::LogLevel::Error);
  // An int, like the string thrown below, does not derive from std::exception, so a handler for
  // that class alone would let it through.
  socket.onConnect([] { throw 42; });
  std::vector<std::string> seen;
  // Registered first, so the second listener gets its turn only if this throw is contained.
  socket.on("Echo", [](const Tree&) { throw std::string("not an exception class"); });
  socket.on("Echo", [&](const Tree&) { seen.push_back("second listener"); });
  ASSERT_TRUE(connected(manager));
  socket.emitWithAck("Echo", [](const AckOutcome&) { throw std::runtime_error("ack bug"); }, "x");
  socket.emit("Echo", "y");
  // "Echo" with an acknowledgement answers through it alone, and without one it comes back as an
  // event. That is why the second listener is expected once, for "y". dump() gives JSON text,
  // hence the quotes around z.
  socket.emitWithAck("Echo", [&](const AckOutcome& outcome) { seen.push_back("ack " + outcome.args[0].dump()); }, "z");
  ASSERT_TRUE(pollUntil(loop, [&] { return seen.size() == 2; }));
  EXPECT_EQ(seen, (std::vector<std::string>{"second listener", R"(ack "z")"}));
  EXPECT_TRUE(logs.contains("Socket.IO connect callback", engine::LogLevel::Error));
  EXPECT_TRUE(logs.contains("Socket.IO listener of \"Echo\"", engine::LogLevel::Error));
  EXPECT_TRUE(logs.contains("unknown exception", engine::LogLevel::Error));
  EXPECT_TRUE(logs.contains("ack bug", engine::LogLevel::Error));
  // None of the four throwing callbacks may cost the connection.
  EXPECT_TRUE(socket.isOpen());
}

TEST_F(SocketIoCallbacks, AManagerDestroyedByItsOwnCallbackCallsNoOneElse) {
  Peer peer;
  // Held by pointer so that a listener can destroy it while it is still delivering an event.
  auto manager = std::make_unique<Manager>(loop, peer.url(), quickOptions());
  int later = 0;
  // After the reset the lambda touches nothing more, since its own captures may be gone along with
  // the manager.
  manager->socket().on("Echo", [&](const Tree&) { manager.reset(); });
  manager->socket().on("Echo", [&](const Tree&) { ++later; });
  manager->socket().onDisconnect([&](const std::string&) { ++later; });
  ASSERT_TRUE(connected(*manager));
  manager->socket().emit("Echo", "x");
  // Three things could still raise `later`: the second listener for "x", the delivery of "y" and
  // the disconnect callback.
  manager->socket().emit("Echo", "y");
  ASSERT_TRUE(pollUntil(loop, [&] { return manager == nullptr; }));
  // Gives any call left over from the destroyed manager time to surface before the count is
  // checked.
  pollUntil(loop, [] { return false; }, 200ms);
  EXPECT_EQ(later, 0);
}

// A plain struct filled by the JSON layer. The defaults matter: a reply without "Response" is
// still accepted in the test below.
struct Reply {
  int statusCode = 0;
  std::string eventName;
  std::string response;
  // Pairs each JSON name with its field; the typed listener finds the fields through this table.
  static constexpr auto jsonMembers =
      ::json::members(::json::member("StatusCode", &Reply::statusCode), ::json::member("EventName", &Reply::eventName),
                      ::json::member("Response", &Reply::response));
};

TEST_F(SocketIoCallbacks, TypedListenersReadTheirArgumentThroughTheJsonLayer) {
  Peer peer;
  Manager manager(loop, peer.url(), quickOptions());
  Socket& socket = manager.socket();
  std::vector<Reply> replies;
  socket.on<Reply>("Reply", [&](const Reply& reply) { replies.push_back(reply); });
  std::vector<int> numbers;
  // The callback receives a converted int, so it runs only for arguments that can be read as one.
  socket.on<int>("Number", [&](int number) { numbers.push_back(number); });
  ASSERT_TRUE(connected(manager));
  engine::LogCapture logs(engine::LogLevel::Error);

  // Member names in any letter case; an object, or text holding one.
  const json object = {{"statusCode", 200}, {"eventName", "GetUserShop"}, {"response", "{}"}};
  peer.command({{"cmd", "emit"}, {"name", "Reply"}, {"args", {object}}});
  // The argument is a string that itself holds JSON. Its "404" is text as well and still becomes
  // the number 404.
  peer.command({{"cmd", "emit"}, {"name", "Reply"}, {"args", {R"({"STATUSCODE":"404","EventName":"SignIn"})"}}});
  // Neither reads: logged, not handed on.
  peer.command({{"cmd", "emit"}, {"name", "Reply"}, {"args", {R"({"statusCode":"many"})"}}});
  // "seven" is no number and is dropped with a log entry, while the text "7" in the next command
  // converts.
  peer.command({{"cmd", "emit"}, {"name", "Number"}, {"args", {"seven"}}});
  peer.command({{"cmd", "emit"}, {"name", "Number"}, {"args", {"7"}}});
  // "7" was sent last and events arrive in order, so once it is here the earlier commands have all
  // been handled.
  ASSERT_TRUE(pollUntil(loop, [&] { return numbers.size() == 1; }));
  ASSERT_EQ(replies.size(), 2u);
  EXPECT_EQ(replies[0].statusCode, 200);
  EXPECT_EQ(replies[0].eventName, "GetUserShop");
  EXPECT_EQ(replies[0].response, "{}");
  EXPECT_EQ(replies[1].statusCode, 404);
  EXPECT_EQ(replies[1].eventName, "SignIn");
  EXPECT_EQ(numbers, std::vector<int>{7});
  // The log names the event, the member and the expected type, enough to find the bad field.
  EXPECT_TRUE(logs.contains("the argument of event 'Reply' does not read: StatusCode: expected integer",
                            engine::LogLevel::Error));
  EXPECT_TRUE(logs.contains("the argument of event 'Number' does not read", engine::LogLevel::Error));
}

TEST_F(SocketIoCallbacks, ALoneSurrogateFromTheServerIsReadAsTheReplacementCharacter) {
  Peer peer;
  Manager manager(loop, peer.url(), quickOptions());
  test::Recorder recorder(manager);
  Socket& socket = manager.socket();
  std::vector<std::string> names;
  socket.on<std::string>("Name", [&](const std::string& name) { names.push_back(name); });
  ASSERT_NO_FATAL_FAILURE(expectConnected(manager, peer));
  std::optional<AckOutcome> pending;
  // Sent before the damaged text, so this acknowledgement is still awaited when that text arrives.
  socket.emitWithAck("LateAnswer", [&](const AckOutcome& outcome) { pending = outcome; }, 300);

  // "Ali" and a grinning face, cut after its first UTF-16 code unit.
  peer.command({{"cmd", "emit"}, {"name", "Name"}, {"args", {"Ali\xf0\x9f\x98\x80"}}, {"cut", 4}});
  ASSERT_TRUE(pollUntil(loop, [&] { return !names.empty(); }));
  // "Ali" takes three UTF-16 units and the face two, so a cut at 4 leaves half a surrogate pair.
  // UTF-8 cannot encode that half, and it becomes U+FFFD, the bytes EF BF BD.
  EXPECT_EQ(names[0], "Ali\xef\xbf\xbd");
  // The connection and the acknowledgement in flight are kept.
  ASSERT_TRUE(pollUntil(loop, [&] { return pending.has_value(); }));
  EXPECT_TRUE(pending->answered());
  EXPECT_TRUE(recorder.disconnects.empty());
  // A single connect rules out a drop that was quietly repaired by reconnecting.
  EXPECT_EQ(recorder.connects, 1);
}

}  // namespace
}  // namespace platform::socketio
