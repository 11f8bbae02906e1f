#include "items/cosmetics/ItemContentFiller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "items/AtlasManager.h"
#include "items/cosmetics/CosmeticsPanel.h"
#include "json/Json.h"
#include "network/Common/ServerCall.h"
#include "network/ServerAndData/UserData.h"
#include "network/content/Rewards.h"
#include "network/converters/RewardConverter.h"
#include "network/dto/UserShop.h"

#include <algorithm>

using Modules::Network::Common::CallReply;
using Modules::Network::Common::ServerCall;
using Modules::Network::Rest::API::EndPointName;
using Modules::Network::Socket::IO::EventName;
using ServerAndData::UserData;

std::optional<::UserShop> ItemContentFiller::ReadUserShop(const CallReply& reply) {
  if (!reply.answered() || !reply.response()) return std::nullopt;
  json::ReadSettings settings{{std::make_shared<RewardConverter>()}, true};
  json::Result<::UserShop> shop = json::read<::UserShop>(*reply.response(), settings);
  if (!shop) {
    engine::Log::error("The player's shop reply is not a shop: {}", shop.error().describe());
    return std::nullopt;
  }
  return std::move(*shop);
}

bool ItemContentFiller::Loading() const { return loadingOverlay && loadingOverlay->activeSelf(); }

void ItemContentFiller::onEnable() {
  if (scrollRect) scrollRect->setVerticalNormalizedPosition(1);
  const int owned = UserData::GetOwnedCosmeticsCount();
  if (cacheOwnedCosmeticCount < owned) {
    itemOwnedCountChanged = true;
    cacheOwnedCosmeticCount = owned;
  }
  if (itemOwnedCountChanged || firstTimeLoading) {
    firstTimeLoading = false;
    if (loadingOverlay) loadingOverlay->setActive(true);
    if (call_) call_->Cancel();
    engine::Ref<ItemContentFiller> self(this);
    call_ = ServerCall::Create(EventName::GetUserShop, EndPointName::get_user_shop, ServerCall::Method::Get);
    call_->OnEachReply([self](const CallReply& reply) {
      if (self) self->HandleShopReply(reply);
    });
    // A call no transport could send is heard only here.
    call_->OnDecided([self](const CallReply& reply) {
      if (self && !reply.answered()) self->HandleShopReply(reply);
    });
    call_->Send();
  }
  if (CosmeticsPanel* page = CosmeticsPanel::Instance.get()) page->SetItemTypeText(cosmeticType);
}

void ItemContentFiller::onDisable() {
  if (call_) call_->Cancel();
  call_.reset();
}

void ItemContentFiller::HandleShopReply(const CallReply& reply) {
  if (std::optional<::UserShop> shop = ReadUserShop(reply)) {
    UserData::SetUserShop(*shop);
    FillGrid();
  }
  // Filled, unreadable or given up: the grid shows what it has.
  if (loadingOverlay) loadingOverlay->setActive(false);
}

ItemCard& ItemContentFiller::makeCard(engine::GameObject* parent) {
  engine::GameObject& copy = itemCardTemplate->gameObject().clone(parent, true);
  return *copy.getComponent<ItemCard>();
}

void ItemContentFiller::FillGrid() {
  if (!itemCardTemplate) {
    engine::Log::error("ItemContentFiller {}: no card template", gameObject().name());
    return;
  }
  for (const CosmeticCard& card : AtlasManager::GetCosmeticSpritesOfType(cosmeticType)) {
    const CosmeticReward reward({cosmeticType, card.Rarity, card.Index});
    const CardKey key{cosmeticType, card.Index};
    if (UserData::CosmeticIsOwnedByUser(reward)) {
      if (auto dimmed = InstantiatedNotOwnedItems.find(key); dimmed != InstantiatedNotOwnedItems.end()) {
        if (dimmed->second) engine::destroy(dimmed->second->gameObject());
        InstantiatedNotOwnedItems.erase(dimmed);
      }
      engine::Ref<ItemCard>& cached = InstantiatedOwnedItems[key];
      if (!cached) cached = &makeCard(ownedItemParent.get());
      cached->SetData(reward, location, this, true);
    } else {
      engine::Ref<ItemCard>& cached = InstantiatedNotOwnedItems[key];
      if (!cached) cached = &makeCard(notOwnedItemParent.get());
      cached->SetData(reward, location, this, false);
    }
  }
  itemOwnedCountChanged = false;
  HandleUserSelectedCosmetics();
}

void ItemContentFiller::HandleUserSelectedCosmetics() {
  const std::optional<::User>& user = UserData::LatestUserData;
  for (const auto& [key, card] : InstantiatedOwnedItems) {
    if (!card) continue;
    const bool worn = user && std::any_of(user->cosmetic.begin(), user->cosmetic.end(), [&](const auto& item) {
                        return item.Type == key.first && item.Index == key.second;
                      });
    if (worn) {
      card->SelectCard();
    } else {
      card->DeSelectCard();
    }
  }
}

void ItemContentFiller::onCloned(const engine::CloneMap& map) {
  itemCardTemplate = map.resolve(itemCardTemplate);
  ownedItemParent = map.resolve(ownedItemParent);
  notOwnedItemParent = map.resolve(notOwnedItemParent);
  loadingOverlay = map.resolve(loadingOverlay);
  scrollRect = map.resolve(scrollRect);
  call_.reset();
}
