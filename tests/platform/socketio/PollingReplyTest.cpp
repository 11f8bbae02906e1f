// The polling transport against hand-made replies: a loopback HTTP server,
// on the test's own event loop, that answers each GET with the next body of
// a script and every POST with "ok".

#include "platform/socketio/Manager.h"
#include "tests/platform/socketio/Peer.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>

#include <gtest/gtest.h>

#include <cctype>
#include <deque>
#include <memory>

namespace platform::socketio {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using test::pollUntil;
using Tree = ::json::Tree;
using namespace std::chrono_literals;

// Requests on one connection are handled in turn: serve() reads a head, readBody() the rest and
// the reply, then serve() waits for the next. All connections draw on the same script. The
// handlers hold a plain `this`, so the loop must not run once the server is gone.
class ScriptedPollingServer {
 public:
  // Port 0 lets the system pick a free port, which port() reads back. Accepting is merely queued
  // here: nothing is answered until the test polls the loop.
  ScriptedPollingServer(net::EventLoop& loop, std::deque<std::string> polls)
      : acceptor_(loop.context(), tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)), polls_(std::move(polls)) {
    accept();
  }

  std::uint16_t port() const { return acceptor_.local_endpoint().port(); }
  std::vector<std::string> posted;

 private:
  struct Connection {
    explicit Connection(tcp::socket s) : socket(std::move(s)) {}
    tcp::socket socket;
    asio::streambuf buffer;
  };

  void accept() {
    acceptor_.async_accept([this](const boost::system::error_code& error, tcp::socket socket) {
      if (error) return;
      serve(std::make_shared<Connection>(std::move(socket)));
      // One async_accept takes one connection, so it is queued again here. An error, such as the
      // acceptor being closed, ends the chain.
      accept();
    });
  }

  void serve(std::shared_ptr<Connection> connection) {
    // The handler's copy of the pointer keeps the socket and the buffer alive while the read is
    // pending.
    asio::async_read_until(connection->socket, connection->buffer, "\r\n\r\n",
                           [this, connection](const boost::system::error_code& error, std::size_t headerSize) {
                             if (error) return;
                             std::string head(asio::buffers_begin(connection->buffer.data()),
                                              asio::buffers_begin(connection->buffer.data()) + headerSize);
                             // The read may run past the blank line. Dropping just the head leaves
                             // the first bytes of the body in the buffer for readBody().
                             connection->buffer.consume(headerSize);
                             // Lower-cased so that the header name and the method match in
                             // whatever case the client writes them. The body is not part of
                             // `head` and keeps its case.
                             for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                             std::size_t length = 0;
                             // 15 is the length of "content-length:"; stoul skips the space after
                             // it and stops at the line end. A request without the header, as a
                             // GET usually is, has length 0.
                             if (auto at = head.find("content-length:"); at != std::string::npos) {
                               length = std::stoul(head.substr(at + 15));
                             }
                             readBody(connection, head.rfind("post", 0) == 0, length);
                           });
  }

  void readBody(std::shared_ptr<Connection> connection, bool post, std::size_t length) {
    // With a 10-byte body of which 4 bytes came with the head, this reads exactly 6 more and
    // enters again with enough.
    if (connection->buffer.size() < length) {
      asio::async_read(connection->socket, connection->buffer, asio::transfer_exactly(length - connection->buffer.size()),
                       [this, connection, post, length](const boost::system::error_code& error, std::size_t) {
                         if (!error) readBody(connection, post, length);
                       });
      return;
    }
    std::string body(asio::buffers_begin(connection->buffer.data()),
                     asio::buffers_begin(connection->buffer.data()) + static_cast<std::ptrdiff_t>(length));
    connection->buffer.consume(length);
    std::string reply = "ok";
    // A POST is recorded and gets "ok" without using up an entry of the script.
    if (post) {
      posted.push_back(body);
    } else if (!polls_.empty()) {
      reply = std::move(polls_.front());
      polls_.pop_front();
    } else {
      return;  // nothing more to say: the poll stays open
    }
    // The buffer passed to async_write does not own its bytes, so the handler holds `text` until
    // the write is done.
    auto text = std::make_shared<std::string>("HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=UTF-8\r\n"
                                              "Content-Length: " + std::to_string(reply.size()) + "\r\n\r\n" + reply);
    asio::async_write(connection->socket, asio::buffer(*text),
                      [this, connection, text](const boost::system::error_code& error, std::size_t) {
                        if (!error) serve(connection);
                      });
  }

  tcp::acceptor acceptor_;
  std::deque<std::string> polls_;
};

TEST(SocketIoPolling, AReplyWithPacketsAndThenACloseDeliversThePacketsFirst) {
  net::EventLoop loop;
  const std::string open = R"(0{"sid":"s1","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})";
  // One reply with three packets, split by \x1e: the namespace's answer, an event and the engine's
  // close. The literals are broken up because a hex escape would swallow the digits after it.
  ScriptedPollingServer server(loop, {open, "40{\"sid\":\"n1\"}\x1e" "42[\"LastWords\",\"bye\"]\x1e" "1"});
  Options options;
  // A reconnection would report more than the three entries awaited below.
  options.reconnection = false;
  Manager manager(loop, "http://127.0.0.1:" + std::to_string(server.port()), options);
  std::vector<std::string> seen;
  manager.socket().onConnect([&] { seen.push_back("connect"); });
  manager.socket().on("LastWords", [&](const Tree& args) { seen.push_back("event " + args[0].get<std::string>()); });
  manager.socket().onDisconnect([&](const std::string& reason) { seen.push_back("disconnect " + reason); });
  ASSERT_TRUE(pollUntil(loop, [&] { return seen.size() == 3; }));
  EXPECT_EQ(seen, (std::vector<std::string>{"connect", "event bye", "disconnect transport close"}));
}

}  // namespace
}  // namespace platform::socketio
