#pragma once
// The HTTP side of the server connection: a manager of the boot object
// (booted when the transport choice is Rest or RestAndSocket). It builds the
// base address, proves the server reachable with one GET "ping", and turns
// every finished request into a RestResponse handed to the slot of the
// endpoint that was requested, in the frame, on the main thread.
//
//   RestHandler::GetUserShop() += onShop;     // add a handler
//   RestHandler::GetUserShop() -= onShop;     // and remove it
//
// A reply with status 102 reaches no slot: the tournament-reset popup shows
// one second later. An HTTP error, a transport error or a time-out is
// logged; a failed GET is sent again after 1 s of game time (a POST never);
// the health monitor hears of failures at most once every 2 s and of every
// success. A handler that throws is logged; the others run.
//
// The configuration, base address, slots and status callback are
// process-wide (they live as long as the engine); only the boot state is
// per instance.

#include <chrono>

#include <date/date.h>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/managers/IManager.h"
#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"
#include "network/Rest/API/EndPointName.h"
#include "network/Rest/API/RestConfig.h"
#include "network/Rest/API/RestResponse.h"
#include "network/Rest/API/RestSlots.h"
#include "platform/http/Response.h"

namespace Modules::Network::Rest::API {

class RestRequester;

class RestHandler : public engine::Behaviour, public Code::Managers::IManager {
 public:
  using Callback = engine::Event<const RestResponse&>;
  using LocalTime = date::local_time<std::chrono::system_clock::duration>;

  static constexpr int ServerStatusCallbackRateLimitSec = 2;
  static constexpr double ResendDelaySeconds = 1.0;

  // Stores the configuration when one is given.
  static void SetConfig(const std::optional<RestConfig>& config);
  static const std::optional<RestConfig>& Config();

  Code::Managers::ManagerState CurrentState() const override { return state_; }
  // Busy, then the ping; Complete when a ping reply reaches its slot.
  void BootSequence() override;

  // Throws std::invalid_argument "Server Address and Port must be provided".
  static void ValidateConfig();
  // Address, ":" and the port unless it is -1, then the API path. Throws
  // for a port that is not a decimal integer or a result that is no URI.
  static std::string BuildServerAddress();

  void ConnectToServer(std::function<void()> onConnected);
  static void StartListening();
  static void StopListening();
  static void HandleConnection();
  static void DisconnectFromServer();

  // A finished request of `requester` (for `endpoint`): the reply record,
  // dispatched to the slot (a pending tournament reset is not dispatched:
  // its popup shows), or nothing.
  static std::optional<RestResponse> HandleRequestFinished(RestRequester& requester,
                                                           const platform::http::Response& response,
                                                           EndPointName endpoint);
  static void OnDisconnectedOrError(RestRequester& requester, const platform::http::Response& response,
                                    const std::string& reason);
  // The requester's resend rule decides whether it is sent again (a GET
  // after 1 s of game time); then, 1 s later, the rate-limited failure report.
  static void DelayAndSend(RestRequester& requester);

  // Health reports: true after each handled reply, false after a failure.
  static engine::Event<bool>& ServerStatusCallback();
  static bool Listening();
  // Empty until the connect step.
  static const std::string& BaseUri();
  static LocalTime LastServerStatusCallbackTime();

  // Every EndPointName member, each with its (possibly empty) callback.
  static std::map<EndPointName, Callback>& GetEventHandlers();

#define TW_REST_SLOT(Property, Member) \
  static Callback& Property() { return GetEventHandlers()[EndPointName::Member]; }
  TW_REST_SLOTS(TW_REST_SLOT)
#undef TW_REST_SLOT

  void onApplicationQuit() override;

 private:
  Code::Managers::ManagerState state_ = Code::Managers::ManagerState::Offline;
};

}  // namespace Modules::Network::Rest::API
