#pragma once
// One reply or push as the socket transport delivers it to a slot: the
// envelope's three members, settable.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "network/Common/Envelope.h"

namespace Modules::Network::Socket::IO {

struct SocketIO3Response {
  std::int32_t StatusCode = 0;
  std::string EventName;
  std::optional<std::string> Response;

  static SocketIO3Response From(Common::EnvelopeFields fields) {
    return {fields.StatusCode, std::move(fields.EventName), std::move(fields.Response)};
  }

  // "SocketIO3Response { StatusCode = 200, EventName = SignIn, Response = {...} }".
  std::string ToString() const;

  friend bool operator==(const SocketIO3Response&, const SocketIO3Response&) = default;
  friend std::ostream& operator<<(std::ostream& out, const SocketIO3Response& r) { return out << r.ToString(); }
};

}  // namespace Modules::Network::Socket::IO
