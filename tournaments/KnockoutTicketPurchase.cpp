/*
 * Covers a knockout ticket purchase from request to result. A caller builds a body with one of the
 * two body functions, passes it to Send, and hands the reply to GrantedRecord, which yields the
 * player's new record or nothing. RefreshWallet is a separate request that the caller has to start
 * itself.
 */
#include "tournaments/KnockoutTicketPurchase.h"

#include "engine/core/Log.h"
#include "json/Json.h"
#include "network/ServerAndData/UserData.h"
#include "network/converters/TreeLookup.h"
#include "shop/Marketplace.h"

namespace KnockoutTicketPurchase {

using Modules::Network::Common::CallReply;
using Modules::Network::Common::ServerCall;
using Modules::Network::Rest::API::EndPointName;
using Modules::Network::Socket::IO::EventName;

namespace {

// Gives JSON null when no placeholder is stored, so both bodies carry the key in either case.
json::Tree Placeholder() {
  return Marketplace::PurchaseTokenPlaceHolder ? json::Tree(*Marketplace::PurchaseTokenPlaceHolder) : json::Tree();
}

}  // namespace

std::string MenuTicketBody(KnockoutTicketType ticketType) {
  json::Tree body = json::Tree::object();
  body["TicketType"] = static_cast<int>(ticketType);
  body["PurchaseTokenPlaceholder"] = Placeholder();
  return json::dump(body);
}

std::string EmergencyTicketBody(const PurchaseProductSucceedData* proof) {
  json::Tree body = json::Tree::object();
  body["TicketType"] = static_cast<int>(KnockoutTicketType::Emergency);
  // This key has a capital H where the menu's body has a small one, so the two bodies cannot share
  // one key constant.
  body["PurchaseTokenPlaceHolder"] = Placeholder();
  body["PurchaseToken"] = proof ? proof->purchaseToken : std::string();
  // Wrapped in json::Tree because both arms of the conditional need one type, and the other arm is
  // a JSON null.
  body["PurchaseData"] = proof ? json::Tree(proof->purchaseData) : json::Tree();
  body["DataSignature"] = proof ? json::Tree(proof->dataSignature) : json::Tree();
  return json::dump(body);
}

std::shared_ptr<ServerCall> Send(std::string body, std::function<void(const CallReply&)> onDecided) {
  auto call = ServerCall::Create(EventName::PurchaseKnockoutTicket, EndPointName::purchase_knockout_ticket,
                                 ServerCall::Method::Post);
  // The callback is set before Send, so it is in place before any reply can arrive.
  call->SetBody(std::move(body)).OnDecided(std::move(onDecided)).Send();
  return call;
}

// The checks run from the outside in: transport, status, body, record, ticket. Each failure logs
// its own reason, and status 200 alone does not count as a grant.
std::optional<UserTournament> GrantedRecord(const CallReply& reply) {
  if (!reply.answered()) {
    engine::Log::warning("The knockout ticket purchase got no reply");
    return std::nullopt;
  }
  if (reply.statusCode() != 200) {
    engine::Log::warning("The knockout ticket purchase was refused with status {}", reply.statusCode());
    return std::nullopt;
  }
  auto tree = json::parse(reply.response().value_or(""));
  // Points into tree, so tree must stay alive until the record has been read. The member's name is
  // matched in any letter case.
  const json::Tree* member =
      tree && tree->is_object() ? content::memberIgnoringCase(*tree, "userTournament") : nullptr;
  if (!member || member->is_null()) {
    engine::Log::warning("The knockout ticket purchase reply has no \"userTournament\"");
    return std::nullopt;
  }
  auto record = json::fromTree<UserTournament>(*member, ServerAndData::UserData::UserReadSettings());
  if (!record) {
    engine::Log::warning("The knockout ticket purchase reply cannot be read: {}", record.error().describe());
    return std::nullopt;
  }
  // A readable record is still rejected when its ticket is not active, so callers need not check
  // that again.
  if (!record->KnockoutTournament || !record->KnockoutTournament->HasActiveTicket) {
    engine::Log::warning("The knockout ticket purchase reply holds no active ticket");
    return std::nullopt;
  }
  return std::move(record).value();
}

// Sets no callback and returns no handle, so the caller does not learn from here how the request
// ended.
void RefreshWallet() {
  ServerCall::Create(EventName::GetUserShop, EndPointName::get_user_shop, ServerCall::Method::Get)->Send();
}

}  // namespace KnockoutTicketPurchase
