/*
 * Turns the settings of a request into a snapshot, hands that to a fresh Exchange and takes the
 * result back through deliver. state_ and exchange_ move together: send sets both, and deliver
 * drops the exchange and stores the final state before the callback runs. A refused request also
 * goes through an exchange, so its error arrives by way of deliver like any other result.
 */
#include "platform/http/Request.h"

#include "engine/core/Log.h"
#include "platform/http/Client.h"

namespace platform::http {

Request::Request(Client& client, Method method, std::string_view uri, Callback onFinished)
    : context_(client.loop().context()),
      pool_(client.pool()),
      method_(method),
      uri_(uri),
      callback_(std::move(onFinished)) {}

Request::~Request() {
  // The exchange's deliver function holds a bare this, so it must be stopped before the members go
  // away.
  if (exchange_) exchange_->cancel();
}

std::optional<RequestSnapshot> Request::snapshot(std::string& error) const {
  auto uri = Uri::parse(uri_, &error);
  if (!uri) return std::nullopt;
  if (auto invalid = headers_.invalidHeader()) {
    error = *invalid;
    return std::nullopt;
  }
  RequestSnapshot snapshot;
  snapshot.method = method_;
  snapshot.uri = std::move(*uri);
  snapshot.headers = headers_;
  snapshot.body = body_;
  snapshot.maxRetries = maxRetries_;
  snapshot.maxRedirects = maxRedirects_;
  snapshot.connectTimeout = connectTimeout_;
  snapshot.processingTimeout = processingTimeout_;
  return snapshot;
}

void Request::send() {
  if (state_ == State::Processing) {
    // Without the query, which may carry credentials.
    engine::Log::warning("HTTP {} {}: already in flight; send ignored", toString(method_),
                         std::string_view(uri_).substr(0, uri_.find('?')));
    return;
  }
  state_ = State::Processing;
  std::string error;
  auto sent = snapshot(error);
  auto deliverHere = [this](Response response) { deliver(std::move(response)); };
  if (!sent) {
    engine::Log::error("HTTP {} refused: {}", toString(method_), error);
    exchange_ = std::make_shared<Exchange>(context_, nullptr, RequestSnapshot{}, std::move(deliverHere));
    exchange_->reject("invalid request: " + error);
    return;
  }
  exchange_ = std::make_shared<Exchange>(context_, pool_.lock(), std::move(*sent), std::move(deliverHere));
  exchange_->start();
}

void Request::abort() {
  // Without an exchange, before the first send or after delivery, this does nothing.
  if (exchange_) exchange_->fail(State::Aborted, "aborted");
}

void Request::deliver(Response response) {
  // Dropped before the callback runs, so that an abort there finds nothing to end and a send can
  // start anew.
  exchange_.reset();
  state_ = response.state;
  response_ = std::move(response);
  // A copy, so that a callback that replaces or destroys the request does
  // not destroy the function while it runs.
  if (auto callback = callback_) callback(*this, response_);
}

}  // namespace platform::http
