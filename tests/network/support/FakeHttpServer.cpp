/*
 * Accepts loopback connections and gives each a Session that reads a request, records it, asks the
 * responder and writes the reply, then reads again while the connection is kept alive. The server
 * and its sessions share the responder and the request list through shared pointers, so a session
 * can finish after the server is gone. respond() swaps the function inside the shared object, so
 * connections already open use the new one from their next request.
 */
#include "tests/network/support/FakeHttpServer.h"

#include <boost/asio/ip/address.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <nlohmann/json.hpp>

#include "platform/http/Headers.h"

namespace network::test {

namespace beast = boost::beast;
namespace asio = boost::asio;
using tcp = asio::ip::tcp;

std::string ReceivedRequest::header(const std::string& name) const {
  for (const auto& [key, value] : headers) {
    if (platform::http::equalsIgnoringCase(key, name)) return value;
  }
  return {};
}

std::vector<std::string> ReceivedRequest::headersNamed(const std::string& name) const {
  std::vector<std::string> values;
  for (const auto& [key, value] : headers) {
    if (platform::http::equalsIgnoringCase(key, name)) values.push_back(value);
  }
  return values;
}

namespace {

// Owned by its own pending operation: each handler captures self, and when no further read or
// write is started the session is destroyed and its socket closed. It must be held by a shared_ptr
// before read() is called.
class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(tcp::socket socket, std::shared_ptr<FakeHttpServer::Responder> responder,
          std::shared_ptr<std::vector<ReceivedRequest>> received)
      : stream_(std::move(socket)), responder_(std::move(responder)), received_(std::move(received)) {}

  void read() {
    // Cleared for each request so nothing of the last one remains; buffer_ is kept, since it may
    // already hold bytes of the next.
    request_ = {};
    beast::http::async_read(stream_, buffer_, request_, [self = shared_from_this()](beast::error_code error, std::size_t) {
      if (!error) self->answer();
    });
  }

 private:
  void answer() {
    ReceivedRequest received;
    received.method = std::string(request_.method_string());
    received.target = std::string(request_.target());
    for (const auto& field : request_) received.headers.emplace_back(field.name_string(), field.value());
    received.body = request_.body();
    // Recorded before the responder runs, so a responder that counts requests sees the current
    // one, and dropped requests are listed too.
    received_->push_back(received);
    const FakeReply reply = (*responder_)(received);
    if (reply.drop) {
      beast::error_code ignored;
      stream_.socket().close(ignored);
      return;
    }
    response_ = {};
    // Beast writes HTTP/1.1 as 11.
    response_.version(11);
    response_.result(static_cast<unsigned>(reply.status));
    response_.set(beast::http::field::content_type, "application/json");
    // These statuses carry no body.
    if (reply.status != 204 && reply.status != 304) response_.body() = reply.body;
    response_.keep_alive(request_.keep_alive());
    // Sets the length header from the body, so it must follow the body assignment.
    response_.prepare_payload();
    beast::http::async_write(stream_, response_, [self = shared_from_this()](beast::error_code error, std::size_t) {
      if (!error && self->response_.keep_alive()) self->read();
    });
  }

  beast::tcp_stream stream_;
  beast::flat_buffer buffer_;
  beast::http::request<beast::http::string_body> request_;
  beast::http::response<beast::http::string_body> response_;
  std::shared_ptr<FakeHttpServer::Responder> responder_;
  std::shared_ptr<std::vector<ReceivedRequest>> received_;
};

// "/a/b" gives "b"; without a slash, npos + 1 is 0 and the whole text is returned.
std::string lastSegment(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

FakeHttpServer::FakeHttpServer(platform::net::EventLoop& loop)
    : acceptor_(loop.context(), tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)),
      responder_(std::make_shared<Responder>()),
      received_(std::make_shared<std::vector<ReceivedRequest>>()) {
  // Binding to port 0 lets the system pick a free port, which is read back here.
  port_ = acceptor_.local_endpoint().port();
  respond([](const ReceivedRequest& request) {
    return FakeReply{200, envelope(200, lastSegment(request.path()), R"("ok")")};
  });
  accept();
}

FakeHttpServer::~FakeHttpServer() {
  beast::error_code ignored;
  // Closing ends the waiting accept with an error, and its handler then returns without touching
  // this.
  acceptor_.close(ignored);
}

void FakeHttpServer::accept() {
  acceptor_.async_accept([this, responder = responder_, received = received_](beast::error_code error, tcp::socket socket) {
    if (error) return;
    std::make_shared<Session>(std::move(socket), responder, received)->read();
    accept();
  });
}

int FakeHttpServer::countOf(const std::string& endpoint) const {
  int count = 0;
  for (const auto& request : *received_) count += lastSegment(request.path()) == endpoint;
  return count;
}

std::string FakeHttpServer::envelope(int status, const std::string& eventName, const std::string& responseJson) {
  nlohmann::json out = {{"statusCode", status}, {"eventName", eventName}};
  // The JSON text is stored as a string, not as nested JSON: "ok" with its quotes becomes
  // "\"ok\"". Empty text leaves the key out.
  if (!responseJson.empty()) out["response"] = responseJson;
  return out.dump();
}

}  // namespace network::test
