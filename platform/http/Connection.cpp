#include "platform/http/Connection.h"

#include "platform/net/Tls.h"

#include <boost/asio/connect.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <fmt/format.h>

#include <sys/socket.h>

#include <cerrno>

namespace platform::http {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;

namespace {

// Replies larger than this are refused rather than held in memory.
constexpr std::uint64_t kMaxBodyBytes = 64ull * 1024 * 1024;
constexpr std::uint32_t kMaxHeaderBytes = 64 * 1024;

std::string describeReadError(const boost::system::error_code& error, bool receivedAny) {
  if (error == beast::http::error::end_of_stream || (error == asio::error::eof && !receivedAny)) {
    return "the server closed the connection before replying";
  }
  if (error == beast::http::error::partial_message || error == asio::error::eof) {
    return "the server closed the connection in the middle of the reply";
  }
  if (error == beast::http::error::body_limit) {
    return fmt::format("the reply body is larger than {} bytes", kMaxBodyBytes);
  }
  return fmt::format("reading the reply failed: {}", error.message());
}

bool isMalformedReply(const boost::system::error_code& error) {
  return error.category() == beast::http::make_error_code(beast::http::error::bad_version).category() &&
         error != beast::http::error::end_of_stream && error != beast::http::error::partial_message;
}

}  // namespace

Connection::Connection(asio::io_context& context, const Uri& origin, std::shared_ptr<asio::ssl::context> tls)
    : origin_(origin.origin()),
      host_(origin.host),
      port_(origin.port),
      resolver_(context),
      tlsContext_(std::move(tls)),
      idleTimer_(context) {
  if (tlsContext_) {
    tls_.emplace(context, *tlsContext_);
  } else {
    plain_.emplace(context);
  }
}

Connection::~Connection() { close(); }

tcp::socket& Connection::socket() { return tls_ ? tls_->next_layer() : *plain_; }

template <typename Operation>
void Connection::withStream(Operation&& operation) {
  if (tls_) {
    operation(*tls_);
  } else {
    operation(*plain_);
  }
}

void Connection::connect(ConnectHandler done) {
  boost::system::error_code notAnAddress;
  auto address = asio::ip::make_address(host_, notAnAddress);
  if (!notAnAddress) {
    connectTo({tcp::endpoint(address, port_)}, std::move(done));
    return;
  }
  resolver_.async_resolve(
      host_, std::to_string(port_),
      [self = shared_from_this(), done = std::move(done)](const boost::system::error_code& error,
                                                         tcp::resolver::results_type results) mutable {
        if (error) {
          done(fmt::format("cannot resolve {}: {}", self->host_, error.message()));
          return;
        }
        std::vector<tcp::endpoint> endpoints;
        for (const auto& entry : results) endpoints.push_back(entry.endpoint());
        self->connectTo(std::move(endpoints), std::move(done));
      });
}

void Connection::connectTo(std::vector<tcp::endpoint> endpoints, ConnectHandler done) {
  asio::async_connect(socket(), endpoints,
                      [self = shared_from_this(), done = std::move(done)](const boost::system::error_code& error,
                                                                         const tcp::endpoint&) mutable {
                        if (error) {
                          done(fmt::format("cannot connect to {}:{}: {}", self->host_, self->port_, error.message()));
                          return;
                        }
                        boost::system::error_code ignored;
                        self->socket().set_option(tcp::no_delay(true), ignored);
                        if (self->tls_) {
                          self->handshake(std::move(done));
                        } else {
                          done({});
                        }
                      });
}

void Connection::handshake(ConnectHandler done) {
  if (std::string error = net::prepareTlsClient(tls_->native_handle(), host_); !error.empty()) {
    done("TLS set-up failed: " + error);
    return;
  }
  tls_->async_handshake(asio::ssl::stream_base::client,
                        [self = shared_from_this(), done = std::move(done)](const boost::system::error_code& error) {
                          if (error) {
                            done(fmt::format("TLS handshake with {} failed: {}", self->host_,
                                             net::describeTlsFailure(self->tls_->native_handle(), error)));
                            return;
                          }
                          done({});
                        });
}

void Connection::exchange(std::shared_ptr<const OutgoingMessage> request, ExchangeHandler done) {
  withStream([&](auto& stream) {
    beast::http::async_write(
        stream, *request,
        [self = shared_from_this(), request, done = std::move(done)](const boost::system::error_code& error,
                                                                    std::size_t written) mutable {
          if (error) {
            ExchangeResult result;
            result.errorText = fmt::format("sending the request failed: {}", error.message());
            result.bytesWritten = written;
            done(std::move(result));
            return;
          }
          self->readReply(written, std::move(done));
        });
  });
}

void Connection::readReply(std::size_t bytesWritten, ExchangeHandler done) {
  parser_.emplace();
  parser_->body_limit(kMaxBodyBytes);
  parser_->header_limit(kMaxHeaderBytes);
  withStream([&](auto& stream) {
    beast::http::async_read(stream, buffer_, *parser_,
                            [self = shared_from_this(), bytesWritten, done = std::move(done)](
                                const boost::system::error_code& error, std::size_t) mutable {
                              self->onReply(error, bytesWritten, std::move(done));
                            });
  });
}

void Connection::onReply(const boost::system::error_code& error, std::size_t bytesWritten, ExchangeHandler done) {
  ExchangeResult result;
  result.bytesWritten = bytesWritten;
  result.receivedAny = parser_->got_some();
  if (error) {
    result.errorText = describeReadError(error, result.receivedAny);
    result.malformedReply = isMalformedReply(error);
    done(std::move(result));
    return;
  }
  auto& message = parser_->get();
  const int status = static_cast<int>(message.result_int());
  if (status >= 100 && status < 200 && status != 101) {
    readReply(bytesWritten, std::move(done));  // an interim reply: the real one follows
    return;
  }
  result.statusCode = status;
  result.statusMessage = std::string(message.reason());
  for (const auto& field : message) result.headers.add(field.name_string(), field.value());
  result.body = std::move(message.body());
  result.keepAlive = message.keep_alive() && !parser_->need_eof();
  done(std::move(result));
}

bool Connection::reusable() {
  if (!socket().is_open() || buffer_.size() != 0) return false;
  char byte;
  const ssize_t peeked = ::recv(socket().native_handle(), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
  // 0: the peer closed; data: a TLS close alert or stray bytes. Either way the
  // connection cannot carry a clean request/reply pair any more.
  return peeked < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
}

void Connection::close() {
  boost::system::error_code ignored;
  resolver_.cancel();
  idleTimer_.cancel();
  socket().close(ignored);
}

}  // namespace platform::http
