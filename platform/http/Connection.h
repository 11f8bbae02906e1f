#pragma once
// One HTTP/1.1 connection to an origin, plain or TLS, that carries one
// request and reply at a time and can be kept alive for the next one.
// Internal to the HTTP client: Exchange drives it, ConnectionPool keeps it
// between requests.

#include "platform/http/Headers.h"
#include "platform/http/Uri.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform::http {

using OutgoingMessage = boost::beast::http::request<boost::beast::http::string_body>;

struct ExchangeResult {
  // Empty when a complete reply arrived.
  std::string errorText;
  // A reply that could not be parsed (not worth sending again).
  bool malformedReply = false;
  // Whether the request reached the socket at all, and any reply byte came.
  std::size_t bytesWritten = 0;
  bool receivedAny = false;

  int statusCode = 0;
  std::string statusMessage;
  Headers headers;
  std::string body;
  bool keepAlive = false;

  bool ok() const { return errorText.empty(); }
};

class Connection : public std::enable_shared_from_this<Connection> {
 public:
  using ConnectHandler = std::function<void(const std::string& error)>;
  using ExchangeHandler = std::function<void(ExchangeResult)>;

  // `tls` is null for plain http.
  Connection(boost::asio::io_context& context, const Uri& origin,
             std::shared_ptr<boost::asio::ssl::context> tls);
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection();

  const std::string& origin() const { return origin_; }
  boost::asio::steady_timer& idleTimer() { return idleTimer_; }

  // Resolves, connects (TCP_NODELAY) and, for https, verifies the peer. The
  // handler gets an empty text on success.
  void connect(ConnectHandler done);
  // Writes the request and reads its reply (skipping interim 1xx replies).
  void exchange(std::shared_ptr<const OutgoingMessage> request, ExchangeHandler done);
  // Whether an idle connection can carry another request: still open, not
  // closed by the peer, and no unexpected bytes waiting.
  bool reusable();
  void close();

 private:
  boost::asio::ip::tcp::socket& socket();
  void connectTo(std::vector<boost::asio::ip::tcp::endpoint> endpoints, ConnectHandler done);
  void handshake(ConnectHandler done);
  void readReply(std::size_t bytesWritten, ExchangeHandler done);
  void onReply(const boost::system::error_code& error, std::size_t bytesWritten, ExchangeHandler done);
  template <typename Operation>
  void withStream(Operation&& operation);

  std::string origin_;
  std::string host_;
  std::uint16_t port_;
  boost::asio::ip::tcp::resolver resolver_;
  std::optional<boost::asio::ip::tcp::socket> plain_;
  std::optional<boost::beast::ssl_stream<boost::asio::ip::tcp::socket>> tls_;
  std::shared_ptr<boost::asio::ssl::context> tlsContext_;
  boost::beast::flat_buffer buffer_;
  std::optional<boost::beast::http::response_parser<boost::beast::http::string_body>> parser_;
  boost::asio::steady_timer idleTimer_;
};

}  // namespace platform::http
