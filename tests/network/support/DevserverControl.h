#pragma once
// The local game server's control API (devserver/README.md) for the network
// tests, on an event loop of its own so that a call can be waited for while
// the engine's loop is left alone, or left pending while the test runs the
// engine's frames (a push that waits for the client's acknowledgement).

#include <cstddef>
#include <memory>
#include <string>

#include "json/Tree.h"
#include "platform/http/Client.h"
#include "platform/http/Request.h"
#include "platform/net/EventLoop.h"

namespace network::test {

class DevserverControl {
 public:
  // The server of the CTest fixture whose state folder is `stateDir`.
  explicit DevserverControl(const std::string& stateDir);

  const std::string& url() const { return url_; }
  std::string port() const;

  class Pending {
   public:
    bool done();
    // The reply body as JSON (waits, bounded, when not done yet).
    json::Tree result();

   private:
    friend class DevserverControl;
    DevserverControl* owner_ = nullptr;
    std::unique_ptr<platform::http::Request> request_;
  };

  Pending start(platform::http::Method method, const std::string& path, const json::Tree& body = json::Tree());
  json::Tree call(platform::http::Method method, const std::string& path, const json::Tree& body = json::Tree());
  // PUT and the other methods the HTTP client lacks go as their POST forms.
  json::Tree post(const std::string& path, const json::Tree& body) { return call(platform::http::Method::Post, path, body); }
  json::Tree get(const std::string& path) { return call(platform::http::Method::Get, path); }
  // The account of `userId` as GET /control/accounts lists it; null when unknown.
  json::Tree account(const std::string& userId);
  // How often the server received the operation from `userId`, over either
  // transport (its socket event or its REST endpoint).
  std::size_t received(const std::string& userId, const std::string& event, const std::string& endpoint);
  // The next reply of `name` over `transport` to `userId` is handled as
  // `rule` says (its action and settings); later replies are not touched.
  void faultOnce(const std::string& userId, const std::string& transport, const std::string& name, json::Tree rule);

 private:
  platform::net::EventLoop loop_;
  platform::http::Client client_{loop_};
  std::string url_;
};

}  // namespace network::test
