#pragma once
// The text of a reply the leaderboard screens act on: a 200 reply's
// `response`, none for a refusal, a give-up or an empty reply.

#include <optional>
#include <string>

#include "network/Common/ServerCall.h"

inline const std::string* SucceededResponse(const Modules::Network::Common::CallReply& reply) {
  if (!reply.answered() || reply.statusCode() != 200 || !reply.response()) return nullptr;
  return &*reply.response();
}
