/*
 * Splits the catalogue of one cosmetic type by ownership and feeds it to a recycling list by row
 * index. A showing may start a shop call; its reply is stored in UserData, FillGrid rebuilds the
 * two lists from it, and bindRow maps each row index to cards. FillGrid has to run before rows can
 * appear, as it installs the row factory and binder. The class-wide card maps are written while
 * binding and read when an equip reply moves the check marks.
 */
#include "items/cosmetics/ItemContentFiller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RecyclingList.h"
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
  if (scrollRect) {
    scrollRect->setVerticalNormalizedPosition(1);
    // The list may not listen yet when its grid is shown: bind the rows of
    // the top now, not the ones of where the grid was left.
    if (auto* list = scrollRect->getComponent<engine::ui::RecyclingList>(); list && list->count() > 0) list->refresh();
  }
  const int owned = UserData::GetOwnedCosmeticsCount();
  // The cached count only rises: 4 then 5 asks again, 5 then 5 does not. The flag stays up until
  // FillGrid completes, so a growth whose answer failed is asked for again at the next showing.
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
      // Answered calls have already gone through OnEachReply; without this test their reply would
      // be handled twice.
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
    // Stored before the fill, because FillGrid asks UserData which cosmetics are owned.
    UserData::SetUserShop(*shop);
    FillGrid();
  }
  // Filled, unreadable or given up: the grid shows what it has.
  if (loadingOverlay) loadingOverlay->setActive(false);
}

// Rounds up: 7 owned cards in 3 columns give (7 + 2) / 3 = 3 rows, and no cards give 0.
int ItemContentFiller::ownedRows() const { return (static_cast<int>(owned_.size()) + Columns - 1) / Columns; }

// The title row is counted even when a section is empty: 7 owned and 4 locked give 3 + 1 + 2 = 6
// rows, two empty lists give 1.
int ItemContentFiller::RowCount() const {
  return ownedRows() + 1 + (static_cast<int>(locked_.size()) + Columns - 1) / Columns;
}

engine::GameObject& ItemContentFiller::makeRow(engine::GameObject& content) {
  return rowTemplate->clone(&content, true);
}

void ItemContentFiller::bindRow(engine::GameObject& row, int index) {
  const int ownedRowCount = ownedRows();
  // With 7 owned cosmetics, row 2 starts at 6 and shows one card, row 3 is the title, and row 4
  // starts the locked list at (4 - 3 - 1) * 3 = 0.
  const bool owned = index < ownedRowCount;
  const std::vector<CosmeticReward>& list = owned ? owned_ : locked_;
  // The title row shows no card: its first is past every list.
  const int first = owned ? index * Columns : index == ownedRowCount ? -1 : (index - ownedRowCount - 1) * Columns;
  if (engine::GameObject* title = row.findChild("NotOwnedTitle")) title->setActive(index == ownedRowCount);
  for (int column = 0; column < Columns; ++column) {
    engine::GameObject* slot = row.child(static_cast<std::size_t>(column));
    ItemCard* card = slot ? slot->getComponent<ItemCard>() : nullptr;
    if (card == nullptr) continue;
    // The card leaves the cosmetic it showed before.
    if (const auto& shown = card->Cosmetic()) {
      const CardKey was{shown->GetValue().Type, shown->GetValue().Index};
      for (auto* map : {&InstantiatedOwnedItems, &InstantiatedNotOwnedItems}) {
        // Another card may have been bound to this cosmetic since, so the entry goes only while it
        // still names this card.
        if (auto it = map->find(was); it != map->end() && it->second.get() == card) map->erase(it);
      }
    }
    const int at = first + column;
    // The test on first is needed besides the range: in the title row column 1 gives -1 + 1 = 0,
    // which would show the first locked cosmetic.
    if (first < 0 || at >= static_cast<int>(list.size())) {
      slot->setActive(false);
      continue;
    }
    slot->setActive(true);
    const CosmeticReward& reward = list[static_cast<std::size_t>(at)];
    const CardKey key{reward.GetValue().Type, reward.GetValue().Index};
    card->SetData(reward, location, this, owned);
    if (owned) {
      InstantiatedOwnedItems[key] = card;
      // SetData clears the check only on locked cards, so an owned card is set either way here;
      // otherwise it could keep the mark of its previous cosmetic.
      if (IsWorn(key)) {
        card->SelectCard();
      } else {
        card->DeSelectCard();
      }
    } else {
      InstantiatedNotOwnedItems[key] = card;
    }
  }
}

void ItemContentFiller::FillGrid() {
  engine::ui::RecyclingList* list = scrollRect ? scrollRect->getComponent<engine::ui::RecyclingList>() : nullptr;
  if (!rowTemplate || list == nullptr) {
    engine::Log::error("ItemContentFiller {}: no row template or no recycling list", gameObject().name());
    return;
  }
  owned_.clear();
  locked_.clear();
  for (const CosmeticCard& card : AtlasManager::GetCosmeticSpritesOfType(cosmeticType)) {
    CosmeticReward reward({cosmeticType, card.Rarity, card.Index});
    (UserData::CosmeticIsOwnedByUser(reward) ? owned_ : locked_).push_back(std::move(reward));
  }
  // Every row in view is bound again below and names its cards anew.
  for (auto* map : {&InstantiatedOwnedItems, &InstantiatedNotOwnedItems}) {
    // The maps are shared by all grids, so only entries of this grid's type are removed.
    std::erase_if(*map, [this](const auto& entry) { return entry.first.first == cosmeticType; });
  }
  engine::Ref<ItemContentFiller> self(this);
  list->setRowFactory([self](engine::GameObject& content) -> engine::GameObject& { return self->makeRow(content); });
  list->setRowBinder([self](engine::GameObject& row, int index) {
    if (self) self->bindRow(row, index);
  });
  // Comes after the lists, maps, factory and binder are ready, since binding a row uses them.
  list->setCount(RowCount());
  // Cleared only here: the early return above leaves the flag as it was.
  itemOwnedCountChanged = false;
}

bool ItemContentFiller::IsWorn(const CardKey& key) {
  const std::optional<::User>& user = UserData::LatestUserData;
  return user && std::any_of(user->cosmetic.begin(), user->cosmetic.end(), [&](const auto& item) {
           return item.Type == key.first && item.Index == key.second;
         });
}

// Covers the cards of every grid at once. Owned cosmetics scrolled out of view have no card to
// update; bindRow checks IsWorn when they come back.
void ItemContentFiller::HandleUserSelectedCosmetics() {
  for (const auto& [key, card] : InstantiatedOwnedItems) {
    if (!card) continue;
    if (IsWorn(key)) {
      card->SelectCard();
    } else {
      card->DeSelectCard();
    }
  }
}

void ItemContentFiller::onCloned(const engine::CloneMap& map) {
  rowTemplate = map.resolve(rowTemplate);
  loadingOverlay = map.resolve(loadingOverlay);
  scrollRect = map.resolve(scrollRect);
  // Released without Cancel: a copied pointer would share the source grid's call, and the clone's
  // onDisable would then cancel it.
  call_.reset();
}
