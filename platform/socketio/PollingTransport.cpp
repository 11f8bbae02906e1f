/*
 * Drives two loops, one of polls and one of posts, each restarted by the completion of its own
 * request. The polling and posting flags keep each loop to one request at a time, while the state
 * decides whether another may start. Pausing lets both run out before the listener is told. Errors
 * end in one place, which shuts the transport down before reporting, and a transport closed or
 * aborted by its owner reports nothing more.
 */
#include "platform/socketio/PollingTransport.h"

#include "engine/core/Log.h"
#include "json/Text.h"
#include "platform/socketio/Session.h"

#include <fmt/format.h>

#include <algorithm>

namespace platform::socketio {

PollingTransport::PollingTransport(std::shared_ptr<TransportContext> context, http::Client& client)
    : context_(std::move(context)), client_(client) {}

void PollingTransport::open(std::string sid) {
  sid_ = std::move(sid);
  state_ = State::Open;
  poll();
}

// Both values are read when a request is prepared, so a request already under way is unaffected
// and the next one uses them.
void PollingTransport::setSession(std::string sid, std::size_t maxPayload) {
  sid_ = std::move(sid);
  maxPayload_ = maxPayload;
}

// GET and POST share the counter, so the first requests carry t=1, t=2 and so on. It is joined
// with '&', which needs a target that already has a query.
std::string PollingTransport::uri() {
  http::Uri uri = context_->server;
  // A changing parameter, so that no cache between us and the server
  // answers a poll (the handshake's URI is otherwise always the same).
  uri.target = fmt::format("{}&t={}", context_->target("polling", sid_), ++requestCount_);
  return uri.toString();
}

std::unique_ptr<http::Request> PollingTransport::makeRequest(http::Method method,
                                                            void (PollingTransport::*onDone)(http::Response&)) {
  // Requests do not keep the transport alive: one that is gone has nothing
  // left to do with the reply.
  std::weak_ptr<PollingTransport> weak = weak_from_this();
  // The transport owns its requests, so a strong pointer in the handler would form a cycle. The
  // lock keeps the transport alive until the member function returns.
  return std::make_unique<http::Request>(client_, method, "", [weak, onDone](http::Request&, http::Response& reply) {
    if (auto self = weak.lock()) (self.get()->*onDone)(reply);
  });
}

// Needed before every send, as the two request objects are reused and the URI changes each time.
void PollingTransport::prepare(http::Request& request) {
  request.setUri(uri());
  const http::Headers headers = context_->headers();
  for (const auto& [name, value] : headers.fields()) request.setHeader(name, value);
  // Liveness is the session's business (ping deadline): a long poll may
  // wait as long as the server's ping interval.
  request.setProcessingTimeout(std::chrono::milliseconds(0));
  request.setConnectTimeout(context_->connectTimeout);
  // A post sent twice could hand the server the same packets twice, so a failure goes to failed()
  // instead.
  request.setMaxRetries(0);
}

// Asking again while a poll is out, or in any state but Open, does nothing, so callers need not
// check. This is also how pausing stops the loop.
void PollingTransport::poll() {
  if (polling_ || state_ != State::Open) return;
  if (!get_) get_ = makeRequest(http::Method::Get, &PollingTransport::onPolled);
  polling_ = true;
  prepare(*get_);
  get_->send();
}

void PollingTransport::onPolled(http::Response& response) {
  polling_ = false;
  // A reply that arrives while Pausing is still processed, because its packets would otherwise be
  // lost.
  if (state_ == State::Closed || state_ == State::Closing) return;
  if (failed("poll", response)) return;
  if (response.body.size() > context_->maxIncomingBytes) {
    engine::Log::error("Socket.IO: a {}-byte poll reply exceeds the limit of {} bytes", response.body.size(),
                       context_->maxIncomingBytes);
    fail(reason::kTransportError, "poll reply too large");
    return;
  }
  std::string error;
  std::optional<std::vector<EnginePacket>> packets = decodePayload(response.body, &error);
  if (!packets) {
    engine::Log::error("Socket.IO: malformed polling payload: {}", error);
    fail(reason::kParseError, error);
    return;
  }
  // What came before a close packet is delivered first; nothing after it.
  auto close = std::find_if(packets->begin(), packets->end(),
                            [](const EnginePacket& packet) { return packet.type == EnginePacketType::Close; });
  const bool closed = close != packets->end();
  // Without a close packet the iterator is already the end, and nothing is erased.
  packets->erase(close, packets->end());
  // Keeps this transport alive should the listener drop it.
  auto self = shared_from_this();
  // Comes before the next poll so that a session id the listener sets is used in that poll's URI.
  if (listener_ && !packets->empty()) listener_->onTransportPackets(*this, *packets);
  if (closed) {
    // Unless the listener let go of the transport meanwhile.
    if (listener_) fail(reason::kTransportClose, "closed by the server");
    return;
  }
  // The listener may have paused, closed or aborted the transport, so the state is read again
  // here.
  if (state_ == State::Open) poll();
  checkPaused();
}

void PollingTransport::send(std::vector<EnginePacket> packets) {
  for (EnginePacket& packet : packets) queue_.push_back(std::move(packet));
  flush();
}

// Posts while Open, Pausing or Closing; in Idle and Paused the packets stay queued. What does not
// fit into one payload is sent when onPosted() calls back here.
void PollingTransport::flush() {
  if (posting_ || queue_.empty() || state_ == State::Closed || state_ == State::Idle) return;
  if (state_ == State::Paused) return;
  if (!post_) post_ = makeRequest(http::Method::Post, &PollingTransport::onPosted);
  posting_ = true;
  prepare(*post_);
  post_->setHeader("Content-Type", "text/plain;charset=UTF-8");
  post_->setBody(takePayload(queue_, maxPayload_));
  post_->send();
}

void PollingTransport::onPosted(http::Response& response) {
  posting_ = false;
  if (state_ == State::Closed) return;
  if (failed("post", response)) return;
  // The close packet is the last in the queue, so once the queue is empty it has been posted and
  // finished() may turn true.
  if (state_ == State::Closing && queue_.empty()) {
    state_ = State::Closed;
    return;
  }
  // Has to precede checkPaused(): a new post sets the posting flag, which holds the pause back
  // until the queue is empty.
  flush();
  checkPaused();
}

void PollingTransport::pause() {
  if (state_ != State::Open) return;
  state_ = State::Pausing;
  checkPaused();
}

void PollingTransport::checkPaused() {
  if (state_ != State::Pausing || polling_ || posting_) return;
  state_ = State::Paused;
  auto self = shared_from_this();
  if (listener_) listener_->onTransportPaused(*this);
}

// Also takes back a pause still in progress. A poll may then be out already, in which case poll()
// does nothing and the loop goes on from its reply.
void PollingTransport::resume() {
  if (state_ != State::Paused && state_ != State::Pausing) return;
  state_ = State::Open;
  poll();
  flush();
}

void PollingTransport::close() {
  listener_ = nullptr;
  if (state_ == State::Closed || state_ == State::Closing) return;
  // Without a session id there is no session on the server to end.
  if (state_ == State::Idle || sid_.empty()) {
    abort();
    return;
  }
  // The server ends the session on the close packet; the pending poll is
  // not needed any more.
  state_ = State::Closing;
  if (get_) get_->abort();
  // Goes behind the packets already queued, so they are sent first. If a post is under way, its
  // completion sends the rest.
  queue_.push_back(EnginePacket::text(EnginePacketType::Close));
  flush();
}

void PollingTransport::abort() {
  listener_ = nullptr;
  state_ = State::Closed;
  queue_.clear();
  get_.reset();
  post_.reset();
}

// When this returns true the transport has already been shut down, so callers must return at once.
bool PollingTransport::failed(std::string_view request, const http::Response& response) {
  if (response.state == http::State::Finished && response.statusCode == 200) return false;
  fail(reason::kTransportError,
       response.state == http::State::Finished
           ? fmt::format("{} answered HTTP {} {}", request, response.statusCode, ::json::utf8Prefix(response.body, 200))
           : fmt::format("{} failed: {}", request, response.errorText));
  return true;
}

void PollingTransport::fail(std::string_view why, std::string detail) {
  // Saved before abort() clears it. Aborting first means the listener meets a finished transport
  // and cannot be told twice.
  Listener* listener = listener_;
  abort();
  if (listener) listener->onTransportClosed(*this, why, detail);
}

}  // namespace platform::socketio
