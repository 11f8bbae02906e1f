/*
 * Drives one connection through its states and hands the session a single stream of packets.
 * Normally it goes from Handshake to Open, and with an upgrade on through Probing and Pausing back
 * to Open on the new transport. active_ carries the session's traffic while probe_ tests the
 * WebSocket; callbacks from any other transport are ignored. Packets that cannot go out yet wait
 * in held_, which is flushed whenever the state returns to Open.
 */
#include "platform/socketio/EngineLink.h"

#include "engine/core/Log.h"
#include "platform/socketio/PollingTransport.h"

#include <algorithm>

namespace platform::socketio {

EngineLink::EngineLink(std::shared_ptr<TransportContext> context, http::Client& http, TransportMode mode,
                       Session& session)
    : context_(std::move(context)), http_(http), mode_(mode), session_(session) {}

// Transports still in closing_ are not aborted here; their listener was already cleared by
// retire().
EngineLink::~EngineLink() {
  if (active_) active_->abort();
  if (probe_) probe_->abort();
}

std::shared_ptr<Transport> EngineLink::makeTransport(bool websocket) {
  std::shared_ptr<Transport> transport =
      websocket ? makeWebSocketTransport(context_) : std::make_shared<PollingTransport>(context_, http_);
  transport->setListener(this);
  return transport;
}

void EngineLink::open() {
  close();
  state_ = State::Handshake;
  sid_.clear();
  active_ = makeTransport(mode_ == TransportMode::WebSocketOnly);
  active_->open("");
}

void EngineLink::send(std::vector<EnginePacket> packets) {
  // While Probing, packets still go out over polling. In Idle there is no active_, so they are
  // dropped.
  if (state_ == State::Pausing || state_ == State::Handshake) {
    for (EnginePacket& packet : packets) held_.push_back(std::move(packet));
    return;
  }
  if (active_) active_->send(std::move(packets));
}

void EngineLink::close() {
  if (probe_) retire(std::move(probe_), false);
  if (active_) {
    // What the session sent last (a DISCONNECT) still goes out first.
    if (!held_.empty()) active_->send(std::move(held_));
    retire(std::move(active_), true);
  }
  probe_.reset();
  active_.reset();
  held_.clear();
  state_ = State::Idle;
}

void EngineLink::retire(std::shared_ptr<Transport> transport, bool politely) {
  // Cleared before close() or abort(), so that nothing those calls trigger can reach this link or
  // its session.
  transport->setListener(nullptr);
  if (politely) {
    transport->close();
  } else {
    transport->abort();
  }
  // Finished transports are released on the next retirement, so closing() has to test finished()
  // itself rather than look for an empty list.
  std::erase_if(closing_, [](const std::shared_ptr<Transport>& t) { return t->finished(); });
  if (!transport->finished()) closing_.push_back(std::move(transport));
}

bool EngineLink::closing() const {
  return std::any_of(closing_.begin(), closing_.end(), [](const std::shared_ptr<Transport>& t) { return !t->finished(); });
}

std::string_view EngineLink::transportName() const { return active_ ? active_->name() : std::string_view(); }

void EngineLink::onTransportOpen(Transport& transport) {
  if (&transport == probe_.get()) probe_->send({EnginePacket::text(EnginePacketType::Ping, "probe")});
  // The active transport's handshake is its open packet, read below.
}

void EngineLink::onTransportPackets(Transport& transport, std::vector<EnginePacket>& packets) {
  if (&transport == probe_.get()) {
    onProbePackets(packets);
    return;
  }
  if (&transport != active_.get()) return;
  // The probe starts after the whole batch is handled, because a later packet in it may make the
  // session close the link.
  bool wantsProbe = false;
  for (EnginePacket& packet : packets) {
    if (state_ == State::Handshake) {
      std::string error;
      std::optional<OpenInfo> info = parseOpenPacket(packet, &error);
      if (!info) {
        engine::Log::error("Socket.IO: bad handshake from the server: {}", error);
        // The local pointer keeps the transport alive while its own callback is still running;
        // active_ is already empty when the session hears of the failure.
        std::shared_ptr<Transport> failed = std::move(active_);
        retire(failed, false);
        state_ = State::Idle;
        session_.onLinkClosed(reason::kParseError, error);
        return;
      }
      sid_ = info->sid;
      active_->setSession(sid_, info->maxPayload);
      // Set before onLinkOpen, so packets the session sends from that call go straight out instead
      // of into held_. If the session closes the link there, close() also empties held_, and the
      // flush below does not touch the null active_.
      state_ = State::Open;
      wantsProbe = active_->name() == "polling" && info->offersUpgrade("websocket") &&
                   mode_ == TransportMode::PollingThenWebSocket;
      session_.onLinkOpen(*info);
      if (!held_.empty()) active_->send(std::move(held_));
      held_.clear();
    } else {
      session_.onLinkPacket(std::move(packet));
    }
    // The session may have closed the connection meanwhile.
    if (&transport != active_.get()) return;
  }
  if (wantsProbe && state_ == State::Open) {
    state_ = State::Probing;
    probe_ = makeTransport(true);
    probe_->open(sid_);
  }
}

void EngineLink::onProbePackets(std::vector<EnginePacket>& packets) {
  // Once the pong has been accepted the state is Pausing, and further probe packets are ignored.
  if (state_ != State::Probing) return;
  const EnginePacket& first = packets.front();
  if (packets.size() != 1 || first.type != EnginePacketType::Pong || first.data != "probe") {
    dropProbe("unexpected answer to the probe");
    return;
  }
  // Set before pause(), since onTransportPaused() ignores a report that arrives in another state,
  // even one made from within the call.
  state_ = State::Pausing;
  active_->pause();
}

void EngineLink::onTransportPaused(Transport& transport) {
  if (&transport != active_.get() || state_ != State::Pausing || !probe_) return;
  // The upgrade packet must be the first thing after the probe on the new socket; held packets
  // follow once it has become active_.
  probe_->send({EnginePacket::text(EnginePacketType::Upgrade)});
  std::shared_ptr<Transport> polling = std::move(active_);
  active_ = std::move(probe_);
  retire(std::move(polling), false);
  state_ = State::Open;
  if (!held_.empty()) active_->send(std::move(held_));
  held_.clear();
  engine::Log::debug("Socket.IO: upgraded to websocket");
}

void EngineLink::dropProbe(std::string_view why) {
  engine::Log::info("Socket.IO: staying on polling, the WebSocket upgrade failed: {}", why);
  if (probe_) retire(std::move(probe_), false);
  probe_.reset();
  // Reached from Probing, where held_ is empty, or from Pausing, where polling has to resume
  // before the held packets can leave. In other states only the probe is discarded.
  if (state_ == State::Pausing || state_ == State::Probing) {
    state_ = State::Open;
    active_->resume();
    if (!held_.empty()) active_->send(std::move(held_));
    held_.clear();
  }
}

void EngineLink::onTransportClosed(Transport& transport, std::string_view why, std::string_view detail) {
  if (&transport == probe_.get()) {
    // Losing the probe is not reported to the session, whose polling connection carries on.
    dropProbe(detail);
    return;
  }
  if (&transport != active_.get()) return;
  // Keeps the transport alive through the callback. The link is fully reset before onLinkClosed,
  // so the session finds it Idle and could call open() from there. Held packets are discarded, not
  // carried over to the next connection.
  std::shared_ptr<Transport> keep = std::move(active_);
  if (probe_) retire(std::move(probe_), false);
  probe_.reset();
  held_.clear();
  state_ = State::Idle;
  session_.onLinkClosed(why, detail);
}

}  // namespace platform::socketio
