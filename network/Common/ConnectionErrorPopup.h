#pragma once
// The "connectionError" popup of the connection watchers and transports:
// OK restarts the app, Cancel opens the problem report, both leave it open.
//
// Once the socket watcher has given the connection up, the socket stays
// closed until the app restarts, so nothing else (a REST success, a REST
// ping reply) may hide the popup any more. While the socket has not reached
// the server at boot, only its own connection hides it.
//
// An operation that failed and that the connection's return does not redo
// (the sign-in) shows it with a retry instead: OK closes it and runs the
// retry. That popup stays when the connection comes back, until OK is
// pressed or CloseConnectionErrorRetry() is called (the operation
// succeeded after all).

#include <functional>

namespace Modules::Network::Common {

inline constexpr const char* kConnectionErrorKey = "connectionError";

void ShowConnectionError();
// Hides the popup, unless the socket connection was given up or the popup
// holds a retry.
void HideConnectionError();

// Replaces a popup showing without a retry. Once the socket was given up
// only the restart helps, and that popup stays.
void ShowConnectionErrorRetry(std::function<void()> retry);
void CloseConnectionErrorRetry();

void MarkSocketGivenUp();
bool SocketGivenUp();

// The socket failed to reach the server before its first connection (set)
// or has connected (cleared).
void MarkSocketUnreachable(bool unreachable);

}  // namespace Modules::Network::Common
