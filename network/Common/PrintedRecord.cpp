/*
 * Formats an envelope as one line of text; doubled braces in the format string print as single
 * ones, and an absent response looks like an empty one.
 */
#include "network/Common/PrintedRecord.h"

#include <fmt/format.h>

namespace Modules::Network::Common {

std::string PrintEnvelope(std::string_view recordName, std::int32_t statusCode, std::string_view eventName,
                          const std::optional<std::string>& response) {
  return fmt::format("{} {{ StatusCode = {}, EventName = {}, Response = {} }}", recordName, statusCode, eventName,
                     response ? std::string_view(*response) : std::string_view());
}

}  // namespace Modules::Network::Common
