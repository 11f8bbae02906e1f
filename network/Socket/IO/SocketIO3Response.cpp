/*
 * Prints a delivered reply's three members by handing them to the shared envelope printer.
 */
#include "network/Socket/IO/SocketIO3Response.h"

#include "network/Common/PrintedRecord.h"

namespace Modules::Network::Socket::IO {

std::string SocketIO3Response::ToString() const {
  return Common::PrintEnvelope("SocketIO3Response", StatusCode, EventName, Response);
}

}  // namespace Modules::Network::Socket::IO
