#pragma once
// One operation sent over each configured transport with the same body, and
// the replies of this very request (not whatever next lands on the slot):
//
//   ServerCall::Create(EventName::ClaimWatchVideoCoin, EndPointName::claim_watch_video_coin, Method::Post)
//       ->SetBody(text)
//       .OnDecided([](const CallReply& reply) { ... })
//       .Send();
//
// On the socket the event is emitted asking for an acknowledgement (the
// server answers it with the envelope it also emits, so the slot hears the
// reply as before); on REST the request is sent once (failures resent when
// ResendFailures asks) and its own outcome heard. The slots of both
// transports hear the replies as they always did.
//
// An operation that completes something (a purchase, a claim, a submitted
// word, a cancel) takes OnDecided: it hears exactly one reply, the first
// success; a refusal only when no success can still come (every configured
// transport answered or gave up), the last one heard; a reply-less CallReply
// when no transport answered at all (each gave up, or none could send).
// Read-only operations take OnEachReply (every transport's reply or
// give-up, each once) or just Send and leave the replies to the slots.
//
// Every call ends: the socket's acknowledgement is bounded by
// TimeoutSeconds, REST by its own time-outs and resends. Cancel() (as the
// screen that made the call hides) ends it at once: nothing more is heard
// and REST stops resending. The call is kept alive by the transports'
// pending outcomes (the socket's acknowledgement, the REST requester).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "network/Common/Envelope.h"
#include "network/Rest/API/EndPointName.h"
#include "network/Socket/IO/EventName.h"
#include "platform/http/Request.h"

namespace Modules::Network::Rest::API {
class RestRequester;
class RestResponse;
}  // namespace Modules::Network::Rest::API

namespace platform::socketio {
struct AckOutcome;
}

namespace Modules::Network::Common {

struct CallReply {
  enum class Via { Socket, Rest };
  Via via = Via::Socket;
  // The reply envelope; none when this transport gave up (no reply will
  // come) or, from OnDecided, when no transport answered.
  std::optional<EnvelopeFields> envelope;

  bool answered() const { return envelope.has_value(); }
  std::int32_t statusCode() const { return envelope ? envelope->StatusCode : 0; }
  const std::optional<std::string>& response() const;
};

class ServerCall : public std::enable_shared_from_this<ServerCall> {
 public:
  using Method = platform::http::Method;
  using Handler = std::function<void(const CallReply& reply)>;
  using QueryParameters = std::map<std::string, std::string>;
  using SuccessRule = std::function<bool(std::int32_t statusCode)>;

  // How long the socket waits for its acknowledgement unless told.
  static constexpr double DefaultSocketTimeoutSeconds = 10.0;

  static std::shared_ptr<ServerCall> Create(Socket::IO::EventName event, Rest::API::EndPointName endpoint,
                                            Method method);
  ServerCall(const ServerCall&) = delete;
  ServerCall& operator=(const ServerCall&) = delete;
  ~ServerCall();

  // The body on both transports (the socket's one argument, the REST body).
  ServerCall& SetBody(std::string text);
  // REST only: the query string.
  ServerCall& SetQueryParam(const QueryParameters& parameters);
  // REST only: failed sends are sent again `delaySeconds` of game time
  // later, at most `maxResends` times.
  ServerCall& ResendFailures(int maxResends, double delaySeconds);
  ServerCall& TimeoutSeconds(double socketSeconds);
  // Which status codes are a success; by default 200.
  ServerCall& SucceedsOn(SuccessRule rule);
  ServerCall& OnDecided(Handler handler);
  ServerCall& OnEachReply(Handler handler);

  // Sends over each configured transport. A call that no transport could
  // send ends (its give-up heard) at the next frame, never inside Send().
  void Send();
  void Cancel();

  // OnDecided has been heard, or the call was cancelled.
  bool Ended() const { return ended_; }
  bool Cancelled() const { return cancelled_; }

 private:
  ServerCall(Socket::IO::EventName event, Rest::API::EndPointName endpoint, Method method);
  void sendOnSocket();
  void sendOnRest();
  void heardSocket(const platform::socketio::AckOutcome& outcome);
  void heardRest(const Rest::API::RestResponse* reply);
  void heard(CallReply reply);
  void decide(const CallReply& reply);
  void endSoon();
  void finish();

  Socket::IO::EventName event_;
  Rest::API::EndPointName endpoint_;
  Method method_;
  std::optional<std::string> body_;
  QueryParameters query_;
  int maxResends_ = 0;
  double resendDelaySeconds_ = 0;
  double socketTimeoutSeconds_ = DefaultSocketTimeoutSeconds;
  SuccessRule succeeds_;
  Handler onDecided_;
  Handler onEachReply_;

  // The requester keeps itself alive while its request is pending.
  std::weak_ptr<Rest::API::RestRequester> rest_;
  // The transports sent on whose outcome is still to come.
  int waiting_ = 0;
  std::optional<CallReply> lastRefusal_;
  bool sent_ = false;
  bool ended_ = false;
  bool cancelled_ = false;
};

}  // namespace Modules::Network::Common
