/*
 * Looks up a click's action by location and state, and carries an equip from the local list to the
 * server and back. SelectAction caches the click, SelectCosmeticItem changes the list and sends it
 * under a new number, HandleReply uses that number to drop late replies, and ApplyReply publishes
 * the returned user. The two request counters are the state that keeps replies in order.
 */
#include "items/cosmetics/ItemCardActions.h"

#include "engine/core/Log.h"
#include "items/cosmetics/ItemContentFiller.h"
#include "json/Json.h"
#include "network/Common/ServerCall.h"
#include "network/ServerAndData/UserData.h"
#include "network/content/RewardType.h"

#include <algorithm>

using Modules::Network::Common::CallReply;
using Modules::Network::Common::ServerCall;
using Modules::Network::Rest::API::EndPointName;
using Modules::Network::Socket::IO::EventName;
using ServerAndData::UserData;

ItemCardActions& ItemCardActions::Instance() {
  static ItemCardActions instance;
  return instance;
}

ItemCardActions::ItemCardActions() {
  const Action equip = [this] { SelectCosmeticItem(); };
  for (ItemCardState state : {ItemCardState::Owned, ItemCardState::Selected, ItemCardState::NotOwned}) {
    cosmeticStateActions[state] = equip;
    shopStateActions[state] = [] {};
  }
  // Assignment copies the maps, so this comes after the loop; an entry changed later in
  // cosmeticStateActions or shopStateActions does not reach this table.
  locationtoActionListMap[ItemLocation::Cosmetics] = cosmeticStateActions;
  locationtoActionListMap[ItemLocation::Shop] = shopStateActions;
}

void ItemCardActions::SelectAction(const ItemConstants::CosmeticItem& itemData, ItemCardState state,
                                   ItemLocation location) {
  // Cached before the lookup because the actions take no arguments: SelectCosmeticItem reads
  // cachedItem.
  cachedItem = itemData;
  cachedState = state;
  cachedLocation = location;
  auto row = locationtoActionListMap.find(location);
  if (row == locationtoActionListMap.end()) return;
  auto action = row->second.find(state);
  if (action != row->second.end() && action->second) action->second();
}

std::string ItemCardActions::ConvertToRequestBody(const std::vector<ItemConstants::CosmeticItem>& cosmetics) {
  json::Tree body = json::Tree::array();
  for (const ItemConstants::CosmeticItem& item : cosmetics) {
    json::Tree entry = json::Tree::object();
    entry["RewardType"] = static_cast<int>(RewardType::COSMETIC);
    entry["Value"]["Type"] = static_cast<int>(item.Type);
    entry["Value"]["Rarity"] = static_cast<int>(item.Rarity);
    entry["Value"]["Index"] = item.Index;
    body.push_back(std::move(entry));
  }
  return body.dump();
}

void ItemCardActions::SelectCosmeticItem() {
  if (!UserData::User) {
    engine::Log::error("ItemCardActions: no signed-in player to dress; nothing sent");
    return;
  }
  // The signed-in player's own list, changed in place.
  std::vector<ItemConstants::CosmeticItem>& list = UserData::User->cosmetic;
  const ItemConstants::CosmeticItem chosen = cachedItem;
  // Type alone decides what is replaced, and the new item goes to the end: with Eye 2 and Body 5
  // worn, choosing Eye 7 leaves Body 5, Eye 7.
  auto same = std::find_if(list.begin(), list.end(), [&](const auto& item) { return item.Type == chosen.Type; });
  if (same != list.end()) list.erase(same);
  list.push_back(chosen);
  UserData::SaveUserCosmetics(list);

  const std::uint64_t request = ++nextRequest_;
  auto call = ServerCall::Create(EventName::UpdateCosmetic, EndPointName::update_cosmetic, ServerCall::Method::Post);
  call->SetBody(ConvertToRequestBody(list)).OnEachReply([this, request](const CallReply& reply) {
    HandleReply(request, reply);
  });
  // The transports keep the call until each has answered or given up.
  call->Send();
}

void ItemCardActions::HandleReply(std::uint64_t request, const CallReply& reply) {
  if (!reply.answered() || !reply.response()) return;
  // Equal numbers pass, so a second reply to the same request is applied too. With requests 1 and
  // 2, once 2 is applied a reply to 1 is dropped; had 2 been unreadable, newestApplied_ would stay
  // 0 and 1 could still be applied.
  if (request < newestApplied_) {
    engine::Log::info("ItemCardActions: the reply to an older equip is left out; a newer one is shown");
    return;
  }
  if (ApplyReply(*reply.response())) newestApplied_ = request;
}

bool ItemCardActions::ApplyReply(const std::string& response) {
  json::Result<::User> user = json::read<::User>(response, UserData::UserReadSettings());
  if (!user || user->userId.empty()) {
    engine::Log::error("ItemCardActions: the equip reply is not a user: {}",
                       user ? std::string("it has no \"userId\"") : user.error().describe());
    return false;
  }
  // The user is stored first, since the check marks are worked out from UserData::LatestUserData;
  // listeners run last, when both steps are done.
  UserData::SetUserData(*user);
  ItemContentFiller::HandleUserSelectedCosmetics();
  OnEquipApplied();
  return true;
}

