/*
 * Sends one operation over the configured transports and reduces their outcomes to a single
 * decision. Send() counts in waiting_ the transports that took the request; heardSocket and
 * heardRest turn each outcome into a CallReply and pass it to heard(), which counts down, informs
 * the handlers and calls decide() at most once. When nothing is awaited any more, finish() drops
 * the handlers. Configure the call before Send(), since the settings are read there or later and a
 * second Send() does nothing.
 */
#include "network/Common/ServerCall.h"

#include "engine/async/TaskScheduler.h"
#include "engine/core/Log.h"
#include "network/Common/EnumExtensions.h"
#include "network/Common/GameLinks.h"
#include "network/Rest/API/RestRequester.h"
#include "network/Rest/API/RestResponse.h"
#include "network/Socket/IO/SocketEmitter.h"
#include "platform/socketio/Ack.h"

namespace Modules::Network::Common {

const std::optional<std::string>& CallReply::response() const {
  // A static empty value, so that the returned reference stays valid when there is no envelope.
  static const std::optional<std::string> none;
  return envelope ? envelope->Response : none;
}

std::shared_ptr<ServerCall> ServerCall::Create(Socket::IO::EventName event, Rest::API::EndPointName endpoint,
                                               Method method) {
  // The constructor is private, which std::make_shared could not reach.
  return std::shared_ptr<ServerCall>(new ServerCall(event, endpoint, method));
}

ServerCall::ServerCall(Socket::IO::EventName event, Rest::API::EndPointName endpoint, Method method)
    : event_(event), endpoint_(endpoint), method_(method) {}

ServerCall::~ServerCall() = default;

ServerCall& ServerCall::SetBody(std::string text) {
  body_ = std::move(text);
  return *this;
}

ServerCall& ServerCall::SetQueryParam(const QueryParameters& parameters) {
  // Adds to earlier parameters; a repeated key takes the newer value.
  for (const auto& [key, value] : parameters) query_[key] = value;
  return *this;
}

ServerCall& ServerCall::ResendFailures(int maxResends, double delaySeconds) {
  maxResends_ = maxResends;
  resendDelaySeconds_ = delaySeconds;
  return *this;
}

ServerCall& ServerCall::TimeoutSeconds(double socketSeconds) {
  socketTimeoutSeconds_ = socketSeconds;
  return *this;
}

ServerCall& ServerCall::SucceedsOn(SuccessRule rule) {
  succeeds_ = std::move(rule);
  return *this;
}

ServerCall& ServerCall::OnDecided(Handler handler) {
  onDecided_ = std::move(handler);
  return *this;
}

ServerCall& ServerCall::OnEachReply(Handler handler) {
  onEachReply_ = std::move(handler);
  return *this;
}

void ServerCall::Send() {
  if (sent_ || cancelled_) return;
  sent_ = true;
  const ConnectionType type = GameLinks::Get().connectionType();
  // A type that is neither Rest nor Socket passes both tests and is sent on both.
  if (type != ConnectionType::Rest) sendOnSocket();
  if (type != ConnectionType::Socket) sendOnRest();
  if (waiting_ == 0) endSoon();
}

void ServerCall::sendOnSocket() {
  Socket::IO::SocketEmitter emitter(event_);
  if (body_) emitter.SetBody(*body_);
  // The callback owns a reference to this call, which keeps it alive until the outcome is heard
  // even if the caller drops its own.
  const bool sent = emitter.EmitWithAck(
      [self = shared_from_this()](const platform::socketio::AckOutcome& outcome) { self->heardSocket(outcome); },
      socketTimeoutSeconds_);
  if (sent) ++waiting_;
}

void ServerCall::sendOnRest() {
  const auto requester = Rest::API::RestRequester::Create(endpoint_, method_);
  if (!requester->Request()) return;
  if (body_) requester->SetBody(*body_);
  requester->SetQueryParam(query_);
  if (maxResends_ > 0) requester->ResendFailures(maxResends_, resendDelaySeconds_);
  requester->OnOutcome(
      [self = shared_from_this()](const Rest::API::RestResponse* reply) { self->heardRest(reply); });
  rest_ = requester;
  // Counted before sending, because heard() ignores an outcome that arrives while waiting_ is
  // zero.
  ++waiting_;
  requester->Send();
}

void ServerCall::heardSocket(const platform::socketio::AckOutcome& outcome) {
  const std::string_view name = EnumExtensions::ToEnumString(event_).value_or("?");
  // The reply starts without an envelope; a missing, empty or malformed answer leaves it so and
  // counts as this transport giving up.
  CallReply reply{CallReply::Via::Socket, std::nullopt};
  if (!outcome.answered()) {
    engine::Log::warning("No socket reply to '{}': {}", name, outcome.error);
  } else if (!outcome.args.is_array() || outcome.args.empty()) {
    engine::Log::error("The socket reply to '{}' came without an argument", name);
  } else if (auto fields = ReadEnvelope(outcome.args[0]); !fields) {
    engine::Log::error("The socket reply to '{}' is not a reply envelope ({})", name, fields.error().describe());
  } else {
    reply.envelope = std::move(*fields);
  }
  heard(std::move(reply));
}

void ServerCall::heardRest(const Rest::API::RestResponse* reply) {
  CallReply heardReply{CallReply::Via::Rest, std::nullopt};
  // A null reply means REST gave up, and the envelope stays empty.
  if (reply) heardReply.envelope = EnvelopeFields{reply->StatusCode(), reply->EventName(), reply->Response()};
  heard(std::move(heardReply));
}

void ServerCall::heard(CallReply reply) {
  // Drops outcomes that arrive after Cancel(), such as a late acknowledgement.
  if (cancelled_ || waiting_ == 0) return;
  --waiting_;
  if (onEachReply_) {
    const Handler each = onEachReply_;  // it may cancel the call
    each(reply);
  }
  if (!cancelled_ && !ended_) {
    // An unanswered reply reads as status 0, so answered() is tested first to keep it from a
    // custom rule.
    const bool success = reply.answered() && (succeeds_ ? succeeds_(reply.statusCode())
                                                        : reply.statusCode() == kStatusSuccess);
    if (success) {
      decide(reply);
    } else {
      // A refusal is kept while another transport may still succeed. If the socket answers 400 and
      // REST then 200, the 200 is decided; if REST gives up instead, the stored 400 is.
      if (reply.answered()) lastRefusal_ = reply;
      if (waiting_ == 0) decide(lastRefusal_ ? *lastRefusal_ : reply);
    }
  }
  // After a success the other transport may still be awaited, so OnEachReply stays set until the
  // last outcome.
  if (waiting_ == 0) finish();
}

void ServerCall::decide(const CallReply& reply) {
  ended_ = true;
  // Moved out before the call, so a handler that cancels this call does not destroy the function
  // it is running in.
  const Handler decided = std::move(onDecided_);
  onDecided_ = {};
  if (decided) decided(reply);
}

void ServerCall::endSoon() {
  engine::TaskScheduler::current().after(0, false, [self = shared_from_this()] {
    // The call may have been cancelled between Send() and this task.
    if (self->cancelled_ || self->ended_) return;
    self->decide(CallReply{CallReply::Via::Socket, std::nullopt});
    self->finish();
  });
}

void ServerCall::Cancel() {
  if (cancelled_) return;
  cancelled_ = true;
  // Both flags are set before the requester is cancelled, so an outcome it reports from inside
  // Cancel() is ignored by heard().
  ended_ = true;
  if (auto requester = rest_.lock()) requester->Cancel();
  finish();
}

void ServerCall::finish() {
  onDecided_ = {};
  onEachReply_ = {};
  rest_.reset();
}

}  // namespace Modules::Network::Common
