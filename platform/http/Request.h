#pragma once
// An HTTP request made through a Client. It is built once, sent, and may be
// sent again after it completed (same URI, headers, body and callback). Each
// send ends exactly once with the completion callback, called from
// EventLoop::poll() on the main thread, never from inside send() or abort().
//
// Destroying a request that is in flight cancels it; its callback is then
// not called. URIs and header fields are checked when the request is sent: a
// CR or LF (or anything else that cannot be written safely) ends the send
// with State::Error, and nothing goes on the wire.

#include "platform/http/Exchange.h"
#include "platform/http/Headers.h"
#include "platform/http/Response.h"
#include "platform/http/Uri.h"

#include <boost/asio/io_context.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform::http {

class Client;
class ConnectionPool;

class Request {
 public:
  using Callback = std::function<void(Request&, Response&)>;

  Request(Client& client, Method method, std::string_view uri, Callback onFinished = {});
  Request(const Request&) = delete;
  Request& operator=(const Request&) = delete;
  ~Request();

  void setUri(std::string_view uri) { uri_ = std::string(uri); }
  const std::string& uri() const { return uri_; }
  void setMethod(Method method) { method_ = method; }
  Method method() const { return method_; }

  // Replaces every field of that name.
  void setHeader(std::string_view name, std::string_view value) { headers_.set(name, value); }
  // Adds a field, keeping earlier ones of the same name.
  void addHeader(std::string_view name, std::string_view value) { headers_.add(name, value); }
  const Headers& headers() const { return headers_; }

  // Sent with any method, GET included.
  void setBody(std::string body) { body_ = std::move(body); }
  const std::string& body() const { return body_; }

  // How often a GET is sent again after its connection failed during the
  // exchange (reset, closed mid-reply), each time after a growing wait
  // (Exchange::kFirstRetryDelay, doubled each time). Other methods are never
  // repeated.
  void setMaxRetries(int retries) { maxRetries_ = retries; }
  int maxRetries() const { return maxRetries_; }
  // Redirects followed; 0 (the default) reports a 3xx reply as it is.
  void setMaxRedirects(int redirects) { maxRedirects_ = redirects; }
  // Limit for each connection's set-up (DNS, TCP, TLS). 0: none.
  void setConnectTimeout(std::chrono::milliseconds timeout) { connectTimeout_ = timeout; }
  std::chrono::milliseconds connectTimeout() const { return connectTimeout_; }
  // Limit for the whole send, retries included. 0: none.
  void setProcessingTimeout(std::chrono::milliseconds timeout) { processingTimeout_ = timeout; }
  std::chrono::milliseconds processingTimeout() const { return processingTimeout_; }

  void setCallback(Callback onFinished) { callback_ = std::move(onFinished); }

  // Sends the request (again, if it completed before). Ignored, with a
  // warning, while a send is in flight.
  void send();
  // Ends the send in flight with State::Aborted.
  void abort();

  // Initial, Processing while in flight, then the last send's final state.
  State state() const { return state_; }
  // The last send's result.
  const Response& response() const { return response_; }

 private:
  std::optional<RequestSnapshot> snapshot(std::string& error) const;
  void deliver(Response response);

  boost::asio::io_context& context_;
  std::weak_ptr<ConnectionPool> pool_;
  Method method_;
  std::string uri_;
  Headers headers_;
  std::string body_;
  int maxRetries_ = 1;
  int maxRedirects_ = 0;
  std::chrono::milliseconds connectTimeout_{std::chrono::seconds(20)};
  std::chrono::milliseconds processingTimeout_{std::chrono::seconds(60)};
  Callback callback_;
  State state_ = State::Initial;
  Response response_;
  std::shared_ptr<Exchange> exchange_;
};

}  // namespace platform::http
