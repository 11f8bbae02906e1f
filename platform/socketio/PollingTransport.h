#pragma once
// Engine.IO over HTTP long-polling: one GET in flight at a time waits for
// what the server has to say, one POST at a time carries what we send
// (packets queued meanwhile go together in the next one, within the
// server's payload limit). Requests go through the HTTP client, so they use
// its kept-alive connections and its TLS checks. Internal to the client.

#include "platform/http/Client.h"
#include "platform/http/Request.h"
#include "platform/socketio/Transport.h"

#include <deque>
#include <memory>

namespace platform::socketio {

class PollingTransport final : public Transport, public std::enable_shared_from_this<PollingTransport> {
 public:
  PollingTransport(std::shared_ptr<TransportContext> context, http::Client& client);

  std::string_view name() const override { return "polling"; }
  void open(std::string sid) override;
  void setSession(std::string sid, std::size_t maxPayload) override;
  void send(std::vector<EnginePacket> packets) override;
  void pause() override;
  void resume() override;
  void close() override;
  void abort() override;
  bool finished() const override { return state_ == State::Closed; }

 private:
  enum class State { Idle, Open, Pausing, Paused, Closing, Closed };

  void poll();
  void onPolled(http::Response& response);
  void flush();
  void onPosted(http::Response& response);
  void checkPaused();
  std::unique_ptr<http::Request> makeRequest(http::Method method, void (PollingTransport::*onDone)(http::Response&));
  std::string uri();
  void prepare(http::Request& request);
  // Reports a request that did not end with HTTP 200 as a transport error.
  bool failed(std::string_view request, const http::Response& response);
  void fail(std::string_view reason, std::string detail);

  std::shared_ptr<TransportContext> context_;
  http::Client& client_;
  State state_ = State::Idle;
  std::string sid_;
  std::size_t maxPayload_ = 1000000;
  std::unique_ptr<http::Request> get_;
  std::unique_ptr<http::Request> post_;
  bool polling_ = false;
  bool posting_ = false;
  std::deque<EnginePacket> queue_;
  unsigned long requestCount_ = 0;
};

}  // namespace platform::socketio
