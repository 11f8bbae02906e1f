/*
 * Builds the reply's text by handing its type name and three members to Common::PrintEnvelope.
 */
#include "network/Rest/API/RestResponse.h"

#include "network/Common/PrintedRecord.h"

namespace Modules::Network::Rest::API {

std::string RestResponse::ToString() const {
  return Common::PrintEnvelope("RestResponse", statusCode_, eventName_, response_);
}

}  // namespace Modules::Network::Rest::API
