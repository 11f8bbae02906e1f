#pragma once
// The knockout ticket purchase that the menu's ticket buttons and the
// results panel's Emergency offer share: the request bodies, the request on
// both transports (the first success decides), what counts as a granted
// ticket, and the wallet refresh that follows every reply.

#include <functional>
#include <optional>
#include <string>

#include "network/Common/ServerCall.h"
#include "tournaments/UserTournament.h"

struct PurchaseProductSucceedData;

namespace KnockoutTicketPurchase {

// The menu's body: {"TicketType", "PurchaseTokenPlaceholder"} (lower-case
// h), the placeholder of the last store purchase or null.
std::string MenuTicketBody(KnockoutTicketType ticketType);
// The Emergency ticket's body: {"TicketType": 2, "PurchaseTokenPlaceHolder",
// "PurchaseToken", "PurchaseData", "DataSignature"}; without a store proof
// the token is empty and the data and signature null.
std::string EmergencyTicketBody(const PurchaseProductSucceedData* proof);

// Sends purchase_knockout_ticket with `body`; `onDecided` hears one reply.
std::shared_ptr<Modules::Network::Common::ServerCall> Send(
    std::string body, std::function<void(const Modules::Network::Common::CallReply&)> onDecided);

// The player's record from a reply that granted a ticket: status 200 and a
// readable "userTournament" whose knockout record holds an active ticket.
// None otherwise, with the reason logged.
std::optional<UserTournament> GrantedRecord(const Modules::Network::Common::CallReply& reply);

// Asks for the wallet again (read-only, both transports).
void RefreshWallet();

}  // namespace KnockoutTicketPurchase
