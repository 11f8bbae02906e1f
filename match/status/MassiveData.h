#pragma once
// The batched poll reply (game_play_massive_data): one JSON object whose
// members are the reply envelopes of five endpoints. Every member is parsed
// first, then each is handed, in this order, to the REST slot of its
// endpoint as if that endpoint had replied: the status, the opponent's
// power-up uses, the player's power-up state, the latest emoji, the end.
// An absent or null member is skipped; a reply that is not an object hands
// nothing on.

#include "network/Rest/API/RestResponse.h"

namespace Panels {

void DispatchGamePlayMassiveData(const Modules::Network::Rest::API::RestResponse& reply);

}  // namespace Panels
