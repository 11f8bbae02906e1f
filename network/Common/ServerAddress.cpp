/*
 * Checks the port by parsing it, then appends its original text, so "host" and "3000" give
 * "host:3000" and a port of "-1" gives "host".
 */
#include "network/Common/ServerAddress.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>

namespace Modules::Network::Common {

std::string JoinAddressAndPort(std::string_view address, std::string_view port) {
  std::int32_t number = 0;
  const auto* end = port.data() + port.size();
  const auto [last, error] = std::from_chars(port.data(), end, number);
  // Parsing stops at the first character that is not a digit, so "80a" is caught by last != end; a
  // number too large for 32 bits sets the error.
  if (port.empty() || error != std::errc() || last != end) {
    throw std::invalid_argument("the port '" + std::string(port) + "' is not a decimal integer");
  }
  std::string joined(address);
  if (number != -1) {
    joined += ':';
    joined += port;
  }
  return joined;
}

}  // namespace Modules::Network::Common
