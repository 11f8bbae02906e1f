// The session's protocol and timing rules on a hand-driven clock: no
// network, no sleeping.

#include "platform/socketio/Session.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace platform::socketio {
namespace {

using json::Tree;

// There is no default case, so a compiler that checks enum switches can point out a status added
// later.
const char* statusName(AckOutcome::Status status) {
  switch (status) {
    case AckOutcome::Status::Answered: return "answered";
    case AckOutcome::Status::Disconnected: return "disconnected";
    case AckOutcome::Status::TimedOut: return "timed out";
    case AckOutcome::Status::NotSent: return "not sent";
  }
  return "?";
}

// Records what the session asks of the network and tells its owner.
class Harness final : public SessionLink, public SessionListener {
 public:
  // The harness is both the link and the listener of its session. `random_` is declared after
  // `session` and so is set after it: the random callback must not be called while the session is
  // being constructed.
  explicit Harness(SessionSettings settings = defaults(), double random = 0.5)
      : session(*this, *this, settings, [this] { return now; }, [this] { return random_; }), random_(random) {}

  static SessionSettings defaults() {
    SessionSettings settings;
    settings.connectTimeoutSeconds = 10;
    settings.reconnectionDelaySeconds = 1;
    settings.reconnectionDelayMaxSeconds = 5;
    // Without a random part the waits are exact, and the tests can step the clock right up to
    // them.
    settings.randomizationFactor = 0;
    return settings;
  }

  // SessionLink
  void openLink() override { ++opened; }
  void sendPackets(std::vector<EnginePacket> packets) override {
    // Packets are kept as wire text, so a test compares what would be sent character for
    // character.
    for (const EnginePacket& packet : packets) sent.push_back(packet.binary ? "<binary>" : encodeTextPacket(packet));
  }
  // Counts the request and reports nothing back. A test that wants the link to drop calls
  // onLinkClosed() itself.
  void closeLink() override { ++closed; }
  // The newest request replaces the one before; an empty one means that no wake-up is due.
  void scheduleWake(std::optional<double> time) override { wake = time; }

  // SessionListener
  void onConnect() override { log.push_back("connect"); }
  void onDisconnect(std::string_view reason) override {
    log.push_back("disconnect:" + std::string(reason));
    // Runs inside the session's own callback, which lets a test call back into the session at that
    // point.
    if (onDisconnectDo) onDisconnectDo();
  }
  void onError(std::string_view message) override { log.push_back("error:" + std::string(message)); }
  void onEvent(std::string name, Tree args, std::optional<std::int64_t> ackId) override {
    // An event with ack id 12 reads `event:CastEmoji[""]#12`; without an id there is no "#" part.
    log.push_back("event:" + name + args.dump() + (ackId ? "#" + std::to_string(*ackId) : ""));
    if (onEventDo) onEventDo();
  }
  // Outcomes are logged as "ack:<status>:<answer or error>", then handed on.
  void onAckOutcome(AckHandler handler, AckOutcome outcome) override {
    log.push_back(std::string("ack:") + statusName(outcome.status) + ":" +
                  (outcome.answered() ? outcome.args.dump() : outcome.error));
    if (handler) handler(outcome);
  }
  void onReconnectAttempt(int attempt) override { log.push_back("attempt:" + std::to_string(attempt)); }
  void onReconnect(int attempts) override { log.push_back("reconnect:" + std::to_string(attempts)); }
  void onReconnectFailed() override { log.push_back("gave up"); }

  void engineOpen(double pingInterval = 25, double pingTimeout = 20, std::size_t maxPayload = 1000000) {
    OpenInfo info;
    info.sid = "engine-sid";
    info.pingIntervalSeconds = pingInterval;
    info.pingTimeoutSeconds = pingTimeout;
    info.maxPayload = maxPayload;
    session.onLinkOpen(info);
  }
  // The decoded packet is dereferenced, so `wire` has to be a valid engine packet. What follows
  // the engine's type digit may be malformed, as in "42{oops".
  void receive(std::string_view wire) { session.onLinkPacket(*decodeTextPacket(wire)); }
  // open(), handshake and the namespace's answer; what they logged and
  // sent is cleared.
  void connect() {
    // The clock does not move here, so deadlines count from the present `now`. `opened` and
    // `closed` keep counting: after the first connect() `opened` is 1.
    session.open();
    engineOpen();
    receive(R"(40{"sid":"socket-sid"})");
    log.clear();
    sent.clear();
  }
  // Moves the clock and runs the wake-up when one is due.
  void advance(double seconds) {
    double target = now + seconds;
    // A wake-up may schedule another within the same span, so each runs at its own due time. From
    // 100 with a wake at 101, advance(5) wakes the session at 101 and, if nothing more is due,
    // ends at 105. The loop ends when onWake() has moved `wake` past the target or cleared it.
    while (wake && *wake <= target) {
      // A wake-up that is already overdue must not turn the clock back.
      now = std::max(now, *wake);
      session.onWake();
    }
    now = target;
  }
  // Empties the log as it returns it, so the next take() shows just what came after.
  std::vector<std::string> take() { return std::exchange(log, {}); }
  std::vector<std::string> takeSent() { return std::exchange(sent, {}); }

  // Seconds on an absolute scale, the same one `wake` uses.
  double now = 100;
  int opened = 0;
  int closed = 0;
  std::optional<double> wake;
  std::vector<std::string> sent;
  std::vector<std::string> log;
  std::function<void()> onDisconnectDo;
  std::function<void()> onEventDo;
  // Declared after the clock, the logs and the hooks, so these exist before the session is built
  // and outlive it.
  Session session;

 private:
  double random_;
};

using Strings = std::vector<std::string>;

TEST(Session, ConnectsToTheDefaultNamespaceAfterTheHandshake) {
  Harness h;
  h.session.open();
  EXPECT_EQ(h.opened, 1);
  EXPECT_EQ(h.session.phase(), Session::Phase::Opening);
  h.engineOpen();
  // CONNECT is sent for "/" too.
  EXPECT_EQ(h.takeSent(), Strings{"40"});
  // The handshake and the sent CONNECT are not enough: the session counts as connected once the
  // server has answered with its own "40".
  EXPECT_FALSE(h.session.connected());
  h.receive(R"(40{"sid":"socket-sid"})");
  EXPECT_TRUE(h.session.connected());
  EXPECT_EQ(h.take(), Strings{"connect"});
  // open() on a connected session does nothing, so no second link is asked for.
  h.session.open();
  EXPECT_EQ(h.opened, 1);
}

TEST(Session, AnswersPingsAndDeclaresTheConnectionDeadWithoutThem) {
  Harness h;
  h.connect();
  // No ping for pingInterval + pingTimeout (25 + 20 s) from the open packet.
  h.advance(44.9);
  EXPECT_TRUE(h.session.connected());
  // "2" is the engine's ping and "3" the pong that answers it. The clock stands at 144.9, just
  // short of the first deadline at 145.
  h.receive("2");
  EXPECT_EQ(h.takeSent(), Strings{"3"});
  // The deadline moved with the ping.
  h.advance(44.9);
  EXPECT_TRUE(h.session.connected());
  // The ping at 144.9 moved the deadline to 189.9. The clock goes from 189.8 to 190, past that but
  // short of the 1 s retry, so the disconnect is the one entry logged.
  h.advance(0.2);
  EXPECT_FALSE(h.session.connected());
  EXPECT_EQ(h.take(), Strings{"disconnect:ping timeout"});
  EXPECT_EQ(h.closed, 1);
}

TEST(Session, ConnectionTimeOutCoversHandshakeAndNamespace) {
  Harness h;
  h.session.open();
  h.advance(9.9);
  h.engineOpen();
  // The limit of 10 s runs from open() at 100. The handshake at 109.9 does not restart it, so it
  // expires at 110 although the engine is open.
  h.advance(0.2);
  // The session was not connected yet, so the failure is reported as an error and not as a
  // disconnect.
  EXPECT_EQ(h.take(), Strings{"error:timeout"});
  EXPECT_EQ(h.closed, 1);
  EXPECT_EQ(h.session.phase(), Session::Phase::WaitingToRetry);
}

TEST(Session, ReconnectsWithDoublingDelaysAndResetsAfterSuccess) {
  Harness h;
  h.connect();
  h.session.onLinkClosed(reason::kTransportClose, "");
  EXPECT_EQ(h.take(), Strings{"disconnect:transport close"});

  // Waits of 1, 2, 4, then 5 s (the maximum), each attempt failing.
  double expected[] = {1, 2, 4, 5, 5};
  // The base doubles from 1 s: 1, 2, 4, then 8 and 16, which are both cut to 5.
  for (int attempt = 1; attempt <= 5; ++attempt) {
    SCOPED_TRACE(attempt);
    const int before = h.opened;
    // Stops 0.01 s early to show that the attempt does not start before its time.
    h.advance(expected[attempt - 1] - 0.01);
    EXPECT_EQ(h.opened, before);
    h.advance(0.01);
    EXPECT_EQ(h.opened, before + 1);
    EXPECT_EQ(h.take(), Strings{"attempt:" + std::to_string(attempt)});
    // The fifth attempt is left open, so that the handshake below can complete it.
    if (attempt < 5) {
      h.session.onLinkClosed(reason::kTransportError, "connection refused");
      EXPECT_EQ(h.take(), Strings{"error:transport error: connection refused"});
    }
  }
  h.engineOpen();
  h.receive(R"(40{"sid":"again"})");
  // The number is that of the attempt that succeeded, and it is reported before the connect.
  EXPECT_EQ(h.take(), (Strings{"reconnect:5", "connect"}));

  // The back-off starts over after a success.
  h.session.onLinkClosed(reason::kTransportClose, "");
  // Without the reset the wait would be 5 s, and 1 s would bring no attempt.
  h.advance(1);
  EXPECT_EQ(h.take(), (Strings{"disconnect:transport close", "attempt:1"}));
}

TEST(Session, RandomisationSpreadsEachWaitAroundItsBase) {
  // A draw r scales the 1 s base by 1 + (2r - 1) * 0.5: 0 gives 0.5 s, 0.5 leaves 1 s, and 0.999
  // gives 1.499 s.
  for (auto [random, wait] : std::vector<std::pair<double, double>>{{0.0, 0.5}, {0.5, 1.0}, {0.999, 1.499}}) {
    SCOPED_TRACE(random);
    SessionSettings settings = Harness::defaults();
    settings.randomizationFactor = 0.5;
    Harness h(settings, random);
    h.connect();
    h.session.onLinkClosed(reason::kTransportClose, "");
    // An assertion, because the next line dereferences the wake time.
    ASSERT_TRUE(h.wake);
    EXPECT_NEAR(*h.wake - h.now, wait, 1e-9);
  }
  // Never beyond the maximum.
  Backoff backoff(1, 5, 0.5, [] { return 0.999; });
  // With a draw of 0.999 a base of 5 s would spread to 7.495 s, so the maximum has to hold after
  // the random part too. Forty steps also take the doubling far beyond it.
  for (int i = 0; i < 40; ++i) EXPECT_LE(backoff.next(), 5.0);
}

TEST(Session, GivesUpAfterTheAttemptLimit) {
  SessionSettings settings = Harness::defaults();
  settings.reconnectionAttempts = 2;
  Harness h(settings);
  h.connect();
  h.session.onLinkClosed(reason::kTransportClose, "");
  for (int attempt = 1; attempt <= 2; ++attempt) {
    // 10 s covers the wait (1 s, then 2 s) but ends before the attempt it starts reaches its own
    // 10 s time-out. The refusal below is thus the one failure of that attempt.
    h.advance(10);
    h.session.onLinkClosed(reason::kTransportError, "refused");
  }
  EXPECT_EQ(h.take(), (Strings{"disconnect:transport close", "attempt:1", "error:transport error: refused",
                               "attempt:2", "error:transport error: refused", "gave up"}));
  h.advance(100);
  // The first connection and the two attempts; 100 s more bring no further one.
  EXPECT_EQ(h.opened, 3);
  EXPECT_EQ(h.session.phase(), Session::Phase::Idle);
}

// Each way the connection can end, and whether the session comes back.
TEST(Session, ReconnectsOnlyAfterDropsItDidNotChoose) {
  // `end` makes the connection end in one way, and `reported` is the single log entry that must
  // follow at once.
  struct Case {
    const char* name;
    std::function<void(Harness&)> end;
    std::string reported;
    bool reconnects;
  };
  const std::vector<Case> cases = {
      {"transport close", [](Harness& h) { h.session.onLinkClosed(reason::kTransportClose, ""); },
       "disconnect:transport close", true},
      {"engine close packet", [](Harness& h) { h.receive("1"); }, "disconnect:transport close", true},
      {"malformed packet", [](Harness& h) { h.receive("42{oops"); }, "disconnect:parse error", true},
      {"server disconnect", [](Harness& h) { h.receive("41"); }, "disconnect:io server disconnect", false},
      {"client disconnect", [](Harness& h) { h.session.disconnect(); }, "disconnect:io client disconnect", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture logs;
    Harness h;
    h.connect();
    c.end(h);
    EXPECT_EQ(h.take(), Strings{c.reported});
    // The link is asked to close once in all cases, even where it was the link that reported the
    // close.
    EXPECT_EQ(h.closed, 1);
    // One back-off wait (1 s), well within an attempt's time-out.
    h.advance(5);
    // The first connection counts as 1, so a retry makes it 2.
    EXPECT_EQ(h.opened, c.reconnects ? 2 : 1);
  }
}

TEST(Session, ClientDisconnectLeavesTheNamespaceFirst) {
  Harness h;
  h.connect();
  h.session.disconnect();
  // "41" is the namespace's DISCONNECT packet. The server is told before the connection goes.
  EXPECT_EQ(h.takeSent(), Strings{"41"});
  // open() after disconnect() connects again.
  h.session.open();
  // The clock has not moved: an explicit open() starts at once, without a back-off wait.
  EXPECT_EQ(h.opened, 2);
}

TEST(Session, RefusedNamespaceIsAnErrorWithoutReconnection) {
  Harness h;
  h.session.open();
  h.engineOpen();
  // "44" is the namespace's refusal; the error reported is the "message" field of its JSON.
  h.receive(R"(44{"message":"Not authorized"})");
  EXPECT_EQ(h.take(), Strings{"error:Not authorized"});
  // 60 s is far beyond the longest back-off of 5 s, so a scheduled retry would have shown up.
  h.advance(60);
  EXPECT_EQ(h.opened, 1);
}

TEST(Session, ReconnectionCanBeTurnedOffWhileWaiting) {
  Harness h;
  h.connect();
  h.session.onLinkClosed(reason::kTransportClose, "");
  EXPECT_EQ(h.session.phase(), Session::Phase::WaitingToRetry);
  // Turning it off also cancels the wait already running, not just those of later drops.
  h.session.setReconnection(false);
  h.advance(60);
  EXPECT_EQ(h.opened, 1);
  // Back on: the next drop reconnects.
  h.session.setReconnection(true);
  h.connect();
  h.session.onLinkClosed(reason::kTransportClose, "");
  h.advance(1);
  // The first connection, the explicit connect() above and the retry after the second drop.
  EXPECT_EQ(h.opened, 3);
}

TEST(Session, ListenerThatDisconnectsOnDropStopsReconnection) {
  Harness h;
  h.connect();
  // The hook runs while the session is still handling the drop. The disconnect() made there has to
  // win over the retry that the drop would otherwise lead to.
  h.onDisconnectDo = [&] { h.session.disconnect(); };
  h.session.onLinkClosed(reason::kTransportClose, "");
  h.advance(60);
  EXPECT_EQ(h.opened, 1);
}

TEST(Session, DispatchesEventsWithTheirAckIdAndSendsAcknowledgements) {
  Harness h;
  h.connect();
  // The wire text is "4" for an engine message, "2" for an event, then an optional ack id and the
  // JSON array. "4212[" therefore carries id 12.
  h.receive(R"(42["GetUserShop","{\"a\":1}"])");
  h.receive(R"(4212["CastEmoji",""])");
  // 0 is a valid ack id, distinct from having none, which is why the id is an optional.
  h.receive(R"(420["NoArgs"])");
  EXPECT_EQ(h.take(), (Strings{R"(event:GetUserShop["{\"a\":1}"])", R"(event:CastEmoji[""]#12)", "event:NoArgs[]#0"}));
  h.session.ack(12, Tree::array());
  // "43" marks an acknowledgement; the id and the argument array follow.
  EXPECT_EQ(h.takeSent(), Strings{"4312[]"});
  // Other namespaces are not ours.
  h.receive(R"(42/admin,["x"])");
  EXPECT_TRUE(h.take().empty());
}

TEST(Session, EmitsWithExactlyTheArgumentsGiven) {
  Harness h;
  h.connect();
  h.session.emit("Ping", Tree::array());
  // An empty string is an argument of its own and stays in the array, unlike the empty list above,
  // which sends the name alone.
  h.session.emit("GetUserShop", Tree::array({""}));
  h.session.emit("Two", Tree::array({"a", 2}));
  EXPECT_EQ(h.takeSent(), (Strings{R"(42["Ping"])", R"(42["GetUserShop",""])", R"(42["Two","a",2])"}));
}

TEST(Session, AcknowledgementsReachTheirCallbackOnce) {
  engine::LogCapture logs;
  Harness h;
  h.connect();
  std::vector<Tree> answers;
  auto record = [&](const AckOutcome& outcome) { answers.push_back(outcome.args); };
  h.session.emit("A", Tree::array({"x"}), record);
  h.session.emit("B", Tree::array(), record);
  // Ids start at 0 and go up with the emits that ask for an answer.
  EXPECT_EQ(h.takeSent(), (Strings{R"(420["A","x"])", R"(421["B"])"}));
  EXPECT_EQ(h.session.pendingAckCount(), 2u);
  // Answered in reverse order: the id decides which callback runs, not the order of sending.
  h.receive(R"(431["b"])");
  h.receive(R"(430[])");
  // Id 0 was answered a line above and is no longer awaited, so this runs no callback and leaves a
  // warning.
  h.receive(R"(430["again"])");
  EXPECT_EQ(answers, (std::vector<Tree>{Tree::array({"b"}), Tree::array()}));
  EXPECT_EQ(h.take(), (Strings{R"(ack:answered:["b"])", "ack:answered:[]"}));
  EXPECT_TRUE(logs.contains("acknowledgement 0 answers no message", engine::LogLevel::Warning));
  EXPECT_EQ(h.session.pendingAckCount(), 0u);
}

TEST(Session, BuffersEmitsWhileOfflineAndFailsAcksOfADeadConnection) {
  Harness h;
  auto noop = [](const AckOutcome&) {};
  // Emitted before open(), so it waits in the buffer along with its callback.
  h.session.emit("early", Tree::array({"1"}), noop);
  h.session.open();
  h.engineOpen();
  EXPECT_EQ(h.takeSent(), Strings{"40"});
  // The engine is open but the namespace has not answered yet, so this emit is buffered as well.
  h.session.emit("joining", Tree::array());
  h.receive(R"(40{"sid":"s"})");
  // Flushed in order right after CONNECT.
  EXPECT_EQ(h.takeSent(), (Strings{R"(420["early","1"])", R"(42["joining"])"}));

  h.session.emit("sent", Tree::array(), noop);
  EXPECT_EQ(h.takeSent(), Strings{R"(421["sent"])"});
  h.take();
  h.session.onLinkClosed(reason::kTransportClose, "");
  // Acks 0 and 1 were awaited on the connection that died: they fail, in
  // order, after the disconnect is reported.
  EXPECT_EQ(h.take(), (Strings{"disconnect:transport close", "ack:disconnected:socket has been disconnected",
                               "ack:disconnected:socket has been disconnected"}));
  // The drop ends the acks awaited so far, but a new emit may wait for the next connection.
  h.session.emit("offline", Tree::array(), noop);
  EXPECT_EQ(h.session.bufferedCount(), 1u);
  h.advance(1);
  h.engineOpen();
  h.receive(R"(40{"sid":"s2"})");
  // The ids go on across connections. If they started over, a late answer to an old message could
  // be taken for one to a new message.
  EXPECT_EQ(h.takeSent(), (Strings{"40", R"(422["offline"])"}));
  // Ack 1 answered late on the new connection is not the offline emit's.
  h.receive(R"(431[])");
  h.receive(R"(432[])");
  EXPECT_EQ(h.take(), (Strings{"attempt:1", "reconnect:1", "connect", "ack:answered:[]"}));
}

TEST(Session, ClientDisconnectFailsTheAcksItWasAwaitingButKeepsBufferedOnes) {
  Harness h;
  h.connect();
  auto noop = [](const AckOutcome&) {};
  h.session.emit("sent", Tree::array(), noop);
  EXPECT_EQ(h.takeSent(), Strings{R"(420["sent"])"});
  h.session.disconnect();
  // After disconnect() an emit is buffered rather than failed: its callback has no outcome until a
  // later connection.
  h.session.emit("later", Tree::array(), noop);
  EXPECT_EQ(h.take(), (Strings{"disconnect:io client disconnect", "ack:disconnected:socket has been disconnected"}));
  // The buffered one goes out with the next connection.
  h.session.open();
  h.engineOpen();
  h.receive(R"(40{"sid":"s"})");
  // "41" comes from the disconnect() above, as nothing was taken from `sent` since. The message
  // that was sent before it is not repeated.
  EXPECT_EQ(h.takeSent(), (Strings{"41", "40", R"(421["later"])"}));
}

// Beyond either bound the newest emit is refused, and every later one with
// it until the buffer is sent: what the server gets has no gap in it.
TEST(Session, RefusesEmitsBeyondTheBufferBoundsUntilTheBufferIsSent) {
  // `messages` and `bytes` are the two bounds of the send buffer. Each row sets one of them low
  // and leaves the other out of reach.
  struct Case {
    const char* name;
    std::size_t messages;
    std::size_t bytes;
  };
  // The first two messages fit; the third ("big") does not, in count or in
  // bytes; the fourth, small, would fit in bytes but must not overtake it.
  const Case cases[] = {{"count", 2, 1 << 20}, {"bytes", 100, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture logs;
    SessionSettings settings = Harness::defaults();
    settings.maxBufferedMessages = c.messages;
    settings.maxBufferedBytes = c.bytes;
    Harness h(settings);
    auto noop = [](const AckOutcome&) {};
    h.session.emit("a", Tree::array({"1"}), noop);
    h.session.emit("b", Tree::array());
    // As wire text the first two messages take 12 and 7 bytes and this one 23. That makes 42, over
    // the limit of 30, while the 7 bytes of "c" after the first two would make 26.
    h.session.emit("big", Tree::array({"0123456789"}), noop);
    h.session.emit("c", Tree::array());
    // "c" is refused too, but has no callback to tell.
    EXPECT_EQ(h.take(), Strings{"ack:not sent:not connected, and the send buffer is full"});
    EXPECT_EQ(h.session.bufferedCount(), 2u);
    EXPECT_LE(h.session.bufferedBytes(), c.bytes);
    // Two emits are refused but the log has one entry: the message is not repeated for each of
    // them.
    EXPECT_EQ(std::count_if(logs.entries().begin(), logs.entries().end(),
                            [](const auto& e) { return e.message.find("the send buffer is full") != std::string::npos; }),
              1);
    h.session.open();
    h.engineOpen();
    h.receive(R"(40{"sid":"s"})");
    EXPECT_EQ(h.takeSent(), (Strings{"40", R"(420["a","1"])", R"(42["b"])"}));
    EXPECT_EQ(h.session.bufferedBytes(), 0u);
    // Sent: the next drop buffers again.
    h.session.onLinkClosed(reason::kTransportClose, "");
    h.take();
    h.session.emit("d", Tree::array());
    // Sending the buffer also ended the refusal, or "d" would be turned away like "c".
    EXPECT_EQ(h.session.bufferedCount(), 1u);
  }
}

TEST(Session, OnceReconnectionGivesUpNothingWaitsUntilOpen) {
  engine::LogCapture logs;
  SessionSettings settings = Harness::defaults();
  settings.reconnectionAttempts = 1;
  Harness h(settings);
  h.connect();
  h.session.onLinkClosed(reason::kTransportClose, "");
  auto noop = [](const AckOutcome&) {};
  h.session.emit("waiting", Tree::array(), noop);
  h.session.emit("plain", Tree::array());
  // The one attempt allowed starts after 1 s and has not timed out 4 s later, so the refusal below
  // is what uses it up.
  h.advance(5);
  h.session.onLinkClosed(reason::kTransportError, "refused");
  // What waited is told before the give-up is reported.
  EXPECT_EQ(h.take(), (Strings{"disconnect:transport close", "attempt:1", "error:transport error: refused",
                               "ack:not sent:not connected, and reconnection has given up", "gave up"}));
  // "plain" is dropped as well. Having no callback, it leaves no entry in the log above.
  EXPECT_EQ(h.session.bufferedCount(), 0u);
  EXPECT_EQ(h.session.pendingAckCount(), 0u);
  // No connection is to come, so the emit fails at once instead of waiting in the buffer.
  h.session.emit("after", Tree::array(), noop);
  h.session.emit("after plain", Tree::array());
  EXPECT_EQ(h.take(), Strings{"ack:not sent:not connected, and reconnection has given up"});
  EXPECT_EQ(h.session.bufferedCount(), 0u);
  // open() starts over: emits wait for that connection again.
  h.session.open();
  // The same emit would have been refused before open(); now it is buffered and goes out after the
  // CONNECT.
  h.session.emit("again", Tree::array());
  h.engineOpen();
  h.receive(R"(40{"sid":"s"})");
  EXPECT_EQ(h.takeSent(), (Strings{"40", R"(42["again"])"}));
}

TEST(Session, AcknowledgementTimeOutsCountFromTheEmitAndIgnoreLateAnswers) {
  engine::LogCapture logs;
  Harness h;
  h.connect();
  auto noop = [](const AckOutcome&) {};
  // These three get the ids 0, 1 and 2, and time out at 102, at 101 and not at all.
  h.session.emit("slow", Tree::array(), noop, 2.0);
  h.session.emit("quick", Tree::array(), noop, 1.0);
  h.session.emit("patient", Tree::array(), noop);
  ASSERT_TRUE(h.wake);
  // The wake-up is set for the earliest deadline: 101, ahead of the slow emit's 102 and the ping
  // deadline at 145.
  EXPECT_DOUBLE_EQ(*h.wake, h.now + 1.0);
  h.advance(0.99);
  EXPECT_TRUE(h.take().empty());
  // From 100.99 to 101.01, which passes the quick emit's deadline and leaves the slow one still
  // awaited.
  h.advance(0.02);
  EXPECT_EQ(h.take(), Strings{"ack:timed out:operation has timed out"});
  h.receive(R"(430["in time"])");
  EXPECT_EQ(h.take(), Strings{R"(ack:answered:["in time"])"});
  // The quick one's answer after its time-out: logged and ignored.
  h.receive(R"(431["late"])");
  EXPECT_TRUE(h.take().empty());
  EXPECT_TRUE(logs.contains("acknowledgement 1 answers no message awaiting one", engine::LogLevel::Warning));
  // Without a time-out it waits as long as the connection lasts.
  h.advance(40);
  // The clock is at 141.01, short of the ping deadline at 145, so the connection is still up and
  // "patient" still waits.
  EXPECT_TRUE(h.take().empty());
  EXPECT_EQ(h.session.pendingAckCount(), 1u);
  EXPECT_TRUE(h.session.connected());
}

TEST(Session, ABufferedEmitThatTimesOutIsNeverSent) {
  Harness h;
  h.session.emit("offline", Tree::array({"x"}), [](const AckOutcome&) {}, 3.0);
  h.session.emit("plain", Tree::array());
  // The time-out runs without a connection, and reaching the 3 s exactly is enough for it to
  // expire.
  h.advance(3);
  EXPECT_EQ(h.take(), Strings{"ack:timed out:operation has timed out"});
  // Timing out removed the message from the buffer; "plain", which has no time-out, remains.
  EXPECT_EQ(h.session.bufferedCount(), 1u);
  h.session.open();
  h.engineOpen();
  h.receive(R"(40{"sid":"s"})");
  EXPECT_EQ(h.takeSent(), (Strings{"40", R"(42["plain"])"}));
}

TEST(Session, RefusesToSendAPacketLargerThanTheServerAcceptsAndTellsItsAck) {
  engine::LogCapture logs;
  Harness h;
  h.session.open();
  // The last argument is the largest payload the server accepts, in bytes.
  h.engineOpen(25, 20, 50);
  h.receive(R"(40{"sid":"s"})");
  h.takeSent();
  h.take();
  h.session.emit("big", Tree::array({std::string(60, 'x')}));
  h.session.emit("big", Tree::array({std::string(60, 'x')}), [](const AckOutcome&) {});
  EXPECT_TRUE(h.takeSent().empty());
  EXPECT_TRUE(logs.contains("exceeds the server's limit", engine::LogLevel::Error));
  // The wire text is counted: 3 for "420", 8 for the brackets, the quoted name and the comma, and
  // 62 for the quoted text make 73. The emit without a callback is refused too, with just the log
  // entry to show for it.
  EXPECT_EQ(h.take(), Strings{"ack:not sent:a 73-byte message exceeds the server's limit of 50 bytes"});
  EXPECT_TRUE(h.session.connected());
  // A refused message does not harm the connection: the next one that fits is sent.
  h.session.emit("small", Tree::array());
  EXPECT_EQ(h.takeSent(), Strings{R"(42["small"])"});
  // Refused the same way when it was waiting for the connection.
  h.session.disconnect();
  h.take();
  // There is no connection now, so this is buffered first. The size is held against the limit when
  // the new connection would send it, and the refusal comes before "connect".
  h.session.emit("big", Tree::array({std::string(60, 'x')}), [](const AckOutcome&) {});
  h.session.open();
  h.engineOpen(25, 20, 50);
  h.receive(R"(40{"sid":"s"})");
  EXPECT_EQ(h.take(), (Strings{"ack:not sent:a 73-byte message exceeds the server's limit of 50 bytes", "connect"}));
}

TEST(Session, MalformedDataResetsTheConnectionWithALoggedError) {
  // In order: broken JSON, an unknown packet type, text while a binary block is due, a placeholder
  // number beyond the one block announced, and a block that no packet announced.
  const std::vector<std::vector<std::string>> sequences = {
      {"42{bad json"},
      {"49"},
      {R"(451-["bin",{"_placeholder":true,"num":0}])", R"(42["text before the attachment"])"},
      {R"(451-["bin",{"_placeholder":true,"num":3}])", "<bytes>"},
      {"<bytes>"},
  };
  for (const auto& sequence : sequences) {
    SCOPED_TRACE(sequence.front());
    engine::LogCapture logs;
    Harness h;
    h.connect();
    for (const std::string& wire : sequence) {
      if (wire == "<bytes>") {
        // The literal is free of zero bytes, which would end it early if it were read as a C
        // string.
        h.session.onLinkPacket(EnginePacket::bytes("\x01\x02"));
      } else {
        h.receive(wire);
      }
    }
    EXPECT_EQ(h.take(), Strings{"disconnect:parse error"});
    EXPECT_TRUE(logs.contains("malformed", engine::LogLevel::Error));
    // Bad data counts as a drop like any other: the session goes on to retry.
    EXPECT_EQ(h.session.phase(), Session::Phase::WaitingToRetry);
  }
}

TEST(Session, BinaryEventsArriveWithTheirBlocks) {
  Harness h;
  h.connect();
  // "451-" is an engine message (4) with a binary event (5) that has one block to follow. The
  // event is held back until that block has come.
  h.receive(R"(451-["bin",{"_placeholder":true,"num":0}])");
  EXPECT_TRUE(h.take().empty());
  h.session.onLinkPacket(EnginePacket::bytes("\x01\x02"));
  std::vector<std::string> events = h.take();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].rfind("event:bin", 0), 0u);
  // A binary value is dumped as an object with a "bytes" key, so finding the word shows that the
  // block took the placeholder's place.
  EXPECT_NE(events[0].find("bytes"), std::string::npos);
}

TEST(Session, ListenerMayDisconnectWhileAnEventIsDispatched) {
  Harness h;
  h.connect();
  // disconnect() is called from within the dispatch of the event. The session has to survive that
  // and end up idle.
  h.onEventDo = [&] { h.session.disconnect(); };
  h.receive(R"(42["x"])");
  EXPECT_EQ(h.take(), (Strings{"event:x[]", "disconnect:io client disconnect"}));
  EXPECT_EQ(h.session.phase(), Session::Phase::Idle);
}

}  // namespace
}  // namespace platform::socketio
