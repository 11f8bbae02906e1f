#pragma once
// The server's base address as both transports build it: the address, then
// ":" and the port unless the port is -1. The port must be a decimal integer.

#include <string>
#include <string_view>

namespace Modules::Network::Common {

// Throws std::invalid_argument when the port is not a decimal integer.
std::string JoinAddressAndPort(std::string_view address, std::string_view port);

}  // namespace Modules::Network::Common
