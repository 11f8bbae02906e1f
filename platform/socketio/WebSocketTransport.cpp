// Engine.IO over a WebSocket (ws or wss) on Boost.Beast: one packet per
// frame, text packets in text frames, binary messages in binary frames.

#include "engine/core/Log.h"
#include "platform/net/Tls.h"
#include "platform/socketio/Session.h"
#include "platform/socketio/Transport.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <fmt/format.h>

#include <array>
#include <deque>
#include <optional>
#include <type_traits>

namespace platform::socketio {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using PlainStream = tcp::socket;
using TlsStream = asio::ssl::stream<tcp::socket>;

template <class Stream>
class WebSocketTransport final : public Transport, public std::enable_shared_from_this<WebSocketTransport<Stream>> {
 public:
  static constexpr bool kTls = std::is_same_v<Stream, TlsStream>;

  explicit WebSocketTransport(std::shared_ptr<TransportContext> context)
      : context_(std::move(context)), resolver_(context_->io) {
    if constexpr (kTls) {
      ws_.emplace(context_->io, *context_->tls);
    } else {
      ws_.emplace(context_->io);
    }
  }

  std::string_view name() const override { return "websocket"; }
  void setSession(std::string, std::size_t) override {}
  bool finished() const override { return state_ == State::Closed; }

  void open(std::string sid) override {
    state_ = State::Connecting;
    target_ = context_->target("websocket", sid);
    resolver_.async_resolve(context_->server.host, std::to_string(context_->server.port),
                            [self = this->shared_from_this()](const beast::error_code& error,
                                                              const tcp::resolver::results_type& results) {
                              self->onResolved(error, results);
                            });
  }

  void send(std::vector<EnginePacket> packets) override {
    for (EnginePacket& packet : packets) queue_.push_back(std::move(packet));
    flush();
  }

  void close() override {
    listener_ = nullptr;
    switch (state_) {
      case State::Idle:
      case State::Connecting: abort(); return;
      case State::Open:
        state_ = State::Closing;
        if (!writing_ && queue_.empty()) startClose();
        return;
      case State::Closing:
      case State::Closed: return;
    }
  }

  void abort() override {
    listener_ = nullptr;
    state_ = State::Closed;
    queue_.clear();
    resolver_.cancel();
    beast::error_code ignored;
    beast::get_lowest_layer(*ws_).close(ignored);
  }

 private:
  enum class State { Idle, Connecting, Open, Closing, Closed };

  void onResolved(const beast::error_code& error, const tcp::resolver::results_type& results) {
    if (state_ == State::Closed) return;
    if (error) return fail(reason::kTransportError, "cannot resolve " + context_->server.host + ": " + error.message());
    asio::async_connect(beast::get_lowest_layer(*ws_), results,
                        [self = this->shared_from_this()](const beast::error_code& e, const tcp::endpoint&) {
                          self->onConnected(e);
                        });
  }

  void onConnected(const beast::error_code& error) {
    if (state_ == State::Closed) return;
    if (error) return fail(reason::kTransportError, "cannot connect: " + error.message());
    beast::error_code ignored;
    beast::get_lowest_layer(*ws_).set_option(tcp::no_delay(true), ignored);
    if constexpr (kTls) {
      SSL* ssl = ws_->next_layer().native_handle();
      if (std::string problem = net::prepareTlsClient(ssl, context_->server.host); !problem.empty()) {
        return fail(reason::kTransportError, "TLS: " + problem);
      }
      ws_->next_layer().async_handshake(asio::ssl::stream_base::client,
                                        [self = this->shared_from_this()](const beast::error_code& e) {
                                          self->onTlsHandshake(e);
                                        });
    } else {
      upgrade();
    }
  }

  void onTlsHandshake(const beast::error_code& error) {
    if (state_ == State::Closed) return;
    if constexpr (kTls) {
      if (error) {
        std::string why = net::describeTlsFailure(ws_->next_layer().native_handle(), error);
        engine::Log::error("Socket.IO: TLS handshake with {} failed: {}", context_->server.host, why);
        return fail(reason::kTransportError, "TLS: " + why);
      }
    }
    upgrade();
  }

  void upgrade() {
    http::Headers headers = context_->headers();
    if (auto invalid = headers.invalidHeader()) return fail(reason::kTransportError, "invalid header: " + *invalid);
    ws_->set_option(websocket::stream_base::decorator([headers = std::move(headers)](websocket::request_type& request) {
      for (const auto& [name, value] : headers.fields()) request.set(name, value);
    }));
    websocket::stream_base::timeout timeouts{};
    timeouts.handshake_timeout = context_->connectTimeout;
    timeouts.idle_timeout = websocket::stream_base::none();
    timeouts.keep_alive_pings = false;
    ws_->set_option(timeouts);
    ws_->read_message_max(context_->maxIncomingBytes);
    ws_->auto_fragment(false);
    ws_->async_handshake(response_, context_->server.hostHeader(), target_,
                         [self = this->shared_from_this()](const beast::error_code& e) { self->onUpgraded(e); });
  }

  void onUpgraded(const beast::error_code& error) {
    if (state_ == State::Closed) return;
    if (error) {
      std::string detail = "WebSocket upgrade failed: " + error.message();
      if (error == websocket::error::upgrade_declined) detail += fmt::format(" (HTTP {})", response_.result_int());
      return fail(reason::kTransportError, detail);
    }
    state_ = State::Open;
    auto self = this->shared_from_this();
    if (listener_) listener_->onTransportOpen(*this);
    if (state_ == State::Closed) return;
    read();
    flush();
  }

  void read() {
    ws_->async_read(buffer_, [self = this->shared_from_this()](const beast::error_code& e, std::size_t) {
      self->onRead(e);
    });
  }

  void onRead(const beast::error_code& error) {
    if (state_ == State::Closed) return;
    if (error) {
      if (error == websocket::error::message_too_big) {
        engine::Log::error("Socket.IO: the server sent a message larger than {} bytes", context_->maxIncomingBytes);
        return fail(reason::kTransportError, "message too large");
      }
      const bool closed = error == websocket::error::closed || error == asio::error::eof;
      return fail(closed ? reason::kTransportClose : reason::kTransportError, error.message());
    }
    std::string_view frame(static_cast<const char*>(buffer_.data().data()), buffer_.size());
    std::vector<EnginePacket> packets;
    if (ws_->got_text()) {
      std::string problem;
      std::optional<EnginePacket> packet = decodeTextPacket(frame, &problem);
      if (!packet) {
        engine::Log::error("Socket.IO: malformed Engine.IO packet from the server: {}", problem);
        return fail(reason::kParseError, problem);
      }
      packets.push_back(std::move(*packet));
    } else {
      packets.push_back(EnginePacket::bytes(std::string(frame)));
    }
    buffer_.consume(buffer_.size());
    auto self = this->shared_from_this();
    if (listener_) listener_->onTransportPackets(*this, packets);
    if (state_ == State::Open || state_ == State::Closing) read();
  }

  void flush() {
    if (writing_ || queue_.empty() || (state_ != State::Open && state_ != State::Closing)) return;
    writing_ = true;
    const EnginePacket& packet = queue_.front();
    ws_->text(!packet.binary);
    auto done = [self = this->shared_from_this()](const beast::error_code& e, std::size_t) { self->onWritten(e); };
    if (packet.binary) {
      ws_->async_write(asio::buffer(packet.data), std::move(done));
    } else {
      type_ = static_cast<char>(packet.type);
      std::array<asio::const_buffer, 2> parts{asio::buffer(&type_, 1), asio::buffer(packet.data)};
      ws_->async_write(parts, std::move(done));
    }
  }

  void onWritten(const beast::error_code& error) {
    writing_ = false;
    if (state_ == State::Closed) return;
    if (error) return fail(reason::kTransportError, "write failed: " + error.message());
    queue_.pop_front();
    if (state_ == State::Closing && queue_.empty()) {
      startClose();
    } else {
      flush();
    }
  }

  void startClose() {
    ws_->async_close(websocket::close_code::normal, [self = this->shared_from_this()](const beast::error_code&) {
      self->state_ = State::Closed;
      beast::error_code ignored;
      beast::get_lowest_layer(*self->ws_).close(ignored);
    });
  }

  void fail(std::string_view why, std::string detail) {
    if (state_ == State::Closed) return;
    Listener* listener = listener_;
    abort();
    if (listener) listener->onTransportClosed(*this, why, detail);
  }

  std::shared_ptr<TransportContext> context_;
  tcp::resolver resolver_;
  std::optional<websocket::stream<Stream>> ws_;
  websocket::response_type response_;
  beast::flat_buffer buffer_;
  std::string target_;
  State state_ = State::Idle;
  std::deque<EnginePacket> queue_;
  bool writing_ = false;
  char type_ = 0;
};

}  // namespace

std::shared_ptr<Transport> makeWebSocketTransport(std::shared_ptr<TransportContext> context) {
  if (context->server.secure()) return std::make_shared<WebSocketTransport<TlsStream>>(std::move(context));
  return std::make_shared<WebSocketTransport<PlainStream>>(std::move(context));
}

}  // namespace platform::socketio
