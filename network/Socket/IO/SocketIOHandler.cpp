/*
 * Owns the game's Socket.IO connection and routes what arrives on it. BootSequence checks the
 * configuration and calls ConnectToServer, which builds the manager, attaches the listeners and
 * only then opens the socket; after that the manager reconnects by itself. An arriving event goes
 * through Dispatch, which reads the envelope, invokes the slot kept for its EventName and answers
 * the acknowledgement. Connection, slots and player id sit in SocketIOState, which the static
 * methods share, so SetConfig must have run before the boot.
 */
#include "network/Socket/IO/SocketIOHandler.h"

#include <chrono>
#include <limits>
#include <memory>
#include <stdexcept>

#include "core/managers/MainThreadDispatcher.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "json/Json.h"
#include "network/Common/ConnectionErrorPopup.h"
#include "network/Common/EnumExtensions.h"
#include "network/Common/Envelope.h"
#include "network/Common/GameLinks.h"
#include "network/Common/PlayerIdText.h"
#include "network/Common/QuitFlush.h"
#include "network/Common/ResetCountdown.h"
#include "network/Common/ServerAddress.h"
#include "network/ServerAndData/SignInAgain.h"
#include "network/Socket/IO/SocketPingPongSystem.h"
#include "platform/net/LoopModule.h"
#include "platform/socketio/Manager.h"

namespace Modules::Network::Socket::IO {

namespace {

using Code::Managers::ManagerState;
using Common::GameLinks;

// The transport's process-wide state, bound to the engine: it goes with the
// engine, so no handler or connection outlives the loop it runs on.
struct SocketIOState final : engine::EngineModule {
  explicit SocketIOState(engine::Engine& engine) { engine.module<platform::net::LoopModule>(); }

  std::optional<SocketConfig> config;
  std::map<EventName, SocketIOHandler::Callback> handlers;
  // After the handlers: the connection's listeners reach into them.
  std::unique_ptr<platform::socketio::Manager> manager;
  // Scoped, so a second ConnectToServer replaces the SignUp handler instead of adding another.
  engine::ScopedConnection signUpHandler;
  // Failed attempts before the first connection of the process (the boot).
  int failedBootAttempts = 0;
  bool everConnected = false;
  // Whom the open connection speaks for (see ConnectionPlayerId).
  std::string connectionPlayerId;
};

// A boot whose server cannot be reached is told as soon as the REST side
// tells it (three failures); once connected, the health check decides.
constexpr int kFailedBootAttemptsBeforePopup = 3;

SocketIOState& state() { return engine::Engine::current().module<SocketIOState>(); }

// Only the id of the new account matters here.
struct SignedUpUser {
  std::string userId;
  static constexpr auto jsonMembers = json::members(json::member("userId", &SignedUpUser::userId));
};

}  // namespace

void SocketIOHandler::SetConfig(const std::optional<SocketConfig>& config) {
  if (config) state().config = config;
}

const std::optional<SocketConfig>& SocketIOHandler::Config() { return state().config; }

void SocketIOHandler::BootSequence() {
  state_ = ManagerState::Busy;
  Managers::MainThreadDispatcher::Instance();
  ValidateConfig();
  // The callback is held by the process-wide connection and can outlast this instance, hence the
  // Ref that is checked before use.
  ConnectToServer([self = engine::Ref<SocketIOHandler>(this)] {
    if (SocketIOHandler* handler = self.get()) handler->state_ = ManagerState::Complete;
  });
}

void SocketIOHandler::ValidateConfig() {
  const auto& config = state().config;
  if (!config || config->Address().empty() || config->Port().empty()) {
    throw std::invalid_argument("Server Address and Port must be provided");
  }
}

std::string SocketIOHandler::BuildServerAddress() {
  const auto& config = state().config;
  if (!config) throw std::invalid_argument("Server Address and Port must be provided");
  return Common::JoinAddressAndPort(config->Address(), config->Port());
}

void SocketIOHandler::ConnectToServer(std::function<void()> onConnected) {
  SocketIOState& s = state();
  try {
    // The old connection's listeners come off first, so that tearing it down cannot report a
    // disconnect or deliver an event.
    if (s.manager) StopListening();
    s.manager.reset();

    platform::socketio::Options options;
    options.headers = [](platform::http::Headers& headers) {
      headers.set("gameversion", engine::Engine::current().application().version);
    };
    options.query["userId"] = Common::PlayerIdOrNewUser(GameLinks::Get().userId());
    // Opening is left to the open() at the end; otherwise a connect or a reply could come before
    // its listener is attached.
    options.autoConnect = false;
    options.timeout = std::chrono::minutes(2);
    options.reconnection = true;
    // Doubling waits, so that a server that is down is not asked every second.
    options.reconnectionDelay = std::chrono::milliseconds(500);
    // Nominal waits run 500, 1000, 2000, 4000 and then 5000 ms, because the next doubling to 8000
    // would pass this cap.
    options.reconnectionDelayMax = std::chrono::milliseconds(5000);
    // Retrying practically never ends by itself; DisconnectFromServer is what switches it off.
    options.reconnectionAttempts = std::numeric_limits<int>::max();
    s.manager = std::make_unique<platform::socketio::Manager>(platform::net::LoopModule::current().loop(),
                                                              BuildServerAddress(), std::move(options));

    platform::socketio::Socket& socket = s.manager->socket();
    socket.onDisconnect([](const std::string&) { HandleDisconnection(); });
    socket.onError([](const std::string&) {
      HandleDisconnection();
      NoteFailedAttempt();
    });
    // HandleConnection goes first, so onConnected already finds the player id recorded.
    socket.onConnect([onConnected = std::move(onConnected)] {
      HandleConnection();
      if (onConnected) onConnected();
    });
    StartListening();

    s.signUpHandler = SignUp().add([](const SocketIO3Response& reply) {
      auto user = json::read<SignedUpUser>(reply.Response.value_or(std::string()));
      if (!user || user->userId.empty()) {
        engine::Log::error("SignUp reply without a user id: {}", user ? "empty id" : user.error().describe());
        return;
      }
      engine::Log::info("Update UserId On Socket QueryParam: {}", Common::MaskedPlayerId(user->userId));
      if (auto* manager = Manager()) manager->setQueryParameter("userId", user->userId);
      // The server gave this connection to the new account.
      state().connectionPlayerId = user->userId;
    });
    s.manager->socket().open();
  } catch (const std::exception& error) {
    engine::Log::error("Failed to connect to server: {}", error.what());
    throw;
  }
}

void SocketIOHandler::StartListening() {
  engine::Log::info("Starting socket event listeners");
  SocketIOState& s = state();
  if (!s.manager) return;
  platform::socketio::Socket& socket = s.manager->socket();
  for (const auto& [member, callback] : GetEventHandlers()) {
    const auto name = Common::EnumExtensions::ToEnumString(member);
    if (!name) continue;
    try {
      const std::string event(*name);
      // Removing first keeps a repeated StartListening from delivering the same event twice.
      socket.off(event);
      socket.on(event, [member](const json::Tree& args) { Dispatch(member, args); });
    } catch (const std::exception& error) {
      engine::Log::error("Socket Receive Problem {}", error.what());
    }
  }
}

// Detaches the listeners but leaves the socket as it is. The connect, error and disconnect
// listeners are put back only by ConnectToServer, not by StartListening. "Pong" is not an
// EventName, so SocketPingPongSystem has to remove that one itself.
void SocketIOHandler::StopListening() {
  engine::Log::info("Stopping socket event listeners");
  SocketIOState& s = state();
  if (!s.manager) return;
  platform::socketio::Socket& socket = s.manager->socket();
  socket.onDisconnect({});
  socket.onError({});
  socket.onConnect({});
  for (const auto& [member, callback] : GetEventHandlers()) {
    if (const auto name = Common::EnumExtensions::ToEnumString(member)) socket.off(std::string(*name));
  }
}

void SocketIOHandler::DisconnectFromServer() {
  engine::Log::info("Disconnecting from server");
  engine::Engine::current().setTimeScale(0);
  SocketPingPongSystem::StopIfRunning();
  SocketIOState& s = state();
  if (!s.manager) return;
  // Listeners go before the close, so it is not reported as a lost connection, and reconnection is
  // switched off before it, so no retry follows. The manager object stays, so Manager() is still
  // non-null afterwards.
  StopListening();
  s.manager->setReconnection(false);
  s.manager->socket().disconnect();
}

void SocketIOHandler::NoteFailedAttempt() {
  SocketIOState& s = state();
  // Passes on exactly one count: failures 1 and 2 return, 3 goes on, 4 and later return again, so
  // the popup is not raised on each retry.
  if (s.everConnected || ++s.failedBootAttempts != kFailedBootAttemptsBeforePopup) return;
  engine::Log::error("The game server could not be reached over the socket ({} attempts)", s.failedBootAttempts);
  Common::MarkSocketUnreachable(true);
  Common::ShowConnectionError();
}

void SocketIOHandler::HandleConnection() {
  state().everConnected = true;
  Common::MarkSocketUnreachable(false);
  // The id comes from the query the handshake carried, so a reconnect after SignUp or UsePlayerId
  // records the new one.
  if (auto* manager = Manager()) {
    const auto& query = manager->queryParameters();
    const auto userId = query.find("userId");
    state().connectionPlayerId = userId == query.end() ? std::string() : userId->second;
  }
  if (SocketPingPongSystem* ping = SocketPingPongSystem::Instance()) ping->StartPingPong();
  Common::HideConnectionError();
  engine::Log::info("Connected to server");
}

// Only logs: the manager retries by itself, and telling the player is left to NoteFailedAttempt
// and the ping check.
void SocketIOHandler::HandleDisconnection() { engine::Log::warning("socket disconnected"); }

void SocketIOHandler::Dispatch(EventName member, const json::Tree& args) {
  const std::string_view name = Common::EnumExtensions::ToEnumString(member).value_or("?");
  SocketIOState& s = state();
  // Kept for the comparison after the handlers ran: if one of them dropped or replaced the
  // manager, the acknowledgement is skipped and this pointer is not used again.
  platform::socketio::Manager* manager = s.manager.get();
  if (!manager) return;
  if (!args.is_array() || args.empty()) {
    engine::Log::error("Socket event '{}' came without an argument; dropped", name);
    return;
  }
  auto fields = Common::ReadEnvelope(args[0]);
  if (!fields) {
    engine::Log::error("Socket event '{}' is not a reply envelope ({}); dropped", name, fields.error().describe());
    return;
  }
  const SocketIO3Response reply = SocketIO3Response::From(std::move(*fields));
  // Such a reply ends here: no slot, no SignInAgain and no acknowledgement.
  if (reply.StatusCode == Common::kStatusTournamentReset) {
    Common::ShowResetCountdownSoon("Socket", reply.Response);
    return;
  }
  const std::optional<std::int64_t> ackId = manager->socket().dispatchingAckId();
  // Looked up now, so handlers added after listening began are found.
  if (auto slot = s.handlers.find(member); slot != s.handlers.end()) slot->second.invoke(reply);
  // Has to follow the slot: on a SignUp reply the slot has just set the connection's player id,
  // and Heard is given the new one.
  if (member != EventName::SignIn) ServerAndData::SignInAgain::Heard(reply.StatusCode, ConnectionPlayerId());
  // Any id asks for an answer: 0 is the first id a server gives. A handler
  // may have ended the connection for good (the health check).
  if (ackId && *ackId >= 0 && s.manager.get() == manager) manager->socket().ack(*ackId);
}

platform::socketio::Manager* SocketIOHandler::Manager() { return state().manager.get(); }

// Both cases return a reference, hence the static empty string. The reference follows later
// changes of the id, so copy it to compare across a reconnect.
const std::string& SocketIOHandler::ConnectionPlayerId() {
  static const std::string none;
  SocketIOState& s = state();
  return s.manager && s.manager->socket().isOpen() ? s.connectionPlayerId : none;
}

// Connected as "NewUser" and called with "u42", it puts userId=u42 in the query, then closes and
// reopens the same manager, and HandleConnection records "u42". A second call with "u42" stops at
// the comparison. While the socket is closed only the query changes.
void SocketIOHandler::UsePlayerId(const std::string& userId) {
  platform::socketio::Manager* manager = Manager();
  if (!manager || userId.empty()) return;
  manager->setQueryParameter("userId", userId);
  if (!manager->socket().isOpen() || ConnectionPlayerId() == userId) return;
  engine::Log::info("The socket connection speaks for {}; it connects again as {}",
                    Common::MaskedPlayerId(ConnectionPlayerId()), Common::MaskedPlayerId(userId));
  manager->socket().disconnect();
  manager->socket().open();
}

// Filled on first use with an empty slot for each member of the enum table, so handlers can be
// added before a connection exists. Map nodes do not move, so a slot reference stays valid when
// other entries are added.
std::map<EventName, SocketIOHandler::Callback>& SocketIOHandler::GetEventHandlers() {
  auto& handlers = state().handlers;
  if (handlers.empty()) {
    for (const EventName member : json::enumTable<EventName>.values) handlers[member];
  }
  return handlers;
}

void SocketIOHandler::onApplicationQuit() {
  engine::Log::info("Application quitting - disconnecting from server");
  // What the other quit handlers emit still goes out before the socket closes.
  Common::CloseAfterQuitHandlers(DisconnectFromServer, [] {
    auto* manager = Manager();
    return manager && manager->flushing();
  });
}

}  // namespace Modules::Network::Socket::IO
