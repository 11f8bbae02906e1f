#pragma once
// The REST side's health watcher: counts failed requests in a row as the
// REST transport reports them (failures at most once every 2 s, every
// success). One or two: the poor-connection indicator; three or more:
// "connectionError" (OK restarts the app, Cancel opens the problem report).
// A success resets the count and hides both.

#include <string_view>

namespace Modules::Network::Rest::API {

class RestNetworkStatusMonitor {
 public:
  static constexpr int PoorConnectionThreshold = 1;
  static constexpr int ErrorConnectionThreshold = 3;
  static constexpr std::string_view ConnectionErrorId = "connectionError";

  // Listens to RestHandler::ServerStatusCallback (once, however often called).
  static void Initialize();
  static void HandleServerResponse(bool isSuccessful);
  static void ResetErrorState();
  static void IncrementErrorCount();
  static void UpdateConnectionStatus();
  static void ShowPoorConnection();
  static void HidePoorConnection();
  static void ShowConnectionError();
  static void HideConnectionError();

  static int ConsecutiveErrorCount();
};

}  // namespace Modules::Network::Rest::API
