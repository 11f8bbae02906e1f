/*
 * Runs the REST connection from boot to quit on one engine-bound RestState that the static methods
 * share. BootSequence checks the configuration and calls ConnectToServer, which stores the base
 * address, opens the listening gate and sends a ping whose reply completes the boot. RestRequester
 * passes its finished requests to HandleRequestFinished, which hands replies to the endpoint slots
 * and failures to DelayAndSend. That calls back into the requester for a resend and schedules the
 * health report. SetConfig has to come before the boot, and the base address before the first
 * requester is created.
 */
#include "network/Rest/API/RestHandler.h"

#include <limits>
#include <stdexcept>

#include "core/managers/MainThreadDispatcher.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "json/Text.h"
#include "network/Common/ConnectionErrorPopup.h"
#include "network/Common/Envelope.h"
#include "network/Common/QuitFlush.h"
#include "network/Common/ResetCountdown.h"
#include "network/Common/ServerAddress.h"
#include "network/Rest/API/RestNetworkStatusMonitor.h"
#include "network/Rest/API/RestPingPongSystem.h"
#include "network/Rest/API/RestRequester.h"
#include "network/ServerAndData/SignInAgain.h"
#include "platform/http/ClientModule.h"
#include "platform/http/Uri.h"

namespace Modules::Network::Rest::API {

namespace {

using Code::Managers::ManagerState;

// The transport's process-wide state, bound to the engine.
struct RestState final : engine::EngineModule {
  explicit RestState(engine::Engine& engine) : lastFailureReport(engine.clock().localNow()) {}

  std::optional<RestConfig> config;
  // Stays empty until GetEventHandlers first runs, so code that reads it directly has to look a
  // slot up rather than assume it exists.
  std::map<EndPointName, RestHandler::Callback> handlers;
  engine::Event<bool> serverStatus;
  // While this is false, HandleRequestFinished drops completions, so their requesters settle with
  // no reply.
  bool listening = false;
  std::string baseUri;
  RestHandler::LocalTime lastFailureReport;
  // Until the first ping reply, every failure is reported: the player who
  // cannot reach the server at all hears of it within a few seconds.
  bool connected = false;
};

RestState& state() { return engine::Engine::current().module<RestState>(); }

void reportFailureRateLimited() {
  RestState& s = state();
  const auto now = engine::Engine::current().clock().localNow();
  // Only a report that goes out moves lastFailureReport, so steady failures still get through.
  // With failures at 10 s, 11 s and 12 s, the first is reported, the second is dropped (1 < 2) and
  // the third is reported (2 is not less than 2).
  if (s.connected && now - s.lastFailureReport < std::chrono::seconds(RestHandler::ServerStatusCallbackRateLimitSec)) {
    return;
  }
  s.serverStatus.invoke(false);
  s.lastFailureReport = now;
}

}  // namespace

void RestHandler::SetConfig(const std::optional<RestConfig>& config) {
  // An empty argument keeps the configuration already stored; it does not clear it.
  if (config) state().config = config;
}

const std::optional<RestConfig>& RestHandler::Config() { return state().config; }

void RestHandler::BootSequence() {
  state_ = ManagerState::Busy;
  Managers::MainThreadDispatcher::Instance();
  ValidateConfig();
  // The callback sits in the engine-wide ping slot and can outlive this object, so it holds an
  // engine reference and checks it before touching state_.
  ConnectToServer([self = engine::Ref<RestHandler>(this)] {
    if (RestHandler* handler = self.get()) handler->state_ = ManagerState::Complete;
  });
}

void RestHandler::ValidateConfig() {
  const auto& config = state().config;
  if (!config || config->Address().empty() || config->Port().empty()) {
    throw std::invalid_argument("Server Address and Port must be provided");
  }
}

std::string RestHandler::BuildServerAddress() {
  const auto& config = state().config;
  if (!config) throw std::invalid_argument("Server Address and Port must be provided");
  // RestRequester appends the endpoint's name straight to this text, so the API path has to bring
  // any separator needed between them.
  std::string base = Common::JoinAddressAndPort(config->Address(), config->Port()) + config->APIEndPoint();
  std::string error;
  if (!platform::http::Uri::parse(base, &error)) {
    throw std::invalid_argument("the server address '" + base + "' is not a URI: " + error);
  }
  return base;
}

void RestHandler::ConnectToServer(std::function<void()> onConnected) {
  try {
    // This must come before Create below: a requester made while the base address is empty is
    // refused and never sends.
    state().baseUri = BuildServerAddress();
    RestNetworkStatusMonitor::Initialize();
    auto ping = RestRequester::Create(EndPointName::ping, platform::http::Method::Get);
    // The boot waits for the server: its one ping goes again every second
    // until answered, while the connection popup offers the restart.
    ping->ResendFailures(std::numeric_limits<int>::max(), ResendDelaySeconds);
    // The gate opens before the ping goes out, because a reply that arrives while it is closed is
    // dropped and the boot would not complete.
    StartListening();
    // Clearing first keeps a second connect from running an earlier onConnected as well. The new
    // handler stays on the slot after the first reply, so what it calls must bear being run again
    // by a later ping.
    Ping().clear();
    Ping().add([onConnected = std::move(onConnected)](const RestResponse&) {
      HandleConnection();
      if (onConnected) onConnected();
      RestPingPongSystem::Instance();
    });
    ping->Send();
  } catch (const std::exception& error) {
    engine::Log::error("Failed to connect to server: {}", error.what());
    // The error is logged here but still reaches the caller of BootSequence.
    throw;
  }
}

void RestHandler::StartListening() {
  engine::Log::info("Starting app event listeners");
  state().listening = true;
}

void RestHandler::StopListening() {
  engine::Log::info("Stopping app event listeners");
  state().listening = false;
}

void RestHandler::HandleConnection() {
  // Nothing sets this back to false, so from the first ping reply on the failure reports stay
  // rate-limited, even if the server is lost again.
  state().connected = true;
  Common::HideConnectionError();
  engine::Log::info("Connected to server");
}

void RestHandler::DisconnectFromServer() {
  engine::Log::info("Disconnecting from server");
  // Game time stops here, and the resend and failure-report timers run on it, so those still
  // pending do not come due while the scale stays 0.
  engine::Engine::current().setTimeScale(0);
  StopListening();
}

std::optional<RestResponse> RestHandler::HandleRequestFinished(RestRequester& requester,
                                                               const platform::http::Response& response,
                                                               EndPointName endpoint) {
  using platform::http::State;
  RestState& s = state();
  if (!s.listening) return std::nullopt;
  std::string reason;
  switch (response.state) {
    case State::Initial:
    case State::Processing:
      return std::nullopt;
    case State::Finished:
      if (response.isSuccess()) {
        auto fields = Common::ReadEnvelope(std::string_view(response.body));
        if (!fields) {
          engine::Log::error("Reply of '{}' is not a reply envelope: {}", requester.Request()->uri(),
                             fields.error().describe());
          // A body that cannot be read counts as no reply but not as a failed send: nothing is
          // resent or reported to the monitor, and the requester's outcome hears nullptr.
          return std::nullopt;
        }
        RestResponse reply = RestResponse::From(std::move(*fields));
        if (reply.StatusCode() == Common::kStatusTournamentReset) {
          Common::ShowResetCountdownSoon("REST", reply.Response());
          // Returning the reply, not nothing, lets the requester see this status, end its repeat
          // and settle its outcome with it.
          return reply;
        }
        // The slot hears the reply before the requester's own outcome does, since the outcome is
        // settled only after this method returns. A handler may cancel the requester here, which
        // RequestFinished checks for afterwards.
        if (auto slot = s.handlers.find(endpoint); slot != s.handlers.end()) slot->second.invoke(reply);
        // The sign-in's own reply is kept out of this check. For the others, the user id is the
        // one the request was sent with, not the current one.
        if (endpoint != EndPointName::sign_in) {
          ServerAndData::SignInAgain::Heard(reply.StatusCode(),
                                            requester.Request()->headers().get("userId").value_or(""));
        }
        // Resets the monitor's count of failures in a row and hides its warnings.
        s.serverStatus.invoke(true);
        return reply;
      }
      reason = "the server sent an error.";
      reason += "Status Code: " + std::to_string(response.statusCode) + "-" + response.statusMessage + " ";
      reason += "URI: " + requester.Request()->uri();
      reason += "Message: ";
      // An error page can be long: its start says what it is.
      reason += json::utf8Excerpt(response.body, ErrorBodyLogBytes);
      break;
    case State::Error:
      reason = "Request Finished with Error! ";
      reason += response.errorText.empty() ? std::string("No Exception") : response.errorText;
      break;
    case State::Aborted:
      reason = "Request Aborted!";
      break;
    case State::ConnectionTimedOut:
      reason = "Connection Timed Out!";
      break;
    case State::ProcessingTimedOut:
      reason = "Processing the request Timed Out!";
      break;
    default:
      throw std::out_of_range("unknown request state");
  }
  // The cases that break out of the switch end here. The empty result does not tell the requester
  // whether a resend is coming; it learns that from its own pending flag, set during this call.
  OnDisconnectedOrError(requester, response, reason);
  return std::nullopt;
}

void RestHandler::OnDisconnectedOrError(RestRequester& requester, const platform::http::Response&,
                                        const std::string& reason) {
  DelayAndSend(requester);
  engine::Log::error("{}", reason);
}

void RestHandler::DelayAndSend(RestRequester& requester) {
  // The resend is scheduled synchronously, because RequestFinished looks at the pending flag as
  // soon as the handler returns. The report below is scheduled whether or not a resend was
  // granted, and its lambda captures nothing, so it does not depend on the requester living on.
  requester.ResendAfterFailure();
  engine::TaskScheduler::current().after(ResendDelaySeconds, true, [] { reportFailureRateLimited(); });
}

engine::Event<bool>& RestHandler::ServerStatusCallback() { return state().serverStatus; }

bool RestHandler::Listening() { return state().listening; }

const std::string& RestHandler::BaseUri() { return state().baseUri; }

RestHandler::LocalTime RestHandler::LastServerStatusCallbackTime() { return state().lastFailureReport; }

std::map<EndPointName, RestHandler::Callback>& RestHandler::GetEventHandlers() {
  auto& handlers = state().handlers;
  if (handlers.empty()) {
    // Indexing creates an empty event for each endpoint. Map entries do not move, so a slot
    // reference handed out earlier stays valid.
    for (const EndPointName member : json::enumTable<EndPointName>.values) handlers[member];
  }
  return handlers;
}

void RestHandler::onApplicationQuit() {
  engine::Log::info("Application quitting - disconnecting from server");
  // The requests of the other quit handlers (LogOut) are still written.
  Common::CloseAfterQuitHandlers(DisconnectFromServer, [] {
    return platform::http::ClientModule::current().client().requestsInFlight() > 0;
  });
}

}  // namespace Modules::Network::Rest::API
