/*
 * Chooses which transports carry a sign-in and in what order. Send either uses the configured
 * transports at once, or sends over one and notes the other in RoadState::waiting. PlayerStored
 * later takes that note and sends the second sign-in, so it belongs after the first reply's player
 * has been stored. PlayerOfReply reads that player out of the reply's text.
 */
#include "network/ServerAndData/SignInRoad.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "json/Json.h"
#include "network/Common/GameLinks.h"
#include "network/Common/PlayerIdText.h"
#include "network/Rest/API/RestRequester.h"
#include "network/ServerAndData/UserData.h"
#include "network/Socket/IO/SocketEmitter.h"
#include "network/Socket/IO/SocketIOHandler.h"
#include "network/converters/TreeLookup.h"
#include "platform/socketio/Manager.h"

namespace ServerAndData {

namespace {

using Modules::Network::Rest::API::EndPointName;
using Modules::Network::Rest::API::RestRequester;
using Modules::Network::Socket::IO::EventName;
using Modules::Network::Socket::IO::SocketEmitter;
using Modules::Network::Socket::IO::SocketIOHandler;

enum class Transport { Socket, Rest };

// Per engine, like the transports.
struct RoadState final : engine::EngineModule {
  explicit RoadState(engine::Engine&) {}
  std::optional<Transport> waiting;
};

RoadState& road() { return engine::Engine::current().module<RoadState>(); }

// No manager counts as not connected, which makes Send start with REST.
bool socketConnected() {
  platform::socketio::Manager* manager = SocketIOHandler::Manager();
  return manager && manager->socket().isOpen();
}

// restLost serves REST only; for the socket it is dropped.
void signInOver(Transport transport, std::function<void()> restLost = {}) {
  if (transport == Transport::Socket) {
    SocketEmitter(EventName::SignIn).Emit();
    return;
  }
  auto requester = RestRequester::Create(EndPointName::sign_in, RestRequester::Method::Post);
  if (restLost) {
    requester->OnOutcome([restLost = std::move(restLost)](const Modules::Network::Rest::API::RestResponse* reply) {
      // Only a null reply counts as lost; a reply with an error status does not.
      if (!reply) restLost();
    });
  }
  requester->Send();
}

}  // namespace

int SignInRoad::Send(bool unknownToServer, std::function<void()> restLost) {
  RoadState& state = road();
  // Forgets a transport left waiting by an earlier call, so this call alone decides what
  // PlayerStored sends.
  state.waiting.reset();
  const ConnectionType type = Modules::Network::Common::GameLinks::Get().connectionType();
  // An unknown id with both transports skips this block and goes one at a time. Otherwise Rest
  // alone sends once and returns 1, while RestAndSocket with a known id sends both and returns 2.
  if (!unknownToServer || type != ConnectionType::RestAndSocket) {
    if (type != ConnectionType::Rest) signInOver(Transport::Socket);
    if (type != ConnectionType::Socket) signInOver(Transport::Rest, std::move(restLost));
    return type == ConnectionType::RestAndSocket ? 2 : 1;
  }
  const Transport first = socketConnected() ? Transport::Socket : Transport::Rest;
  state.waiting = first == Transport::Socket ? Transport::Rest : Transport::Socket;
  engine::Log::info("Signing in over {} first; the other transport follows with the new id",
                    first == Transport::Socket ? "the socket" : "REST");
  signInOver(first, std::move(restLost));
  return 1;
}

void SignInRoad::PlayerStored(const std::string& userId) {
  // The socket gets the id before any sign-in below is sent, and also when no transport is
  // waiting.
  SocketIOHandler::UsePlayerId(userId);
  RoadState& state = road();
  if (!state.waiting) return;
  const Transport next = *state.waiting;
  // Cleared before sending, so a further PlayerStored, after the second transport's own reply,
  // does not start another sign-in.
  state.waiting.reset();
  // Over the socket, an emit while the connection is made again goes out
  // once it is open, on the handshake that carries the id.
  signInOver(next);
}

bool SignInRoad::Waiting() { return road().waiting.has_value(); }

std::optional<::User> SignInRoad::PlayerOfReply(const std::string& json) {
  auto tree = json::parse(json);
  // Text that does not parse, a root that is not an object and a missing member all end as none;
  // "User" matches as well as "user".
  const json::Tree* userTree = tree && tree->is_object() ? content::memberIgnoringCase(*tree, "user") : nullptr;
  if (!userTree) return std::nullopt;
  // An empty userId is not tested for here; SignInAgain's handler checks that itself.
  auto user = json::fromTree<::User>(*userTree, UserData::UserReadSettings());
  if (!user) {
    engine::Log::error("Sign-in reply's player cannot be read: {}", user.error().describe());
    return std::nullopt;
  }
  return *user;
}

}  // namespace ServerAndData
