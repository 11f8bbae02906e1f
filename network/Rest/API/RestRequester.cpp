/*
 * Builds, sends, repeats and resends one HTTP request, and keeps its requester alive meanwhile.
 * Create wires the request's completion to RequestFinished, which lets RestHandler dispatch the
 * reply and then repeats, waits for a resend or settles the outcome. InFlight owns a requester
 * from Send until it is released, so callers need not keep the pointer. Configuration calls belong
 * before Send, and Cancel is final.
 */
#include "network/Rest/API/RestRequester.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <set>
#include <vector>

#include "engine/async/TaskScheduler.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "network/Common/EnumExtensions.h"
#include "network/Common/Envelope.h"
#include "network/Common/GameLinks.h"
#include "network/Common/PlayerIdText.h"
#include "network/Common/UriData.h"
#include "network/Rest/API/RestHandler.h"
#include "platform/http/ClientModule.h"

namespace Modules::Network::Rest::API {

namespace {

// The requesters whose request or re-send is pending. A finished one is
// let go at the next frame, never inside its own request's completion.
// Bound to the engine, after the HTTP client: requests go before the loop.
class InFlight final : public engine::EngineModule {
 public:
  explicit InFlight(engine::Engine& engine) : engine_(engine) {
    // Asking for the HTTP client's module first makes sure it exists before this one is in use.
    engine.module<platform::http::ClientModule>();
    hook_ = engine.addHook(engine::FramePhase::Update, [this] { retired_.clear(); });
  }
  ~InFlight() override {
    // The hook captures this, so it has to go before the object does.
    engine_.removeHook(hook_);
    retired_.clear();
    active_.clear();
  }

  void hold(std::shared_ptr<RestRequester> requester) { active_.insert(std::move(requester)); }
  void release(RestRequester& requester) {
    auto it = active_.find(requester.shared_from_this());
    // Releasing a requester that is not held is harmless, as when Cancel comes before Send or when
    // a release follows one made by a handler.
    if (it == active_.end()) return;
    // Copied to retired_ before the erase, so an owner remains while the requester's own methods
    // are still on the stack.
    retired_.push_back(*it);
    active_.erase(it);
  }

 private:
  engine::Engine& engine_;
  engine::Engine::HookId hook_ = 0;
  std::set<std::shared_ptr<RestRequester>> active_;
  std::vector<std::shared_ptr<RestRequester>> retired_;
};

InFlight& inFlight() { return engine::Engine::current().module<InFlight>(); }

}  // namespace

std::shared_ptr<RestRequester> RestRequester::Create(API::EndPointName endpoint, Method method) {
  // The constructor is private, so make_shared cannot be used here.
  std::shared_ptr<RestRequester> requester(new RestRequester(endpoint, method));
  if (requester->request_) {
    requester->request_->setCallback(
        [weak = std::weak_ptr<RestRequester>(requester)](platform::http::Request&, platform::http::Response& response) {
          if (auto self = weak.lock()) self->RequestFinished(response);
        });
  }
  return requester;
}

RestRequester::RestRequester(API::EndPointName endpoint, Method method) : endpoint_(endpoint) {
  if (Common::GameLinks::Get().connectionType() == ConnectionType::Socket) {
    // Tells a deliberate silence from a refusal: both leave request_ null, but Send logs an error
    // only for the refusal.
    silenced_ = true;
    return;
  }
  const auto name = Common::EnumExtensions::ToEnumString(endpoint);
  if (!name) {
    engine::Log::error("REST request refused: endpoint {} has no name", static_cast<int>(endpoint));
    return;
  }
  const std::string& base = RestHandler::BaseUri();
  if (base.empty()) {
    engine::Log::error("REST request to '{}' refused: the REST transport has not connected (no base address)",
                       *name);
    return;
  }
  request_ = std::make_unique<platform::http::Request>(platform::http::ClientModule::current().client(), method,
                                                       base + std::string(*name));
  SetDefaultHeaderAndFields();
}

RestRequester::~RestRequester() = default;

void RestRequester::SetDefaultHeaderAndFields() {
  // The user id is read once, when the request is built. A requester made before sign-in keeps
  // sending the old value, even on later resends.
  const std::string userId = Common::PlayerIdOrNewUser(Common::GameLinks::Get().userId());
  request_->setMaxRetries(std::numeric_limits<std::int32_t>::max());
  // Other methods keep maxResends_ at 0, so their failures end at once unless ResendFailures
  // raises it.
  if (request_->method() == Method::Get) {
    maxResends_ = std::numeric_limits<int>::max();
    resendDelay_ = RestHandler::ResendDelaySeconds;
  }
  request_->setProcessingTimeout(std::chrono::seconds(8));
  request_->setConnectTimeout(std::chrono::minutes(10));
  request_->setHeader("Content-Type", "application/json");
  request_->setHeader("gameversion", engine::Engine::current().application().version);
  request_->addHeader("userId", userId);
}

RestRequester& RestRequester::SetBody(std::string_view text) {
  if (request_) request_->setBody(std::string(text));
  return *this;
}

RestRequester& RestRequester::SetQueryParam(const QueryParameters& parameters) {
  if (!request_ || parameters.empty()) return *this;
  const std::string& uri = request_->uri();
  const std::size_t queryStart = uri.find_first_of("?#");
  const std::string base = uri.substr(0, queryStart);
  std::string query;
  if (queryStart != std::string::npos && uri[queryStart] == '?') {
    const std::size_t fragment = uri.find('#', queryStart);
    query = uri.substr(queryStart, fragment == std::string::npos ? std::string::npos : fragment - queryStart);
  }
  QueryParameters existing = ParseQueryString(query);
  // New values win over those already in the URI, and a fragment is dropped. Setting Category to 2
  // on "shop?Category=1&Page=3#top" parses Category=1 and Page=3, replaces the first and gives
  // "shop?Category=2&Page=3". The map sorts the parameters by key.
  for (const auto& [key, value] : parameters) existing[key] = value;
  request_->setUri(base + BuildQueryString(existing));
  return *this;
}

RestRequester& RestRequester::AddHeader(std::string_view name, std::string_view value) {
  if (request_) request_->addHeader(name, value);
  return *this;
}

RestRequester& RestRequester::RepeatUntil(std::int32_t untilStatusCode, float repeatDelay) {
  requestDelay_ = repeatDelay;
  repeat_ = true;
  repeatStatusCode_ = untilStatusCode;
  return *this;
}

RestRequester& RestRequester::OnOutcome(Outcome outcome) {
  outcome_ = std::move(outcome);
  return *this;
}

RestRequester& RestRequester::ResendFailures(int maxResends, double delaySeconds) {
  // Negative values are clamped to 0, which means no resend and no delay.
  maxResends_ = std::max(maxResends, 0);
  resendDelay_ = std::max(delaySeconds, 0.0);
  return *this;
}

void RestRequester::Send() {
  if (cancelled_) return;
  const std::string_view name = Common::EnumExtensions::ToEnumString(endpoint_).value_or("?");
  if (silenced_ || !request_) {
    if (!silenced_) engine::Log::error("REST request to '{}' not sent: it was refused when it was made", name);
    // Nothing will be sent, so no reply comes; the outcome hears it in the
    // next frame, not inside the caller's own Send().
    if (outcome_) {
      // InFlight does not hold a requester that sends nothing, so the task captures a strong
      // pointer to keep it alive until the outcome has run.
      engine::TaskScheduler::current().after(0, false, [self = shared_from_this()] { self->settle(nullptr); });
    }
    return;
  }
  // Each Send starts with the full resend allowance, so a repeat is not charged for failures of
  // the round before it.
  resendsUsed_ = 0;
  engine::Log::info("Sending request to : {}", name);
  // Held before sending, so the caller may drop its pointer at once and the completion finds an
  // entry to release.
  inFlight().hold(shared_from_this());
  request_->send();
}

void RestRequester::Cancel() {
  if (cancelled_) return;
  cancelled_ = true;
  repeat_ = false;
  if (resendPending_) {
    engine::TaskScheduler::current().cancelTimer(resendTimer_);
    resendPending_ = false;
  }
  // An aborted request still completes, and RequestFinished then sees cancelled_ and releases. In
  // other states no completion is awaited, so the release happens here.
  if (request_ && request_->state() == platform::http::State::Processing) {
    request_->abort();  // its completion lets the requester go
  } else {
    release();
  }
}

void RestRequester::RequestFinished(platform::http::Response& response) {
  if (cancelled_) {
    release();
    return;
  }
  const std::optional<RestResponse> reply = RestHandler::HandleRequestFinished(*this, response, endpoint_);
  if (reply) {
    const std::int32_t status = reply->StatusCode();
    // A pending tournament reset ends the repeat: the reset popup takes over.
    if (repeat_ && !cancelled_ && status != repeatStatusCode_ && status != Common::kStatusTournamentReset) {
      ResendAfterDelay(requestDelay_);
    } else {
      settle(&*reply);
    }
  } else if (!resendPending_) {
    settle(nullptr);
  }
  // While a resend is pending InFlight must keep its hold, since the timer has only a weak
  // pointer.
  if (!resendPending_) release();
}

void RestRequester::ResendAfterDelay(double delay) { scheduleResend(delay, true); }

void RestRequester::ResendAfterFailure() {
  if (!request_ || cancelled_) return;
  // With maxResends_ at 2, the first and second failures are resent and the third gives up, which
  // makes three sends in all. At 0 the first failure ends here without a log line.
  if (resendsUsed_ >= maxResends_) {
    if (maxResends_ > 0) {
      engine::Log::error("REST request to '{}' given up: it failed {} more times after its first send",
                         Common::EnumExtensions::ToEnumString(endpoint_).value_or("?"), resendsUsed_);
    }
    return;
  }
  ++resendsUsed_;
  scheduleResend(resendDelay_, false);
}

void RestRequester::settle(const RestResponse* reply) {
  if (cancelled_ || !outcome_) return;
  // The outcome is moved out and cleared before the call, so it cannot be heard twice, even if it
  // calls back into this requester. The reply pointer it gets is valid only during the call.
  Outcome outcome = std::move(outcome_);
  outcome_ = nullptr;
  outcome(reply);
}

void RestRequester::scheduleResend(double seconds, bool throughSend) {
  if (!request_ || cancelled_) return;
  resendPending_ = true;
  resendTimer_ = engine::TaskScheduler::current().after(seconds, true, [weak = weak_from_this(), throughSend] {
    auto self = weak.lock();
    if (!self) return;
    // Cleared before sending, or the next completion would take a resend to be pending and never
    // release the requester.
    self->resendPending_ = false;
    if (self->cancelled_) {
      self->release();
    } else if (throughSend) {
      self->Send();
    } else {
      inFlight().hold(self);
      // Bypasses Send, which would reset resendsUsed_ and so keep a limited number of resends from
      // ever running out.
      self->request_->send();
    }
  });
}

void RestRequester::release() { inFlight().release(*this); }

RestRequester::QueryParameters RestRequester::ParseQueryString(std::string_view query) {
  QueryParameters parameters;
  while (!query.empty() && query.front() == '?') query.remove_prefix(1);
  while (!query.empty()) {
    const std::size_t amp = query.find('&');
    const std::string_view piece = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    const std::size_t eq = piece.find('=');
    // Pieces with no '=' or more than one are skipped, so "?a=1&b&c=2=3" yields only a=1. When a
    // key occurs twice, the last value stays.
    if (eq == std::string_view::npos || piece.find('=', eq + 1) != std::string_view::npos) continue;
    parameters[Common::UnescapeUriData(piece.substr(0, eq))] = Common::UnescapeUriData(piece.substr(eq + 1));
  }
  return parameters;
}

std::string RestRequester::BuildQueryString(const QueryParameters& parameters) {
  if (parameters.empty()) return {};
  std::string query = "?";
  for (const auto& [key, value] : parameters) {
    // A length above 1 means that a parameter already follows the "?", so a=1 and b=2 become
    // "?a=1&b=2".
    if (query.size() > 1) query += '&';
    // Keys are escaped too, so that no parameter can change the URI's shape.
    query += Common::EscapeUriData(key);
    query += '=';
    query += Common::EscapeUriData(value);
  }
  return query;
}

}  // namespace Modules::Network::Rest::API
