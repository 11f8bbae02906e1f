/*
 * Connects one reply routine to both the socket and the REST transport, sends reads through
 * ServerCall and reads the win streak from a reply. The caller owns the two connections, and the
 * handlers change them as answers arrive, so both must live as long as the owner. The Keep value
 * decides which of them survive an answer.
 */
#include "menu/MainMenuReplies.h"

#include "json/Json.h"
#include "json/Text.h"
#include "network/Common/ServerCall.h"
#include "network/Rest/API/RestHandler.h"
#include "network/Socket/IO/SocketIOHandler.h"
#include "network/converters/TreeLookup.h"

namespace MainMenuReplies {

using Modules::Network::Common::ServerCall;
using Modules::Network::Rest::API::RestHandler;
using Modules::Network::Rest::API::RestResponse;
using Modules::Network::Socket::IO::SocketIO3Response;
using Modules::Network::Socket::IO::SocketIOHandler;

void AttachPair(const engine::Object& owner, engine::Connection& socket, engine::Connection& rest, Operation operation,
                Keep keep, Handler handler) {
  // Both handlers share one copy of the routine.
  auto shared = std::make_shared<Handler>(std::move(handler));
  engine::Ref<const engine::Object> alive(owner);
  // A slot that is still connected keeps its old handler, and the new routine is not used for it.
  if (!socket.connected()) {
    socket = SocketIOHandler::GetEventHandlers()[operation.event] += [alive, shared, keep, &socket,
                                                                       &rest](const SocketIO3Response& r) {
      if (!alive) return;
      // Disconnecting comes before the routine runs, so a routine that attaches the pair again
      // finds the slot free.
      if (keep != Keep::Attached) socket.disconnect();
      if (keep == Keep::FirstDecides) rest.disconnect();
      (*shared)(r.Response.value_or(""));
    };
  }
  if (!rest.connected()) {
    rest = RestHandler::GetEventHandlers()[operation.endpoint] += [alive, shared, keep, &socket,
                                                                   &rest](const RestResponse& r) {
      if (!alive) return;
      if (keep != Keep::Attached) rest.disconnect();
      if (keep == Keep::FirstDecides) socket.disconnect();
      (*shared)(r.Response().value_or(""));
    };
  }
}

void SendRead(Operation operation) {
  ServerCall::Create(operation.event, operation.endpoint, ServerCall::Method::Get)->Send();
}

// Anything unreadable counts as a streak of 0; {"WinStreak": 3} gives 3, as the key's case is
// ignored.
int ReadWinStreak(const std::string& json) {
  auto tree = json::parse(json);
  if (!tree || !tree->is_object()) return 0;
  const json::Tree* streak = content::memberIgnoringCase(*tree, "winStreak");
  if (!streak) return 0;
  const std::optional<std::string> text = content::scalarText(*streak);
  if (!text) return 0;
  return json::parseInteger<int>(*text).value_or(0);
}

}  // namespace MainMenuReplies
