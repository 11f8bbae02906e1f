// Engine.IO over a WebSocket (ws or wss): one packet per frame, text
// packets in text frames, binary messages in binary frames.
//
// Beast sets up the connection (resolve, TCP, TLS, the HTTP upgrade
// request and its answer) and the frames themselves are read and written
// here (RFC 6455, client side: masked frames out, unmasked frames in, no
// extensions). Owning the framing lets the transport write every frame
// queued while a write is in flight in one system call, and hand all the
// packets that one read brought to the listener at once; Beast's stream
// writes one frame per asynchronous write.

#include "engine/core/Log.h"
#include "platform/net/Tls.h"
#include "platform/socketio/Session.h"
#include "platform/socketio/Transport.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/stream_traits.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/websocket/detail/hybi13.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <type_traits>

namespace platform::socketio {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;
using PlainStream = tcp::socket;
using TlsStream = asio::ssl::stream<tcp::socket>;

// The high bit 0x8 marks the control opcodes, which readFrame tests for. Because the underlying
// type is fixed, any four-bit value is a valid Opcode, so readFrame can cast first and leave
// unknown ones such as 0x3 for takeFrameOrSayWhy to refuse.
enum Opcode : unsigned char { kContinuation = 0x0, kText = 0x1, kBinary = 0x2, kClose = 0x8, kPing = 0x9, kPong = 0xA };

// Masks are only there so that script on a web page cannot shape the bytes
// a proxy sees; a seeded generator is what browsers and Beast use too.
class MaskSource {
 public:
  MaskSource() : engine_(std::random_device{}()) {}
  std::uint32_t next() { return static_cast<std::uint32_t>(engine_()); }

 private:
  // Seeded once per transport; each frame then draws a fresh 32-bit mask from the same generator.
  std::mt19937 engine_;
};

// Appends one masked client frame holding `head` then `body` as its payload.
void appendFrame(std::string& out, Opcode opcode, std::string_view head, std::string_view body, std::uint32_t mask) {
  // The payload comes in two parts so that send() can put the packet type character in front of
  // the data without first building a joined string.
  const std::uint64_t length = head.size() + body.size();
  // 0x80 is the FIN bit: each frame written here is a whole message, so outgoing messages are not
  // fragmented.
  out += static_cast<char>(0x80 | opcode);
  if (length < 126) {
    // In the second byte, 0x80 says the payload is masked, and the low seven bits are the length
    // or a marker for a longer field. A length of 5 gives 85; a length of 300 gives FE 01 2C, the
    // marker 126 and then the length in two bytes, high byte first.
    out += static_cast<char>(0x80 | length);
  } else if (length <= 0xFFFF) {
    out += static_cast<char>(0x80 | 126);
    out += static_cast<char>(length >> 8);
    out += static_cast<char>(length & 0xFF);
  } else {
    out += static_cast<char>(0x80 | 127);
    for (int shift = 56; shift >= 0; shift -= 8) out += static_cast<char>((length >> shift) & 0xFF);
  }
  char key[4];
  // The mask's byte order does not matter, because the bytes sent as the key are the same ones the
  // payload is XORed with.
  std::memcpy(key, &mask, 4);
  out.append(key, 4);
  std::size_t at = out.size();
  out.resize(at + length);
  // One index runs through both loops, so the mask goes on into `body` where `head` stopped. With
  // a one-byte head, the first body byte is XORed with key[1].
  std::size_t i = 0;
  for (char c : head) out[at++] = static_cast<char>(c ^ key[i++ & 3]);
  for (char c : body) out[at++] = static_cast<char>(c ^ key[i++ & 3]);
}

// One frame from the server, as read from the front of the buffer.
struct Frame {
  bool fin = false;
  Opcode opcode = kContinuation;
  // A view into the caller's buffer, valid until that buffer is consumed or grown; whoever keeps
  // the payload has to copy it.
  std::string_view payload;
  // Bytes of the buffer the whole frame takes.
  std::size_t size = 0;
};

// NeedMore is no error: the caller leaves the bytes where they are and parses the same frame again
// from its start after the next read.
enum class FrameRead { Complete, NeedMore, Malformed, TooLarge };

// Parses without side effects on the connection. `frame.size` is set just for Complete, so for
// other results it keeps the zero of a fresh Frame; `problem` is set just for Malformed.
FrameRead readFrame(std::string_view bytes, std::size_t maxPayload, Frame& frame, std::string& problem) {
  if (bytes.size() < 2) return FrameRead::NeedMore;
  const auto b0 = static_cast<unsigned char>(bytes[0]);
  const auto b1 = static_cast<unsigned char>(bytes[1]);
  frame.fin = (b0 & 0x80) != 0;
  frame.opcode = static_cast<Opcode>(b0 & 0x0F);
  if ((b0 & 0x70) != 0) return problem = "a frame with reserved bits set", FrameRead::Malformed;
  if ((b1 & 0x80) != 0) return problem = "a masked frame from the server", FrameRead::Malformed;
  std::uint64_t length = b1 & 0x7F;
  std::size_t header = 2;
  if (length >= 126) {
    // The marker 126 is followed by a two-byte length and 127 by an eight-byte one. For 7E 01 2C
    // the loop below gives (0x01 << 8) | 0x2C = 300 and the header is 4 bytes long.
    const std::size_t extra = length == 126 ? 2 : 8;
    if (bytes.size() < 2 + extra) return FrameRead::NeedMore;
    length = 0;
    for (std::size_t i = 0; i < extra; ++i) length = (length << 8) | static_cast<unsigned char>(bytes[2 + i]);
    header += extra;
  }
  const bool control = (frame.opcode & 0x8) != 0;
  if (control && (!frame.fin || length > 125)) return problem = "a fragmented or long control frame", FrameRead::Malformed;
  // Tested on the announced length, before waiting for the payload, so an oversized frame is
  // refused without buffering its body. It also means the casts to size_t below lose nothing,
  // since the length is at most maxPayload.
  if (length > maxPayload) return FrameRead::TooLarge;
  // The subtraction cannot wrap: the checks above have made sure that the whole header is in
  // `bytes`.
  if (bytes.size() - header < length) return FrameRead::NeedMore;
  frame.payload = bytes.substr(header, static_cast<std::size_t>(length));
  frame.size = header + static_cast<std::size_t>(length);
  return FrameRead::Complete;
}

// One connection over a plain or TLS socket. Control runs open(), onResolved, onConnected,
// onTlsHandshake for TLS, upgrade, onRequestWritten and onUpgraded, then a loop of read() and
// onRead beside one of flush() and onWritten. Each asynchronous handler holds a shared_ptr to the
// object, so it must be owned by a shared_ptr before open() is called. State is not locked, so
// calls and handlers must not run concurrently.
template <class Stream>
class WebSocketTransport final : public Transport, public std::enable_shared_from_this<WebSocketTransport<Stream>> {
 public:
  static constexpr bool kTls = std::is_same_v<Stream, TlsStream>;

  explicit WebSocketTransport(std::shared_ptr<TransportContext> context)
      : context_(std::move(context)), resolver_(context_->io), timer_(context_->io), stream_(makeStream()) {}

  std::string_view name() const override { return "websocket"; }
  // Nothing to keep: the session id went into the request target in open(), and incoming size is
  // bounded by maxIncomingBytes from the context.
  void setSession(std::string, std::size_t) override {}
  bool finished() const override { return state_ == State::Closed; }

  void open(std::string sid) override {
    state_ = State::Connecting;
    target_ = context_->target("websocket", sid);
    // One limit for the whole set-up: TCP, TLS and the upgrade.
    timer_.expires_after(context_->connectTimeout);
    timer_.async_wait([self = this->shared_from_this()](const beast::error_code& error) {
      // Cancelling the timer cannot recall a handler that is already queued with success, so the
      // state is checked too; otherwise a connection that opened at the last moment would be torn
      // down.
      if (!error && self->state_ == State::Connecting) self->fail(reason::kTransportError, "WebSocket set-up timed out");
    });
    resolver_.async_resolve(context_->server.host, std::to_string(context_->server.port),
                            [self = this->shared_from_this()](const beast::error_code& error,
                                                              const tcp::resolver::results_type& results) {
                              self->onResolved(error, results);
                            });
  }

  void send(std::vector<EnginePacket> packets) override {
    // No data frame may follow a close frame, so packets sent after one is queued are dropped.
    // Packets sent while still connecting are kept in `pending_`, and onUpgraded flushes them.
    if (state_ == State::Closed || closeQueued_) return;
    for (const EnginePacket& packet : packets) {
      if (packet.binary) {
        appendFrame(pending_, kBinary, {}, packet.data, masks_.next());
      } else {
        const char type = static_cast<char>(packet.type);
        appendFrame(pending_, kText, std::string_view(&type, 1), packet.data, masks_.next());
      }
    }
    flush();
  }

  void close() override {
    listener_ = nullptr;
    switch (state_) {
      case State::Idle:
      // No WebSocket exists yet to carry a close frame, so the set-up is simply dropped.
      case State::Connecting: abort(); return;
      case State::Open:
        state_ = State::Closing;
        // The close frame is appended behind whatever send() has queued, so those packets still go
        // out first. Reading goes on until the server's close frame or the end of the connection
        // leads to abort().
        queueClose(1000);
        // A server that does not answer the close does not keep it.
        timer_.expires_after(context_->connectTimeout);
        timer_.async_wait([self = this->shared_from_this()](const beast::error_code& error) {
          if (!error) self->abort();
        });
        return;
      case State::Closing:
      case State::Closed: return;
    }
  }

  void abort() override {
    listener_ = nullptr;
    // Cancelled operations still run their handlers later; they find Closed and return without
    // touching the connection or reporting anything. Calling abort() again is harmless.
    state_ = State::Closed;
    // `writing_buffer_` is left alone because a write in flight may still refer to it; onWritten
    // clears it.
    pending_.clear();
    resolver_.cancel();
    timer_.cancel();
    beast::error_code ignored;
    beast::get_lowest_layer(stream_).close(ignored);
  }

 private:
  enum class State { Idle, Connecting, Open, Closing, Closed };

  Stream makeStream() {
    if constexpr (kTls) {
      // A secure server therefore needs a non-null `tls` in its context before the transport is
      // made.
      return Stream(context_->io, *context_->tls);
    } else {
      return Stream(context_->io);
    }
  }

  void onResolved(const beast::error_code& error, const tcp::resolver::results_type& results) {
    // The state is checked as well as the error, since a success queued before abort() still
    // arrives. Going on from here would open the closed socket again.
    if (state_ == State::Closed) return;
    if (error) return fail(reason::kTransportError, "cannot resolve " + context_->server.host + ": " + error.message());
    asio::async_connect(beast::get_lowest_layer(stream_), results,
                        [self = this->shared_from_this()](const beast::error_code& e, const tcp::endpoint&) {
                          self->onConnected(e);
                        });
  }

  void onConnected(const beast::error_code& error) {
    if (state_ == State::Closed) return;
    if (error) return fail(reason::kTransportError, "cannot connect: " + error.message());
    beast::error_code ignored;
    // Turns off Nagle's algorithm, so small frames are not held back waiting for earlier data to
    // be acknowledged.
    beast::get_lowest_layer(stream_).set_option(tcp::no_delay(true), ignored);
    if constexpr (kTls) {
      SSL* ssl = stream_.native_handle();
      // Must come before the handshake, whose SSL object it prepares; a non-empty text means it
      // failed and no handshake is started.
      if (std::string problem = net::prepareTlsClient(ssl, context_->server.host); !problem.empty()) {
        return fail(reason::kTransportError, "TLS: " + problem);
      }
      stream_.async_handshake(asio::ssl::stream_base::client,
                              [self = this->shared_from_this()](const beast::error_code& e) { self->onTlsHandshake(e); });
    } else {
      upgrade();
    }
  }

  void onTlsHandshake(const beast::error_code& error) {
    if (state_ == State::Closed) return;
    if constexpr (kTls) {
      if (error) {
        std::string why = net::describeTlsFailure(stream_.native_handle(), error);
        engine::Log::error("Socket.IO: TLS handshake with {} failed: {}", context_->server.host, why);
        return fail(reason::kTransportError, "TLS: " + why);
      }
    }
    upgrade();
  }

  void upgrade() {
    http::Headers headers = context_->headers();
    // Checked before anything is written, so an invalid header from the hook ends the transport
    // without sending a request.
    if (auto invalid = headers.invalidHeader()) return fail(reason::kTransportError, "invalid header: " + *invalid);
    beast::websocket::detail::sec_ws_key_type key;
    beast::websocket::detail::make_sec_ws_key(key);
    // Kept as a member because onUpgraded has to derive the expected accept value from the same
    // key.
    key_.assign(key.data(), key.size());
    request_ = {};
    request_.method(beast::http::verb::get);
    request_.target(target_);
    request_.version(11);
    request_.set(beast::http::field::host, context_->server.hostHeader());
    request_.set(beast::http::field::upgrade, "websocket");
    request_.set(beast::http::field::connection, "Upgrade");
    request_.set(beast::http::field::sec_websocket_key, key_);
    request_.set(beast::http::field::sec_websocket_version, "13");
    // set() replaces a field of the same name, so a header from the hook takes the place of one
    // set above, and for a repeated name the last value is kept.
    for (const auto& [name, value] : headers.fields()) request_.set(name, value);
    // `request_` is a member because the write refers to it until its handler runs.
    beast::http::async_write(stream_, request_, [self = this->shared_from_this()](const beast::error_code& e, std::size_t) {
      self->onRequestWritten(e);
    });
  }

  void onRequestWritten(const beast::error_code& error) {
    if (state_ == State::Closed) return;
    if (error) return fail(reason::kTransportError, "WebSocket upgrade failed: " + error.message());
    response_.emplace();
    // Reads just the header: whatever the server sent behind it stays in `buffer_` as the first
    // WebSocket bytes, which onUpgraded hands to consumeFrames.
    beast::http::async_read_header(stream_, buffer_, *response_,
                                   [self = this->shared_from_this()](const beast::error_code& e, std::size_t) {
                                     self->onUpgraded(e);
                                   });
  }

  void onUpgraded(const beast::error_code& error) {
    if (state_ == State::Closed) return;
    if (error) return fail(reason::kTransportError, "WebSocket upgrade failed: " + error.message());
    const auto& response = response_->get();
    beast::websocket::detail::sec_ws_accept_type accept;
    // The accept value is a hash of the key with a fixed GUID, in base64. A server that returns it
    // has understood the WebSocket request and is not replaying some other answer.
    beast::websocket::detail::make_sec_ws_accept(accept, key_);
    if (response.result() != beast::http::status::switching_protocols) {
      return fail(reason::kTransportError,
                  fmt::format("WebSocket upgrade failed: the server declined (HTTP {})", response.result_int()));
    }
    if (!beast::iequals(response[beast::http::field::upgrade], "websocket") ||
        response[beast::http::field::sec_websocket_accept] != std::string_view(accept.data(), accept.size())) {
      return fail(reason::kTransportError, "WebSocket upgrade failed: not a valid WebSocket answer");
    }
    // `response` refers into this parser and must not be used from here on.
    response_.reset();
    state_ = State::Open;
    // Stopped before the listener is told, because the listener may call close(), which arms this
    // same timer for its own limit.
    timer_.cancel();
    auto self = this->shared_from_this();
    if (listener_) listener_->onTransportOpen(*this);
    // The listener may have aborted the transport. If it called close() instead, the state is
    // Closing and reading still has to start, to see the server's answer.
    if (state_ == State::Closed) return;
    // The server may have sent frames right behind its answer.
    if (buffer_.size() > 0) consumeFrames();
    if (state_ == State::Closed) return;
    read();
    // Sends what send() queued before the connection was open.
    flush();
  }

  void read() {
    constexpr std::size_t kReadSize = 64 * 1024;
    // One read is outstanding at a time, as the next starts when onRead is done. prepare() may
    // move the buffer's contents, so no view into it may be held across this call.
    stream_.async_read_some(buffer_.prepare(kReadSize),
                            [self = this->shared_from_this()](const beast::error_code& e, std::size_t n) {
                              self->onRead(e, n);
                            });
  }

  void onRead(const beast::error_code& error, std::size_t bytes) {
    if (state_ == State::Closed) return;
    if (error) {
      if (state_ == State::Closing) return abort();
      // The end of the stream, or a TLS stream cut off without its closing message, counts as the
      // server closing; other errors are transport errors. While Closing, any error just completes
      // the close, with nobody to tell.
      const bool closed = error == asio::error::eof || error == asio::ssl::error::stream_truncated;
      return fail(closed ? reason::kTransportClose : reason::kTransportError, error.message());
    }
    buffer_.commit(bytes);
    consumeFrames();
    if (state_ == State::Open || state_ == State::Closing) read();
  }

  // Reads every whole frame in the buffer; the packets of all the messages
  // they complete go to the listener together, before any error they end
  // with is reported.
  void consumeFrames() {
    std::vector<EnginePacket> packets;
    std::size_t used = 0;
    bool closed = false;
    std::optional<std::string> problem;
    std::string_view why = reason::kTransportError;
    while (!closed && !problem) {
      const std::string_view bytes(static_cast<const char*>(buffer_.data().data()) + used, buffer_.size() - used);
      Frame frame;
      std::string text;
      // The limit holds for the whole message, not for each fragment. With a limit of 1000 and 600
      // bytes collected, the next frame may bring at most 400; the min() keeps the subtraction
      // from wrapping.
      const std::size_t room = context_->maxIncomingBytes - std::min(message_.size(), context_->maxIncomingBytes);
      const FrameRead result = readFrame(bytes, room, frame, text);
      if (result == FrameRead::NeedMore) break;
      if (result == FrameRead::TooLarge) {
        engine::Log::error("Socket.IO: the server sent a message larger than {} bytes", context_->maxIncomingBytes);
        problem = "message too large";
      } else if (result == FrameRead::Malformed) {
        engine::Log::error("Socket.IO: malformed WebSocket data from the server: {}", text);
        problem = text;
      } else if (!takeFrame(frame, packets, closed, text, why)) {
        problem = text;
      }
      // Adds zero for a malformed or oversized frame, whose size was not set; the loop then ends
      // because `problem` is set.
      used += frame.size;
    }
    // Done before the listener is called, so the buffer is already in order whatever it does. The
    // payloads have been copied by now, as consuming ends the life of the frame views.
    buffer_.consume(used);
    auto self = this->shared_from_this();
    if (!packets.empty() && listener_ && state_ == State::Open) listener_->onTransportPackets(*this, packets);
    if (state_ == State::Closed) return;
    // If the listener called close() while taking the packets, `listener_` is null by now and
    // fail() only drops the connection.
    if (problem) return fail(why, *problem);
    if (closed) {
      // The server has answered our close frame, so the closing handshake is complete.
      if (state_ == State::Closing) return abort();
      fail(reason::kTransportClose, "the server closed the WebSocket");
    }
  }

  // False, with `problem` (logged) and `why` set, for a frame the protocol
  // does not allow or a message that holds no Engine.IO packet.
  bool takeFrame(const Frame& frame, std::vector<EnginePacket>& packets, bool& closed, std::string& problem,
                 std::string_view& why) {
    if (!takeFrameOrSayWhy(frame, packets, closed, problem, why)) {
      // takeMessage has already logged parse errors, so they are not logged a second time here.
      if (why == reason::kTransportError) engine::Log::error("Socket.IO: malformed WebSocket data from the server: {}", problem);
      return false;
    }
    return true;
  }

  bool takeFrameOrSayWhy(const Frame& frame, std::vector<EnginePacket>& packets, bool& closed, std::string& problem,
                         std::string_view& why) {
    switch (frame.opcode) {
      case kPing:
        // The pong returns the ping's payload unchanged. After a close frame nothing more may be
        // sent, so later pings go unanswered.
        if (!closeQueued_) {
          appendFrame(pending_, kPong, {}, frame.payload, masks_.next());
          flush();
        }
        return true;
      case kPong: return true;
      case kClose:
        // Answered with the same code; the server then ends the connection.
        if (!closeQueued_) {
          // The code is two bytes, high byte first: 03 E8 is 1000. The unsigned casts stop bytes
          // from 0x80 up from being sign-extended. A close frame without a code is answered with
          // 1000.
          const std::uint16_t code = frame.payload.size() >= 2 ? static_cast<std::uint16_t>(
                                                                    (static_cast<unsigned char>(frame.payload[0]) << 8) |
                                                                    static_cast<unsigned char>(frame.payload[1]))
                                                              : 1000;
          queueClose(code);
        }
        closed = true;
        return true;
      case kText:
      case kBinary:
        // Control frames may come between the fragments of a message and leave it untouched, but a
        // second data message may not.
        if (fragmented_) return problem = "a new message inside a fragmented one", false;
        // Remembered for the whole message, because continuation frames do not say whether they
        // carry text or binary.
        messageText_ = frame.opcode == kText;
        if (frame.fin) return takeMessage(frame.payload, packets, problem, why);
        fragmented_ = true;
        message_.assign(frame.payload);
        return true;
      case kContinuation:
        if (!fragmented_) return problem = "a continuation frame without a message", false;
        message_.append(frame.payload);
        if (!frame.fin) return true;
        fragmented_ = false;
        {
          const std::string whole = std::move(message_);
          // A moved-from string has unspecified contents, and the size of `message_` counts
          // against the room for the next frame.
          message_.clear();
          return takeMessage(whole, packets, problem, why);
        }
    }
    // Reached for the opcodes the switch does not list, 0x3 to 0x7 and 0xB to 0xF.
    problem = fmt::format("unknown frame opcode {}", static_cast<int>(frame.opcode));
    return false;
  }

  bool takeMessage(std::string_view message, std::vector<EnginePacket>& packets, std::string& problem,
                   std::string_view& why) {
    if (state_ != State::Open) return true;  // closing: nothing more is delivered
    if (!messageText_) {
      packets.push_back(EnginePacket::bytes(std::string(message)));
      return true;
    }
    std::optional<EnginePacket> packet = decodeTextPacket(message, &problem);
    if (!packet) {
      engine::Log::error("Socket.IO: malformed Engine.IO packet from the server: {}", problem);
      // Tells consumeFrames to report a parse error in place of its default, a transport error.
      why = reason::kParseError;
      return false;
    }
    packets.push_back(std::move(*packet));
    return true;
  }

  void queueClose(std::uint16_t code) {
    const char payload[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    appendFrame(pending_, kClose, {}, std::string_view(payload, 2), masks_.next());
    // From here send() and the ping answer add nothing more, which keeps the close frame the last
    // one.
    closeQueued_ = true;
    flush();
  }

  // Everything queued goes out in one write; what is queued meanwhile goes
  // in the next.
  void flush() {
    // Asio allows one async_write at a time on a stream. A call made during a write leaves its
    // frames in `pending_`, and onWritten calls flush() again: with A in flight, B and C go out
    // together next.
    if (writing_ || pending_.empty() || (state_ != State::Open && state_ != State::Closing)) return;
    writing_ = true;
    // The write needs its bytes to stay in place until it is done, so they move to a buffer that
    // nothing appends to, while `pending_` takes over the emptied one.
    std::swap(pending_, writing_buffer_);
    asio::async_write(stream_, asio::buffer(writing_buffer_),
                      [self = this->shared_from_this()](const beast::error_code& e, std::size_t) { self->onWritten(e); });
  }

  void onWritten(const beast::error_code& error) {
    writing_ = false;
    writing_buffer_.clear();
    if (state_ == State::Closed) return;
    if (error) {
      if (state_ == State::Closing) return abort();
      return fail(reason::kTransportError, "write failed: " + error.message());
    }
    flush();
  }

  void fail(std::string_view why, std::string detail) {
    if (state_ == State::Closed) return;
    // Saved first because abort() clears `listener_`. Aborting before the report means the
    // listener sees a finished transport, and a later fail() returns at once, so the end is
    // reported no more than once.
    Listener* listener = listener_;
    abort();
    if (listener) listener->onTransportClosed(*this, why, detail);
  }

  // Must stay the first member: the initializers of the resolver, timer and stream read it, and
  // members are initialized in the order they are declared.
  std::shared_ptr<TransportContext> context_;
  tcp::resolver resolver_;
  asio::steady_timer timer_;
  Stream stream_;
  std::string target_;
  std::string key_;
  beast::http::request<beast::http::empty_body> request_;
  // Made anew for the answer by onRequestWritten and dropped once the upgrade is accepted.
  std::optional<beast::http::response_parser<beast::http::empty_body>> response_;
  State state_ = State::Idle;
  MaskSource masks_;

  // Incoming bytes, and the message being put together from fragments.
  beast::flat_buffer buffer_;
  std::string message_;
  bool messageText_ = false;
  bool fragmented_ = false;

  // Frames waiting for the write in flight, and the ones it carries.
  std::string pending_;
  std::string writing_buffer_;
  bool writing_ = false;
  bool closeQueued_ = false;
};

}  // namespace

// Selects the stream type at run time; the TLS steps are compiled into the TLS variant alone. The
// returned transport is idle until open() is called.
std::shared_ptr<Transport> makeWebSocketTransport(std::shared_ptr<TransportContext> context) {
  if (context->server.secure()) return std::make_shared<WebSocketTransport<TlsStream>>(std::move(context));
  return std::make_shared<WebSocketTransport<PlainStream>>(std::move(context));
}

}  // namespace platform::socketio
