#pragma once
// The "connectionError" popup of the connection watchers and transports:
// OK restarts the app, Cancel opens the problem report, both leave it open.
//
// Once the socket watcher has given the connection up, the socket stays
// closed until the app restarts, so nothing else (a REST success, a REST
// ping reply) may hide the popup any more. While the socket has not reached
// the server at boot, only its own connection hides it.

namespace Modules::Network::Common {

inline constexpr const char* kConnectionErrorKey = "connectionError";

void ShowConnectionError();
// Hides the popup, unless the socket connection was given up.
void HideConnectionError();

void MarkSocketGivenUp();
bool SocketGivenUp();

// The socket failed to reach the server before its first connection (set)
// or has connected (cleared).
void MarkSocketUnreachable(bool unreachable);

}  // namespace Modules::Network::Common
