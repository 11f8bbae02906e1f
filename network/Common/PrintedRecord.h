#pragma once
// The printed form of the envelope records:
// "<Name> { StatusCode = 200, EventName = SignIn, Response = {...} }", an
// absent response printed as nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Modules::Network::Common {

std::string PrintEnvelope(std::string_view recordName, std::int32_t statusCode, std::string_view eventName,
                          const std::optional<std::string>& response);

}  // namespace Modules::Network::Common
