#pragma once
// Text as URI data (RFC 3986): every byte but the unreserved characters
// (letters, digits, "-", ".", "_", "~") percent-encoded, and back. Decoding
// leaves a "%" that starts no valid escape as it is.

#include <string>
#include <string_view>

namespace Modules::Network::Common {

std::string EscapeUriData(std::string_view text);
std::string UnescapeUriData(std::string_view text);

}  // namespace Modules::Network::Common
