#pragma once
// Store purchases paid in the store whose validation reply has not come:
// the request bodies that carry their proofs, kept in the save file under
// "PendingStorePurchases" (a JSON list of texts) from before the proof is
// sent until a reply for it arrives, so that neither a closed screen, a lost
// connection nor a restart loses a paid purchase. The main menu sends them
// again each time it is shown; the server grants a repeated proof once.
//
// A shop item's or offer's proof goes to purchase_shop_item; a knockout
// ticket's proof (its body names a "TicketType") to purchase_knockout_ticket,
// which the tournaments send again themselves.

#include <string>
#include <vector>

namespace Modules::Shop::PendingStorePurchases {

inline constexpr const char* SaveKey = "PendingStorePurchases";

// Keeps a proof's body (once).
void Keep(const std::string& body);
// Forgets a proof's body, as its validation reply arrives.
void Forget(const std::string& body);
// Every kept body, in the order kept; none when the save file holds none or
// cannot be read (logged).
std::vector<std::string> All();

bool IsKnockoutTicketProof(const std::string& body);

// Sends every kept shop purchase proof to purchase_shop_item again. A reply
// forgets it; a 200 whose "userShop" can be read stores the wallet and shows
// "shopBuySuccess".
void ResendShopPurchases();

}  // namespace Modules::Shop::PendingStorePurchases
