#pragma once
// The one way to send an HTTP request to the game server: one requester per
// request, created, configured and sent at once.
//
//   RestRequester::Create(EndPointName::get_shop_category, Method::Get)
//       ->SetQueryParam({{"Category", "2"}})
//       .Send();
//
// The URI is RestHandler::BaseUri() followed by the endpoint's name; the
// request carries "Content-Type: application/json", "gameversion" and the
// player's "userId" ("NewUser" before the first sign-in). Its completion
// goes to RestHandler::HandleRequestFinished, which dispatches the reply to
// the endpoint's slot. With the transport choice Socket nothing is built or
// sent. A requester made before the REST transport has connected (no base
// address yet) is refused: it logs an error and never sends.
//
// A repeat rule (RepeatUntil) sends the request again, RequestDelay seconds
// of game time after each reply whose status differs from the wanted one;
// Cancel() stops it (and any re-send or reply still to come), as the screen
// that started it is left.
//
// A failed GET is sent again one second of game time later, as many times as
// ResendFailures allows (a POST is not, unless ResendFailures asks for it).
//
// The requester keeps itself alive while its request or a re-send is
// pending; it goes with the engine.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "network/Rest/API/EndPointName.h"
#include "network/Rest/API/RestResponse.h"
#include "platform/http/Request.h"

namespace Modules::Network::Rest::API {

class RestRequester : public std::enable_shared_from_this<RestRequester> {
 public:
  using Method = platform::http::Method;
  using QueryParameters = std::map<std::string, std::string>;

  static std::shared_ptr<RestRequester> Create(API::EndPointName endpoint, Method method);
  RestRequester(const RestRequester&) = delete;
  RestRequester& operator=(const RestRequester&) = delete;
  ~RestRequester();

  RestRequester& SetBody(std::string_view text);
  RestRequester& SetQueryParam(const QueryParameters& parameters);
  RestRequester& AddHeader(std::string_view name, std::string_view value);
  RestRequester& RepeatUntil(std::int32_t untilStatusCode, float repeatDelay);
  // This request's own outcome, heard once: the reply envelope (whatever its
  // statusCode) after the endpoint's slot heard it, or nullptr when no reply
  // will come (the failure is not resent, or its resends are used up). Not
  // called after Cancel().
  using Outcome = std::function<void(const RestResponse* reply)>;
  RestRequester& OnOutcome(Outcome outcome);
  // Failed sends (transport error, HTTP error, time-out) of this request,
  // POST included, are sent again `delaySeconds` of game time later, at most
  // `maxResends` times; then the outcome hears nullptr.
  RestRequester& ResendFailures(int maxResends, double delaySeconds);
  void Send();
  // Stops the repeat, any pending re-send, and the request in flight (its
  // reply, if it still comes, reaches no handler).
  void Cancel();

  API::EndPointName EndPointName() const { return endpoint_; }
  // None when nothing was built (transport choice Socket, or no base address).
  platform::http::Request* Request() { return request_.get(); }
  const platform::http::Request* Request() const { return request_.get(); }
  bool Repeat() const { return repeat_; }
  float RequestDelay() const { return requestDelay_; }
  std::int32_t RepeatStatusCode() const { return repeatStatusCode_; }
  bool Cancelled() const { return cancelled_; }

  static QueryParameters ParseQueryString(std::string_view query);
  static std::string BuildQueryString(const QueryParameters& parameters);

  // For RestHandler's failure path: the request is sent again, as it is,
  // when its resends allow; otherwise its outcome hears that no reply comes.
  void ResendAfterFailure();

 private:
  RestRequester(API::EndPointName endpoint, Method method);
  void SetDefaultHeaderAndFields();
  void RequestFinished(platform::http::Response& response);
  void ResendAfterDelay(double delay);
  // A repeat goes through Send(); the failure path's re-send sends the request as it is.
  void scheduleResend(double seconds, bool throughSend);
  // Hands the outcome its answer (once), unless cancelled.
  void settle(const RestResponse* reply);
  void release();

  API::EndPointName endpoint_;
  std::unique_ptr<platform::http::Request> request_;
  bool repeat_ = false;
  float requestDelay_ = 0;
  std::int32_t repeatStatusCode_ = 0;
  bool silenced_ = false;
  bool cancelled_ = false;
  bool resendPending_ = false;
  std::uint64_t resendTimer_ = 0;
  Outcome outcome_;
  int maxResends_ = 0;
  double resendDelay_ = 0;
  int resendsUsed_ = 0;
};

}  // namespace Modules::Network::Rest::API
