#pragma once
// The Socket.IO side of the server connection: a manager of the boot object
// (booted when the transport choice is Socket or RestAndSocket). It opens
// one connection to the game server (query "userId", header "gameversion"),
// listens for every EventName and hands each arriving reply or push to the
// slot of that name, in the frame, on the main thread.
//
//   SocketIOHandler::GetUserShop() += onShop;     // add a handler
//   SocketIOHandler::GetUserShop() -= onShop;     // and remove it
//
// A reply with status 102 reaches no slot: the tournament-reset popup shows
// one second later. An event that asks for an acknowledgement gets one
// after its handlers ran. A handler that throws is logged; the others run.
//
// The configuration, the connection and the slots are process-wide (they
// live as long as the engine); only the boot state is per instance.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/managers/IManager.h"
#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"
#include "json/Tree.h"
#include "network/Socket/IO/EventName.h"
#include "network/Socket/IO/SocketConfig.h"
#include "network/Socket/IO/SocketIO3Response.h"
#include "network/Socket/IO/SocketSlots.h"

namespace platform::socketio {
class Manager;
}

namespace Modules::Network::Socket::IO {

class SocketIOHandler : public engine::Behaviour, public Code::Managers::IManager {
 public:
  using Callback = engine::Event<const SocketIO3Response&>;

  // Stores the configuration when one is given.
  static void SetConfig(const std::optional<SocketConfig>& config);
  static const std::optional<SocketConfig>& Config();

  Code::Managers::ManagerState CurrentState() const override { return state_; }
  // Busy, then connects; Complete on every connect event.
  void BootSequence() override;

  // Throws std::invalid_argument "Server Address and Port must be provided".
  static void ValidateConfig();
  // Address, then ":" and the port unless it is -1; throws for a port that
  // is not a decimal integer.
  static std::string BuildServerAddress();

  void ConnectToServer(std::function<void()> onConnected);
  static void StartListening();
  static void StopListening();
  // For good: the game clock stops, the ping stops, nothing reconnects.
  static void DisconnectFromServer();
  static void HandleConnection();
  static void HandleDisconnection();
  // A connection attempt failed: before the first connection, the third in a
  // row shows "connectionError" (a connect hides it).
  static void NoteFailedAttempt();

  // One arriving event (its argument list): the envelope read, status 102
  // intercepted, the slot of `member` invoked, the acknowledgement sent
  // when the event being dispatched asked for one.
  static void Dispatch(EventName member, const json::Tree& args);

  // The connection manager; none before the connect step.
  static platform::socketio::Manager* Manager();

  // The player id the open connection speaks for: its handshake's, or the
  // new account's once "SignUp" came on it. Empty while no connection is open.
  static const std::string& ConnectionPlayerId();
  // The player's id is stored: later handshakes carry it, and an open
  // connection that speaks for another id (made as "NewUser" while another
  // transport signed in) is made again, so the server sees one player.
  static void UsePlayerId(const std::string& userId);

  // Every EventName member, each with its (possibly empty) callback.
  static std::map<EventName, Callback>& GetEventHandlers();

#define TW_SOCKET_SLOT(Property, Member) \
  static Callback& Property() { return GetEventHandlers()[EventName::Member]; }
  TW_SOCKET_SLOTS(TW_SOCKET_SLOT)
#undef TW_SOCKET_SLOT

  void onApplicationQuit() override;

 private:
  Code::Managers::ManagerState state_ = Code::Managers::ManagerState::Offline;
};

}  // namespace Modules::Network::Socket::IO
