/*
 * Turns the transport's success and failure reports into one of three displays: nothing, the
 * poor-connection indicator or the error popup. Initialize subscribes HandleServerResponse to
 * RestHandler's status event; each report then changes the engine-wide counter, and the display
 * follows from its value.
 */
#include "network/Rest/API/RestNetworkStatusMonitor.h"

#include "engine/core/Engine.h"
#include "network/Common/ConnectionErrorPopup.h"
#include "network/Common/GameLinks.h"
#include "network/Rest/API/RestHandler.h"

namespace Modules::Network::Rest::API {

namespace {
// The counter lives as long as the engine (the process).
struct Counter final : engine::EngineModule {
  explicit Counter(engine::Engine&) {}
  int consecutiveErrors = 0;
};
int& consecutiveErrorCount() { return engine::Engine::current().module<Counter>().consecutiveErrors; }
}  // namespace

void RestNetworkStatusMonitor::Initialize() {
  auto& callback = RestHandler::ServerStatusCallback();
  // Removing before adding keeps a repeated Initialize from subscribing twice, which would count
  // each failure double and show the popup after two failures instead of three.
  callback.remove(&RestNetworkStatusMonitor::HandleServerResponse);
  callback.add(&RestNetworkStatusMonitor::HandleServerResponse);
}

void RestNetworkStatusMonitor::HandleServerResponse(bool isSuccessful) {
  if (isSuccessful) {
    ResetErrorState();
    return;
  }
  IncrementErrorCount();
  UpdateConnectionStatus();
}

void RestNetworkStatusMonitor::ResetErrorState() {
  consecutiveErrorCount() = 0;
  HidePoorConnection();
  HideConnectionError();
}

void RestNetworkStatusMonitor::IncrementErrorCount() { ++consecutiveErrorCount(); }

void RestNetworkStatusMonitor::UpdateConnectionStatus() {
  const int count = consecutiveErrorCount();
  if (count <= 0) {
    HidePoorConnection();
    HideConnectionError();
  } else if (count < ErrorConnectionThreshold) {
    HideConnectionError();
    ShowPoorConnection();
  } else {
    HidePoorConnection();
    ShowConnectionError();
  }
}

void RestNetworkStatusMonitor::ShowPoorConnection() {
  auto& links = Common::GameLinks::Get();
  // The setter is called only on a change, so repeated failures do not switch the indicator on
  // again.
  if (!links.poorConnectionActive()) links.setPoorConnection(true);
}

void RestNetworkStatusMonitor::HidePoorConnection() {
  auto& links = Common::GameLinks::Get();
  if (links.poorConnectionActive()) links.setPoorConnection(false);
}

void RestNetworkStatusMonitor::ShowConnectionError() { Common::ShowConnectionError(); }

void RestNetworkStatusMonitor::HideConnectionError() { Common::HideConnectionError(); }

int RestNetworkStatusMonitor::ConsecutiveErrorCount() { return consecutiveErrorCount(); }

}  // namespace Modules::Network::Rest::API
