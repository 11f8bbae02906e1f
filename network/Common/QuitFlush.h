#pragma once
// The last requests of a quit reach the server: the quit handlers send
// them (LogOut, a match-making cancel) in hierarchy order, some after the
// transports' own quit handlers have run, and the program ends right after
// the quit. So a transport closes only once every quit handler has run,
// and the quit then serves the network until what was sent is written, for
// at most kQuitFlushSeconds of real time (a dead server costs no more).
//
//   void SocketIOHandler::onApplicationQuit() {
//     Common::CloseAfterQuitHandlers(DisconnectFromServer, [] { return stillWriting(); });
//   }

#include <functional>

namespace Modules::Network::Common {

inline constexpr double kQuitFlushSeconds = 0.8;

// While the engine quits: `close` runs after every quit handler, then the
// event loop is polled until no transport's `stillWriting` holds (or the
// time is up). Outside a quit, `close` runs at once.
void CloseAfterQuitHandlers(std::function<void()> close, std::function<bool()> stillWriting);

}  // namespace Modules::Network::Common
