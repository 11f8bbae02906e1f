#include "platform/http/Exchange.h"

#include "engine/core/Log.h"
#include "platform/http/Connection.h"
#include "platform/http/ConnectionPool.h"

#include <boost/asio/post.hpp>
#include <fmt/format.h>

namespace platform::http {

namespace beast = boost::beast;

std::string_view toString(Method method) {
  switch (method) {
    case Method::Get: return "GET";
    case Method::Post: return "POST";
  }
  return "?";
}

namespace {

beast::http::verb toVerb(Method method) {
  switch (method) {
    case Method::Get: return beast::http::verb::get;
    case Method::Post: return beast::http::verb::post;
  }
  return beast::http::verb::get;
}

std::shared_ptr<const OutgoingMessage> buildMessage(const RequestSnapshot& snapshot) {
  auto message = std::make_shared<OutgoingMessage>(toVerb(snapshot.method), snapshot.uri.target, 11);
  if (!snapshot.headers.contains("Host")) message->set(beast::http::field::host, snapshot.uri.hostHeader());
  for (const auto& [name, value] : snapshot.headers.fields()) message->insert(name, value);
  message->body() = snapshot.body;
  // Content-Length from the body, whatever the method (a GET may carry one);
  // a caller's own Content-Length or Transfer-Encoding cannot contradict it.
  message->prepare_payload();
  return message;
}

bool isRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}  // namespace

Exchange::Exchange(boost::asio::io_context& context, std::shared_ptr<ConnectionPool> pool, RequestSnapshot snapshot,
                   Deliver deliver)
    : context_(context),
      pool_(std::move(pool)),
      request_(std::move(snapshot)),
      deliver_(std::move(deliver)),
      connectTimer_(context),
      processingTimer_(context) {}

Exchange::~Exchange() {
  markDone();
  dropConnection();
}

void Exchange::markDone() {
  done_ = true;
  if (counted_) pool_->exchangeEnded();
  counted_ = false;
}

void Exchange::start() {
  if (!pool_) {
    fail(State::Error, "the HTTP client has been destroyed");
    return;
  }
  pool_->exchangeStarted();
  counted_ = true;
  if (request_.processingTimeout.count() > 0) {
    processingTimer_.expires_after(request_.processingTimeout);
    processingTimer_.async_wait([self = shared_from_this()](const boost::system::error_code& error) {
      if (error || self->done_) return;
      self->fail(State::ProcessingTimedOut,
                 fmt::format("no complete reply within {} ms", self->request_.processingTimeout.count()));
    });
  }
  attempt();
}

void Exchange::attempt() {
  if (auto idle = pool_->takeIdle(request_.uri)) {
    send(std::move(idle), true);
  } else {
    connectNew();
  }
}

void Exchange::connectNew() {
  auto connection = pool_->open(request_.uri);
  connection_ = connection;
  if (request_.connectTimeout.count() > 0) {
    connectTimer_.expires_after(request_.connectTimeout);
    connectTimer_.async_wait([self = shared_from_this(), connection](const boost::system::error_code& error) {
      if (error || self->done_ || self->connection_ != connection) return;
      self->fail(State::ConnectionTimedOut, fmt::format("no connection to {} within {} ms", self->request_.uri.origin(),
                                                        self->request_.connectTimeout.count()));
    });
  }
  connection->connect([self = shared_from_this(), connection](const std::string& error) {
    if (self->done_ || self->connection_ != connection) return;
    self->connectTimer_.cancel();
    if (!error.empty()) {
      self->fail(State::Error, error);
      return;
    }
    self->send(connection, false);
  });
}

void Exchange::send(std::shared_ptr<Connection> connection, bool reused) {
  connection_ = connection;
  connection->exchange(buildMessage(request_), [self = shared_from_this(), connection, reused](ExchangeResult result) {
    if (self->done_ || self->connection_ != connection) return;
    self->onReply(connection, reused, std::move(result));
  });
}

void Exchange::onReply(const std::shared_ptr<Connection>& connection, bool reused, ExchangeResult result) {
  if (!result.ok()) {
    onTransportFailure(reused, result);
    return;
  }
  connection_.reset();
  if (result.keepAlive) {
    pool_->giveBack(connection, result.headers);
  } else {
    connection->close();
  }
  if (followRedirect(result)) return;
  Response response;
  response.state = State::Finished;
  response.statusCode = result.statusCode;
  response.statusMessage = std::move(result.statusMessage);
  response.headers = std::move(result.headers);
  response.body = std::move(result.body);
  finish(std::move(response));
}

bool Exchange::followRedirect(const ExchangeResult& result) {
  if (request_.maxRedirects <= 0 || !isRedirect(result.statusCode)) return false;
  auto location = result.headers.get("Location");
  if (!location) return false;
  if (redirects_ >= request_.maxRedirects) {
    fail(State::Error, fmt::format("more than {} redirects", request_.maxRedirects));
    return true;
  }
  std::string error;
  auto target = request_.uri.resolve(*location, &error);
  if (!target) {
    fail(State::Error, fmt::format("unusable redirect to '{}': {}", *location, error));
    return true;
  }
  ++redirects_;
  request_.uri = std::move(*target);
  // 303 always, and 301/302 after a POST as browsers do, continue with a
  // GET without a body; 307 and 308 repeat the request as it was.
  if (result.statusCode == 303 || ((result.statusCode == 301 || result.statusCode == 302) &&
                                   request_.method == Method::Post)) {
    request_.method = Method::Get;
    request_.body.clear();
  }
  attempt();
  return true;
}

void Exchange::onTransportFailure(bool reused, const ExchangeResult& result) {
  dropConnection();
  if (result.malformedReply) {
    fail(State::Error, result.errorText);
    return;
  }
  // A kept-alive connection the server closed just before our request: the
  // request never reached the server when nothing could be written, and a
  // GET may be repeated anyway. This does not count as a retry.
  const bool idempotent = request_.method == Method::Get;
  if (reused && !result.receivedAny && !staleRetried_ && (idempotent || result.bytesWritten == 0)) {
    staleRetried_ = true;
    connectNew();
    return;
  }
  if (idempotent && retries_ < request_.maxRetries) {
    ++retries_;
    engine::Log::debug("HTTP {} {}: {}; retry {} of {}", toString(request_.method), request_.uri.forLog(),
                       result.errorText, retries_, request_.maxRetries);
    attempt();
    return;
  }
  fail(State::Error, result.errorText);
}

void Exchange::fail(State state, std::string errorText) {
  if (done_) return;
  if (state == State::Aborted) {
    engine::Log::debug("HTTP {} {}: aborted", toString(request_.method), request_.uri.forLog());
  } else {
    engine::Log::warning("HTTP {} {}: {}: {}", toString(request_.method), request_.uri.forLog(), toString(state),
                         errorText);
  }
  finish(state, std::move(errorText));
}

void Exchange::reject(std::string errorText) {
  if (!done_) finish(State::Error, std::move(errorText));
}

void Exchange::cancel() {
  deliver_ = nullptr;
  markDone();
  connectTimer_.cancel();
  processingTimer_.cancel();
  dropConnection();
}

void Exchange::dropConnection() {
  if (connection_) {
    connection_->close();
    connection_.reset();
  }
}

void Exchange::finish(State state, std::string errorText) {
  Response response;
  response.state = state;
  response.errorText = std::move(errorText);
  finish(std::move(response));
}

void Exchange::finish(Response response) {
  markDone();
  connectTimer_.cancel();
  processingTimer_.cancel();
  dropConnection();
  boost::asio::post(context_, [self = shared_from_this(), response = std::move(response)]() mutable {
    if (auto deliver = std::move(self->deliver_)) deliver(std::move(response));
  });
}

}  // namespace platform::http
