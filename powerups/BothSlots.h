#pragma once
// Hears one reply on both transports' slots: `handle` gets the reply's
// response text, whichever transport brought it. The connections are
// appended to `out`; disconnecting them stops the hearing.
#include <optional>
#include <string>
#include <vector>

#include "engine/events/Connection.h"
#include "network/Rest/API/RestResponse.h"
#include "network/Socket/IO/SocketIO3Response.h"

template <class SocketSlot, class RestSlot, class Handle>
void ConnectBothSlots(std::vector<engine::Connection>& out, SocketSlot& socket, RestSlot& rest, Handle handle) {
  out.push_back(socket.add(
      [handle](const Modules::Network::Socket::IO::SocketIO3Response& reply) { handle(reply.Response); }));
  out.push_back(
      rest.add([handle](const Modules::Network::Rest::API::RestResponse& reply) { handle(reply.Response()); }));
}

inline void DisconnectAll(std::vector<engine::Connection>& connections) {
  for (auto& c : connections) c.disconnect();
  connections.clear();
}
