#pragma once
// The "connectionError" popup of the connection watchers and transports:
// OK restarts the app, Cancel opens the problem report, both leave it open.
//
// Once the socket watcher has given the connection up, the socket stays
// closed until the app restarts, so nothing else (a REST success, a REST
// ping reply) may hide the popup any more.

namespace Modules::Network::Common {

inline constexpr const char* kConnectionErrorKey = "connectionError";

void ShowConnectionError();
// Hides the popup, unless the socket connection was given up.
void HideConnectionError();

void MarkSocketGivenUp();
bool SocketGivenUp();

}  // namespace Modules::Network::Common
