/*
 * Turns one batched reply into ordinary endpoint replies and feeds them to the REST slots of those
 * endpoints, so a receiver needs no separate batch case. Two passes over one table do the work:
 * the first fills an optional reply per row, the second calls the slots of the filled rows.
 */
#include "match/status/MassiveData.h"

#include <array>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "json/Json.h"
#include "network/Common/Envelope.h"
#include "network/Rest/API/RestHandler.h"

namespace Panels {

using Modules::Network::Rest::API::RestHandler;
using Modules::Network::Rest::API::RestResponse;

namespace {

using Slot = RestHandler::Callback& (*)();

constexpr std::array<std::pair<const char*, Slot>, 5> kMembers{{
    {"game_current_status", &RestHandler::GameCurrentStatus},
    {"get_opponent_used_power_ups", &RestHandler::GetOpponentUsedPowerUps},
    {"get_user_power_up", &RestHandler::GetUserPowerUp},
    {"get_latest_casted_emoji", &RestHandler::GetLatestCastedEmoji},
    {"game_has_ended", &RestHandler::GameHasEnded},
}};

}  // namespace

void DispatchGamePlayMassiveData(const RestResponse& reply) {
  if (!reply.Response()) return;
  auto tree = json::parse(*reply.Response());
  if (!tree || !tree->is_object()) {
    engine::Log::error("The batched status reply is not a JSON object");
    return;
  }
  std::array<std::optional<RestResponse>, kMembers.size()> parsed;
  for (std::size_t i = 0; i < kMembers.size(); ++i) {
    const auto member = tree->find(kMembers[i].first);
    if (member == tree->end() || member->is_null()) continue;
    auto fields = Modules::Network::Common::ReadEnvelope(*member);
    if (!fields) {
      engine::Log::error("The member \"{}\" of the batched status reply is not a reply", kMembers[i].first);
      // A malformed member costs only its own delivery; the remaining rows are still read.
      continue;
    }
    parsed[i] = RestResponse::From(std::move(*fields));
  }
  for (std::size_t i = 0; i < kMembers.size(); ++i) {
    // The slot is fetched at the moment of the call, so a callback that an earlier one in this
    // loop has replaced is already the new one.
    if (parsed[i]) kMembers[i].second()(*parsed[i]);
  }
}

}  // namespace Panels
