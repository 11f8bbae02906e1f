/*
 * Runs the Socket.IO protocol for the default namespace as a state machine: Opening while the link
 * connects, Joining while the server answers CONNECT, then Connected. A lost connection goes
 * through drop(), which reports it and may lead to WaitingToRetry and a new attempt. Messages
 * emitted meanwhile are buffered and sent in order once connected, and acknowledgements are
 * tracked by id until they are settled. The class has no timer: it compares its deadlines with the
 * clock in onWake() and asks the link for the next wake after changing them.
 */
#include "platform/socketio/Session.h"

#include "engine/core/Log.h"
#include "json/Text.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <fmt/format.h>

namespace platform::socketio {

using json::Tree;

namespace {

// A short, printable piece of a bad packet for the log.
std::string excerpt(std::string_view text) {
  constexpr std::size_t kMax = 60;
  std::string out(::json::utf8Prefix(text, kMax));
  for (char& c : out) {
    // Without the cast, bytes of 0x80 and above would be negative where char is signed, and all
    // non-ASCII text would turn into question marks.
    if (static_cast<unsigned char>(c) < 0x20) c = '?';
  }
  if (text.size() > kMax) out += "...";
  return out;
}

}  // namespace

Session::Session(SessionLink& link, SessionListener& listener, SessionSettings settings, Clock clock,
                 Backoff::Random random)
    : link_(link),
      listener_(listener),
      settings_(settings),
      clock_(std::move(clock)),
      backoff_(settings.reconnectionDelaySeconds, settings.reconnectionDelayMaxSeconds, settings.randomizationFactor,
               std::move(random)) {}

// Does nothing unless Idle, so a wait for a retry is not cut short. Clearing gaveUp_ lets emits be
// buffered again.
void Session::open() {
  if (phase_ != Phase::Idle) return;
  stopped_ = false;
  gaveUp_ = false;
  reconnecting_ = false;
  startAttempt();
}

void Session::startAttempt() {
  // Set before openLink(), since onLinkOpen() and onLinkClosed() ignore reports that come in the
  // Idle phase.
  phase_ = Phase::Opening;
  // One limit for the whole attempt: it keeps running through Joining and is lifted only by the
  // server's CONNECT answer.
  connectDeadline_ = clock_() + settings_.connectTimeoutSeconds;
  pingDeadline_.reset();
  retryAt_.reset();
  // Drops a binary packet left half received by the previous connection, whose missing blocks will
  // never come.
  assembler_.reset();
  link_.openLink();
  rearm();
}

void Session::disconnect() {
  const bool wasConnected = connected();
  // Set even when already Idle: drop() is in that phase while it calls the listener, and a
  // disconnect() made from there must still prevent the retry.
  stopped_ = true;
  reconnecting_ = false;
  backoff_.reset();
  if (phase_ == Phase::Idle) return;
  // Must come before closeLink(), while the link still accepts packets.
  if (wasConnected) send(SocketPacket{.type = SocketPacketType::Disconnect});
  if (phase_ != Phase::WaitingToRetry) link_.closeLink();
  phase_ = Phase::Idle;
  connectDeadline_.reset();
  pingDeadline_.reset();
  retryAt_.reset();
  rearm();
  if (wasConnected) {
    engine::Log::info("Socket.IO: disconnected ({})", reason::kClientDisconnect);
    listener_.onDisconnect(reason::kClientDisconnect);
  }
  // Messages still in the buffer are not failed; they wait for the next open().
  failSentAcks();
}

// Turning it off leaves an attempt already under way running, and scheduleReconnect() stops if
// that fails. Turning it on does not start an attempt by itself.
void Session::setReconnection(bool enabled) {
  settings_.reconnection = enabled;
  if (!enabled && phase_ == Phase::WaitingToRetry) {
    phase_ = Phase::Idle;
    retryAt_.reset();
    reconnecting_ = false;
    backoff_.reset();
    rearm();
  }
}

void Session::emit(std::string_view name, Tree args, AckHandler onAck, std::optional<double> timeoutSeconds) {
  if (!args.is_array()) {
    engine::Log::error("Socket.IO: the arguments of '{}' are not a list; not sent", name);
    if (onAck) {
      listener_.onAckOutcome(std::move(onAck),
                             AckOutcome::failure(AckOutcome::Status::NotSent, "the arguments are not a list"));
    }
    return;
  }
  SocketPacket packet{.type = SocketPacketType::Event};
  // The name goes in front of the arguments (Socket leaves room for it).
  auto& items = args.get_ref<Tree::array_t&>();
  // With the name "move", the arguments ["a",1] become ["move","a",1]; onEvent() does the reverse
  // for incoming events.
  items.emplace(items.begin(), std::string(name));
  packet.data = std::move(args);
  if (onAck) {
    packet.id = nextAckId_++;
    // Ids only grow, so the new entry goes at the end.
    PendingAck& pending = acks_.emplace_hint(acks_.end(), *packet.id, PendingAck{std::move(onAck), false, std::nullopt})->second;
    if (timeoutSeconds) {
      // A negative time-out counts as zero, so it is due at the next wake.
      pending.deadline = clock_() + std::max(0.0, *timeoutSeconds);
      // If a wake for an acknowledgement is due at 12, a new deadline of 15 needs no call:
      // onWake() asks again after 12.
      const bool soonest = ackDeadlines_.empty() || *pending.deadline < ackDeadlines_.begin()->first;
      ackDeadlines_.emplace(*pending.deadline, *packet.id);
      if (soonest) rearm();
    }
  }
  // The acknowledgement is registered before this point, so that a refused message can be settled
  // through its id.
  if (!connected()) {
    buffer(std::move(packet));
    return;
  }
  // Marked before sending, because send() settles and erases the entry when the packet is too
  // large, and at() would then throw.
  if (packet.id) acks_.at(*packet.id).sent = true;
  send(packet);
}

void Session::buffer(SocketPacket packet) {
  if (gaveUp_) {
    // The give-up itself was logged.
    engine::Log::debug("Socket.IO: '{}' not sent: reconnection has given up",
                       packet.data->at(0).get_ref<const std::string&>());
    refuse(packet, "not connected, and reconnection has given up");
    return;
  }
  // The text it will be sent as, near enough: the packet's arguments.
  const std::size_t bytes = packet.data->dump().size();
  // Both bounds must hold: with a limit of 100 messages the 101st is refused, however small. The
  // size is counted once and stored with the message, so the same number is subtracted when it
  // leaves.
  if (!refusing_ && sendBuffer_.size() < settings_.maxBufferedMessages &&
      bufferedBytes_ + bytes <= settings_.maxBufferedBytes) {
    bufferedBytes_ += bytes;
    sendBuffer_.push_back({std::move(packet), bytes});
    return;
  }
  if (!refusing_) {
    engine::Log::warning("Socket.IO: the send buffer is full ({} messages, {} bytes) while not connected; further "
                         "emits are refused until the connection is back",
                         sendBuffer_.size(), bufferedBytes_);
  }
  // Stays set until the connection is back or the buffer is dropped, so a later message that would
  // fit cannot be sent in place of a refused one. It also limits the warning above to once.
  refusing_ = true;
  refuse(packet, "not connected, and the send buffer is full");
}

// A message without an id has no handler waiting, so there is nobody to tell.
void Session::refuse(const SocketPacket& packet, std::string why) {
  if (packet.id) settle(*packet.id, AckOutcome::failure(AckOutcome::Status::NotSent, std::move(why)));
}

void Session::dropBuffered() {
  // The buffer is emptied before any handler is told, so the loop below runs over a list that no
  // callback can change.
  std::deque<Buffered> dropped = std::exchange(sendBuffer_, {});
  bufferedBytes_ = 0;
  refusing_ = false;
  if (!dropped.empty()) engine::Log::warning("Socket.IO: {} waiting messages dropped: reconnection gave up", dropped.size());
  for (const Buffered& waiting : dropped) refuse(waiting.packet, "not connected, and reconnection has given up");
}

void Session::ack(std::int64_t id, Tree args) {
  if (!connected()) {
    engine::Log::debug("Socket.IO: acknowledgement {} dropped, not connected", id);
    return;
  }
  send(SocketPacket{.type = SocketPacketType::Ack, .id = id, .data = std::move(args)});
}

void Session::onLinkOpen(const OpenInfo& info) {
  if (phase_ != Phase::Opening) return;
  // Has to be stored before the CONNECT is sent, as send() checks the packet against the server's
  // payload limit.
  info_ = info;
  phase_ = Phase::Joining;
  // The server does the pinging. With an interval of 25 s and a time-out of 20 s, the connection
  // is given up 45 s after the last ping.
  pingDeadline_ = clock_() + info_.pingIntervalSeconds + info_.pingTimeoutSeconds;
  send(SocketPacket{.type = SocketPacketType::Connect});
  rearm();
}

void Session::onLinkPacket(EnginePacket packet) {
  if (phase_ != Phase::Joining && phase_ != Phase::Connected) return;
  switch (packet.type) {
    case EnginePacketType::Ping:
      // Only a ping moves this deadline; other packets do not count as a sign of life.
      pingDeadline_ = clock_() + info_.pingIntervalSeconds + info_.pingTimeoutSeconds;
      sendEngine(EnginePacketType::Pong);
      rearm();
      return;
    case EnginePacketType::Close:
      drop(reason::kTransportClose, "the server closed the connection", true);
      return;
    case EnginePacketType::Message:
      break;
    default:
      return;  // pong, noop, upgrade: nothing for the session
  }

  if (packet.binary) {
    if (!assembler_.active()) {
      protocolError("a binary message that no binary packet announced");
      return;
    }
    // False means that more blocks are to come. For a packet with two attachments the first
    // returns here and the second completes it.
    if (!assembler_.add(std::move(packet.data))) return;
    auto [header, blocks] = assembler_.take();
    std::string error;
    std::optional<SocketPacket> full = reconstructBinaryPacket(std::move(header), blocks, &error);
    if (!full) {
      protocolError(error);
      return;
    }
    onSocketPacket(std::move(*full));
    return;
  }
  // Attachments must follow their header directly, so text in between means the stream can no
  // longer be matched up.
  if (assembler_.active()) {
    protocolError("a text packet while binary attachments were expected");
    return;
  }
  std::string error;
  std::optional<SocketPacket> decoded = decodeSocketPacket(packet.data, &error);
  if (!decoded) {
    protocolError(error + " in \"" + excerpt(packet.data) + "\"");
    return;
  }
  if (decoded->type == SocketPacketType::BinaryEvent || decoded->type == SocketPacketType::BinaryAck) {
    // A binary packet may announce no attachments; it is then rebuilt at once, as no block would
    // arrive to complete it.
    if (decoded->attachments > 0) {
      assembler_.start(std::move(*decoded));
      return;
    }
    decoded = reconstructBinaryPacket(std::move(*decoded), {}, &error);
    if (!decoded) {
      protocolError(error);
      return;
    }
  }
  onSocketPacket(std::move(*decoded));
}

void Session::onSocketPacket(SocketPacket packet) {
  if (packet.nsp != "/") {
    engine::Log::debug("Socket.IO: packet for namespace '{}' ignored", packet.nsp);
    return;
  }
  switch (packet.type) {
    case SocketPacketType::Connect:
      if (phase_ == Phase::Joining) onConnected(packet);
      return;
    case SocketPacketType::ConnectError: {
      if (phase_ != Phase::Joining) return;
      const Tree& data = *packet.data;
      std::string message = data.is_string() ? data.get<std::string>() : data.value("message", std::string("refused"));
      engine::Log::warning("Socket.IO: the server refused the connection: {}", message);
      // A refusal is not retried: passing false sets stopped_, and only open() starts another
      // attempt.
      drop("connect error", message, false);
      return;
    }
    case SocketPacketType::Disconnect:
      drop(reason::kServerDisconnect, reason::kServerDisconnect, false);
      return;
    case SocketPacketType::Event:
      if (phase_ == Phase::Connected) onEvent(packet);
      return;
    case SocketPacketType::Ack:
      if (phase_ == Phase::Connected) onAck(packet);
      return;
    case SocketPacketType::BinaryEvent:
    case SocketPacketType::BinaryAck:
      return;  // reconstructed before they get here
  }
}

void Session::onConnected(const SocketPacket& packet) {
  // The empty iterator only stands in when there is no data; the test below checks for data first
  // and never compares it.
  const auto sid = packet.data ? packet.data->find("sid") : Tree::const_iterator();
  if (!packet.data || sid == packet.data->end() || !sid->is_string()) {
    protocolError("the namespace's CONNECT answer has no session id");
    return;
  }
  phase_ = Phase::Connected;
  connectDeadline_.reset();
  // Read before the reset, which starts the count again, so that onReconnect() can report how many
  // attempts it took.
  const int attempts = backoff_.attempts();
  const bool wasReconnecting = reconnecting_;
  reconnecting_ = false;
  backoff_.reset();
  engine::Log::info("Socket.IO: connected (session {})", sid->get_ref<const std::string&>());
  refusing_ = false;
  // The buffer goes out before the listener hears of the connection, so waiting messages precede
  // whatever is emitted in response.
  while (!sendBuffer_.empty()) {
    // Taken out of the buffer before sending, because an oversized packet makes send() call the
    // listener.
    SocketPacket buffered = std::move(sendBuffer_.front().packet);
    bufferedBytes_ -= sendBuffer_.front().bytes;
    sendBuffer_.pop_front();
    if (buffered.id) {
      if (auto pending = acks_.find(*buffered.id); pending != acks_.end()) pending->second.sent = true;
    }
    send(buffered);
  }
  rearm();
  if (wasReconnecting) listener_.onReconnect(attempts);
  // The listener may have disconnected during onReconnect(), and then there is no connection to
  // announce.
  if (connected()) listener_.onConnect();
}

// Takes the name off the front of the list: ["move","a",1] is reported as "move" with ["a",1]. The
// id is present when the server wants an acknowledgement.
void Session::onEvent(SocketPacket& packet) {
  auto& items = packet.data->get_ref<Tree::array_t&>();
  std::string name = std::move(items.front().get_ref<std::string&>());
  items.erase(items.begin());
  listener_.onEvent(std::move(name), std::move(*packet.data), packet.id);
}

void Session::onAck(SocketPacket& packet) {
  const std::int64_t id = *packet.id;
  if (!acks_.contains(id)) {
    // An answer after its time-out, a repeated answer or a made-up id.
    engine::Log::warning("Socket.IO: acknowledgement {} answers no message awaiting one (late or repeated); ignored",
                         id);
    return;
  }
  settle(id, AckOutcome::answer(std::move(*packet.data)));
}

// Ends the wait for one acknowledgement. The entry is removed before the listener is called, so
// each message gets a single outcome even if the call leads back here; an unknown id is ignored.
void Session::settle(std::int64_t id, AckOutcome outcome) {
  auto pending = acks_.find(id);
  if (pending == acks_.end()) return;
  AckHandler handler = std::move(pending->second.handler);
  // expireAcks() repeats until no due deadline is left and relies on this erase to make progress.
  if (pending->second.deadline) ackDeadlines_.erase({*pending->second.deadline, id});
  acks_.erase(pending);
  listener_.onAckOutcome(std::move(handler), std::move(outcome));
}

void Session::failSentAcks() {
  // Their answers could only come on the connection that just ended.
  std::vector<std::int64_t> sent;
  // The ids are gathered first because settle() erases from the map being walked. Unsent messages
  // keep their entries, as they can still go out on the next connection.
  for (const auto& [id, pending] : acks_) {
    if (pending.sent) sent.push_back(id);
  }
  for (std::int64_t id : sent) {
    settle(id, AckOutcome::failure(AckOutcome::Status::Disconnected, std::string(ackError::kDisconnected)));
  }
}

void Session::expireAcks(double now) {
  // A deadline equal to the current time counts as passed: at 12, those of 10 and 12 expire and
  // that of 15 stays.
  while (!ackDeadlines_.empty() && ackDeadlines_.begin()->first <= now) {
    const std::int64_t id = ackDeadlines_.begin()->second;
    // Not sent yet: it is not sent at all.
    std::erase_if(sendBuffer_, [this, id](const Buffered& waiting) {
      // Messages without an id never match. Subtracting the size gives the room back to the
      // buffer's byte limit.
      if (waiting.packet.id != id) return false;
      bufferedBytes_ -= waiting.bytes;
      return true;
    });
    engine::Log::warning("Socket.IO: no acknowledgement {} within its time-out", id);
    settle(id, AckOutcome::failure(AckOutcome::Status::TimedOut, std::string(ackError::kTimedOut)));
  }
}

// Ignored once the session is Idle or waiting to retry, since drop() or disconnect() has then
// dealt with the connection. The detail reaches the listener only when an attempt fails; for an
// established connection it gets the bare reason.
void Session::onLinkClosed(std::string_view why, std::string_view detail) {
  if (phase_ != Phase::Opening && phase_ != Phase::Joining && phase_ != Phase::Connected) return;
  std::string text(why);
  if (!detail.empty()) text += ": " + std::string(detail);
  drop(why, text, true);
}

void Session::onWake() {
  const double now = clock_();
  // Done first, so that a message whose time-out has passed is removed before a new attempt could
  // send it.
  expireAcks(now);
  if (phase_ == Phase::WaitingToRetry && retryAt_ && now >= *retryAt_) {
    retryAt_.reset();
    reconnecting_ = true;
    listener_.onReconnectAttempt(backoff_.attempts());
    // Checked again because the listener may have disconnected or turned reconnection off during
    // the report.
    if (phase_ == Phase::WaitingToRetry && !stopped_) startAttempt();
    return;
  }
  if ((phase_ == Phase::Opening || phase_ == Phase::Joining) && connectDeadline_ && now >= *connectDeadline_) {
    drop("timeout", "timeout", true);
    return;
  }
  if ((phase_ == Phase::Joining || phase_ == Phase::Connected) && pingDeadline_ && now >= *pingDeadline_) {
    drop(reason::kPingTimeout, reason::kPingTimeout, true);
    return;
  }
  // Reached when nothing was due or only acknowledgements expired, so the next wake has to be
  // requested here; the branches above do it through the methods they call.
  rearm();
}

// The phases must match those tested in onWake(): a deadline offered here but not handled there
// would keep waking the session. While Joining with deadlines of 20 for the connection, 45 for the
// ping and 12 for an acknowledgement, the result is 12; empty means nothing is pending.
std::optional<double> Session::nextDeadline() const {
  std::optional<double> next;
  auto consider = [&](const std::optional<double>& time) {
    if (time && (!next || *time < *next)) next = time;
  };
  if (phase_ == Phase::Opening || phase_ == Phase::Joining) consider(connectDeadline_);
  if (phase_ == Phase::Joining || phase_ == Phase::Connected) consider(pingDeadline_);
  if (phase_ == Phase::WaitingToRetry) consider(retryAt_);
  if (!ackDeadlines_.empty()) consider(ackDeadlines_.begin()->first);
  return next;
}

void Session::drop(std::string_view why, std::string_view errorText, bool allowReconnect) {
  // Kept because the phase is cleared before the listener is called, and it decides between a
  // disconnection and a failed attempt.
  const Phase was = phase_;
  link_.closeLink();
  phase_ = Phase::Idle;
  connectDeadline_.reset();
  pingDeadline_.reset();
  retryAt_.reset();
  assembler_.reset();
  // Set before the listener is called, so that an open() made from there can clear it again.
  if (!allowReconnect) stopped_ = true;
  rearm();
  if (was == Phase::Connected) {
    engine::Log::warning("Socket.IO: disconnected ({})", why);
    listener_.onDisconnect(why);
  } else {
    engine::Log::warning("Socket.IO: connection attempt failed: {}", errorText);
    listener_.onError(errorText);
  }
  failSentAcks();
  // The listener may have opened or disconnected meanwhile.
  if (phase_ == Phase::Idle && !stopped_) scheduleReconnect();
}

void Session::scheduleReconnect() {
  // This does not count as giving up, so waiting messages stay buffered for a later open().
  if (!settings_.reconnection) {
    reconnecting_ = false;
    return;
  }
  // With a limit of 3, the failure of the third attempt ends the series; with 0, the first lost
  // connection does.
  if (backoff_.attempts() >= settings_.reconnectionAttempts) {
    engine::Log::warning("Socket.IO: giving up after {} reconnection attempts", backoff_.attempts());
    backoff_.reset();
    reconnecting_ = false;
    // Must be set before dropBuffered(): its callbacks may emit again, and such messages are then
    // refused instead of filling the new buffer.
    gaveUp_ = true;
    dropBuffered();
    listener_.onReconnectFailed();
    return;
  }
  const double wait = backoff_.next();
  phase_ = Phase::WaitingToRetry;
  retryAt_ = clock_() + wait;
  engine::Log::info("Socket.IO: reconnection attempt {} in {:.0f} ms", backoff_.attempts(), wait * 1000);
  rearm();
}

// Returns false if the packet was too large, in which case none of its parts are sent and a
// waiting acknowledgement is settled.
bool Session::send(const SocketPacket& packet) {
  EncodedSocketPacket encoded = encodeSocketPacket(packet);
  // The server refuses (and closes the connection on) anything over its
  // limit, so such a packet is not sent at all.
  std::size_t largest = encoded.text.size() + 1;
  // The extra byte above is the packet type in front of the text. Attachments are measured one by
  // one because each is a packet of its own: a 100-byte text with a 3000-byte block gives 3000,
  // not 3101.
  for (const std::string& block : encoded.attachments) largest = std::max(largest, block.size());
  if (largest > info_.maxPayload) {
    engine::Log::error("Socket.IO: a {}-byte packet exceeds the server's limit of {} bytes; not sent", largest,
                       info_.maxPayload);
    // The id of an outgoing acknowledgement was chosen by the server; settling it here could end
    // the wait of an unrelated message of ours with the same number.
    if (packet.id && packet.type != SocketPacketType::Ack) {
      settle(*packet.id, AckOutcome::failure(AckOutcome::Status::NotSent,
                                             fmt::format("a {}-byte message exceeds the server's limit of {} bytes",
                                                         largest, info_.maxPayload)));
    }
    return false;
  }
  std::vector<EnginePacket> out;
  out.reserve(1 + encoded.attachments.size());
  out.push_back(EnginePacket::text(EnginePacketType::Message, std::move(encoded.text)));
  // The blocks follow their text in order, as the receiver assigns them by position.
  for (std::string& block : encoded.attachments) out.push_back(EnginePacket::bytes(std::move(block)));
  link_.sendPackets(std::move(out));
  return true;
}

void Session::sendEngine(EnginePacketType type) { link_.sendPackets({EnginePacket::text(type)}); }

// Ends the connection but allows a retry. Callers must return afterwards, as the phase and the
// assembler have been reset.
void Session::protocolError(std::string_view what) {
  engine::Log::error("Socket.IO: malformed data from the server ({}); resetting the connection", what);
  drop(reason::kParseError, what, true);
}

// Has to follow each change that can bring the next deadline closer. One that is removed or moved
// back costs at most a wake that finds nothing due.
void Session::rearm() { link_.scheduleWake(nextDeadline()); }

}  // namespace platform::socketio
