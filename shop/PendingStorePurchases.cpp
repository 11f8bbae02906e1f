/*
 * Keeps the request bodies of paid purchases as a JSON list in the save file and sends the shop
 * ones again. Keep and Forget each read the whole list through All, change it and write it back
 * through Store. ResendShopPurchases sends a call per shop body, and ApplyShopPurchaseReply
 * handles the reply: it forgets the body, stores the wallet and shows the success notification. A
 * body is identified by its exact text.
 */
#include "shop/PendingStorePurchases.h"

#include <algorithm>

#include "core/SaveFileUtility.h"
#include "core/notifications/NotificationSystem.h"
#include "engine/core/Log.h"
#include "engine/storage/SaveFile.h"
#include "json/Json.h"
#include "network/Common/ServerCall.h"
#include "network/ServerAndData/UserData.h"
#include "network/converters/TreeLookup.h"

namespace Modules::Shop::PendingStorePurchases {

namespace {

using Modules::Network::Common::CallReply;
using Modules::Network::Common::ServerCall;

void Store(const std::vector<std::string>& bodies) {
  engine::SaveFile* file = SaveFileUtility::File();
  if (!file) {
    engine::Log::error("No save file: a paid store purchase's proof is not kept");
    return;
  }
  // An empty list removes the key, so All returns early next time instead of parsing an empty
  // array.
  if (bodies.empty()) {
    file->deleteKey(SaveKey);
    return;
  }
  json::Tree list = json::Tree::array();
  // Each body goes in as a JSON string, not as a nested object, so it comes back with the same
  // text and Forget can match it.
  for (const std::string& body : bodies) list.push_back(body);
  file->set(SaveKey, json::dump(list));
}

void ShowSuccess() {
  NotificationSystem* notifications = NotificationSystem::GetInstance();
  if (!notifications) {
    engine::Log::warning("No notification system to show \"shopBuySuccess\"");
    return;
  }
  auto close = [](const NotificationSystem::CloseAction& closeAction) { closeAction(); };
  notifications->ShowNotification("shopBuySuccess", close, close);
}

void ApplyShopPurchaseReply(const std::string& body, const CallReply& reply) {
  // Without a reply the server's decision is unknown, so the body stays in the list.
  if (!reply.answered()) {
    engine::Log::warning("A kept store purchase got no reply; it is sent again at the next menu show");
    return;
  }
  // Comes before the status and wallet checks, so a refused proof or an unreadable wallet does not
  // lead to another send.
  Forget(body);
  if (reply.statusCode() != 200) {
    engine::Log::warning("A kept store purchase was refused with status {}", reply.statusCode());
    return;
  }
  auto tree = json::parse(reply.response().value_or(""));
  const json::Tree* member = tree && tree->is_object() ? content::memberIgnoringCase(*tree, "userShop") : nullptr;
  if (!member || member->is_null()) {
    engine::Log::warning("A kept store purchase's reply has no \"userShop\"");
    return;
  }
  auto shop = json::fromTree<::UserShop>(*member, ServerAndData::UserData::UserReadSettings());
  if (!shop) {
    engine::Log::warning("A kept store purchase's wallet cannot be read: {}", shop.error().describe());
    return;
  }
  ServerAndData::UserData::SetUserShop(*shop);
  ShowSuccess();
}

}  // namespace

std::vector<std::string> All() {
  engine::SaveFile* file = SaveFileUtility::File();
  if (!file || !file->hasKey(SaveKey)) return {};
  auto tree = json::parse(file->get<std::string>(SaveKey, std::string()));
  std::vector<std::string> bodies;
  if (!tree || !tree->is_array()) {
    engine::Log::warning("The kept store proofs cannot be read");
    return bodies;
  }
  for (const json::Tree& entry : *tree) {
    // Entries that are not strings are skipped, and the next Store writes the list without them.
    if (entry.is_string()) bodies.push_back(entry.get<std::string>());
  }
  return bodies;
}

void Keep(const std::string& body) {
  std::vector<std::string> bodies = All();
  if (std::find(bodies.begin(), bodies.end(), body) != bodies.end()) return;
  bodies.push_back(body);
  Store(bodies);
}

void Forget(const std::string& body) {
  std::vector<std::string> bodies = All();
  // Works on a fresh read of the list, so bodies kept since the call was sent survive.
  std::erase(bodies, body);
  Store(bodies);
}

bool IsKnockoutTicketProof(const std::string& body) {
  auto tree = json::parse(body);
  return tree && tree->is_object() && content::memberIgnoringCase(*tree, "TicketType") != nullptr;
}

void ResendShopPurchases() {
  // All returns its own copy of the list, so a reply that calls Forget does not disturb this loop.
  // The handler captures the body by value because the reply may come after the loop has moved on.
  for (const std::string& body : All()) {
    // Ticket proofs belong to another endpoint and stay in the list untouched.
    if (IsKnockoutTicketProof(body)) continue;
    ServerCall::Create(Network::Socket::IO::EventName::PurchaseShopItem, Network::Rest::API::EndPointName::purchase_shop_item,
                       ServerCall::Method::Post)
        ->SetBody(body)
        .OnDecided([body](const CallReply& reply) { ApplyShopPurchaseReply(body, reply); })
        .Send();
  }
}

}  // namespace Modules::Shop::PendingStorePurchases
