#pragma once
// One send of a request, from the first connection attempt to the final
// state: connection reuse, time-outs, retries and redirects. Internal to the
// HTTP client; Request owns the current exchange and drops it (cancel) when
// it is destroyed, so the exchange never calls into a dead request.

#include "platform/http/Headers.h"
#include "platform/http/Response.h"
#include "platform/http/Uri.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace platform::http {

class Connection;
class ConnectionPool;
struct ExchangeResult;

enum class Method { Get, Post };

std::string_view toString(Method method);

// A request as it was when sent; later changes to the Request do not touch it.
struct RequestSnapshot {
  Method method = Method::Get;
  Uri uri;
  Headers headers;
  std::string body;
  int maxRetries = 0;
  int maxRedirects = 0;
  std::chrono::milliseconds connectTimeout{0};     // 0: none
  std::chrono::milliseconds processingTimeout{0};  // 0: none
};

class Exchange : public std::enable_shared_from_this<Exchange> {
 public:
  using Deliver = std::function<void(Response)>;

  // `pool` may be null (the client is gone): the exchange then only fails.
  Exchange(boost::asio::io_context& context, std::shared_ptr<ConnectionPool> pool, RequestSnapshot snapshot,
           Deliver deliver);
  Exchange(const Exchange&) = delete;
  Exchange& operator=(const Exchange&) = delete;
  ~Exchange();

  void start();
  // Ends with `state` (delivered from the event loop, never from this call).
  void fail(State state, std::string errorText);
  // Ends with State::Error for a request that was never valid (the caller
  // has logged why).
  void reject(std::string errorText);
  // Stops all work and delivers nothing.
  void cancel();

 private:
  void attempt();
  void connectNew();
  void send(std::shared_ptr<Connection> connection, bool reused);
  void onReply(const std::shared_ptr<Connection>& connection, bool reused, ExchangeResult result);
  bool followRedirect(const ExchangeResult& result);
  void onTransportFailure(bool reused, const ExchangeResult& result);
  void dropConnection();
  void finish(Response response);
  void finish(State state, std::string errorText);

  boost::asio::io_context& context_;
  std::shared_ptr<ConnectionPool> pool_;
  RequestSnapshot request_;
  Deliver deliver_;
  std::shared_ptr<Connection> connection_;
  boost::asio::steady_timer connectTimer_;
  boost::asio::steady_timer processingTimer_;
  int retries_ = 0;
  int redirects_ = 0;
  bool staleRetried_ = false;
  bool done_ = false;
  // Counted in the pool's requests in flight until it is done.
  bool counted_ = false;
  void markDone();
};

}  // namespace platform::http
