#pragma once
// The player id is the client's only credential: logs show only its last
// four characters ("…e5a6"); a blank id is shown as "NewUser".

#include <string>
#include <string_view>

namespace Modules::Network::Common {

// The id the transports send: the stored id, or "NewUser" when it is empty
// or only white space.
std::string PlayerIdOrNewUser(std::string_view storedId);

// For logs: "…" and the last four characters (whole UTF-8 characters), or
// the id itself when it is "NewUser".
std::string MaskedPlayerId(std::string_view id);

}  // namespace Modules::Network::Common
