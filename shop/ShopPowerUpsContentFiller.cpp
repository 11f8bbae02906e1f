/*
 * Fills a shop section with a card per listed power-up item and colours each price by the player's
 * balance. AddItem collects the items; Initialize then requests the player's stock, and
 * HandleUserPowerUp turns the reply into ownedPowerUps and new cards, with OwnedCount looking up
 * each item's quantity. The items have to be added before Initialize, which hides an empty section
 * and sends nothing. call_ marks the one request whose replies still count.
 */
#include "shop/ShopPowerUpsContentFiller.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "items/AtlasManager.h"
#include "items/InventoryLook.h"
#include "json/Json.h"
#include "network/Common/ServerCall.h"
#include "network/content/IReward.h"
#include "shop/Affordability.h"
#include "shop/ShopPanel.h"

using Modules::Network::Common::CallReply;
using Modules::Network::Common::ServerCall;
using Modules::Network::Rest::API::EndPointName;
using Modules::Network::Socket::IO::EventName;

// ShopPowerUp -----------------------------------------------------------------

void ShopPowerUp::SetData(const ShopItem& powerUp, int quantity) {
  powerUpItem = powerUp;
  SetPowerUpQuantity(quantity);
  const auto* power = powerUp.Reward ? std::get_if<PowerUpValue>(&powerUp.Reward->Value()) : nullptr;
  if (power) {
    // Name and sprite fall back separately: an atlas card with a name but no sprite name keeps its
    // name and takes only the sprite from InventoryLook. The background has no fallback and stays
    // as it was.
    const PowerCard* card = AtlasManager::GetPowerUpCardOrDefault(*power);
    SetPowerUpName(card && !card->Name.empty() ? card->Name : InventoryLook::PowerUpName(*power));
    if (card && !card->VisualSprite.name.empty()) {
      SetPowerUpSprite(card->VisualSprite);
    } else {
      SetPowerUpSprite(InventoryLook::Sprite(InventoryLook::RewardSpriteName(*powerUp.Reward)));
    }
    if (card && !card->BackgroundSprite.name.empty()) SetPowerUpBackgroundSprite(card->BackgroundSprite);
  } else {
    engine::Log::warning("Shop item {} is a power-up card without a power-up", powerUp.Id);
  }
  if (!priceText) return;
  if (!powerUp.Price || powerUp.Price->Currency == Modules::Shop::Enums::CurrencyType::SKU) {
    engine::Log::warning("Power-up item {} is not priced in coins or keys; its card shows no price", powerUp.Id);
    priceText->setText("");
    return;
  }
  priceText->setText(powerUp.Price->Value);
  const auto amount = Modules::Shop::PriceAmount(*powerUp.Price);
  const auto balance = Modules::Shop::BalanceIn(powerUp.Price->Currency);
  // Red needs both numbers: a price of 500 with a balance of 300 is red, with a balance of 500
  // white. If the amount or the balance is not available, the price is white too.
  priceText->setColor(amount && balance && *balance < *amount ? engine::Color{1, 0, 0, 1} : engine::Color::white());
}

void ShopPowerUp::OpenPurchaseModal() {
  if (auto* page = Modules::Shop::ShopPanel::GetInstance()) page->OpenBuyModal(powerUpItem);
  else engine::Log::warning("Power-up item {} was tapped, but no shop page opens its buy modal", powerUpItem.Id);
}

void ShopPowerUp::onCloned(const engine::CloneMap& map) {
  PowerUp::onCloned(map);
  discountIndicator = map.resolve(discountIndicator);
  priceText = map.resolve(priceText);
}

// ShopPowerUpsContentFiller ---------------------------------------------------

void ShopPowerUpsContentFiller::AddItem(const ShopItem& item) {
  if (std::any_of(ShopItems.begin(), ShopItems.end(), [&](const ShopItem& mine) { return mine.Id == item.Id; })) {
    return;
  }
  ShopItems.push_back(item);
}

void ShopPowerUpsContentFiller::ClearItemList() {
  ShopItems.clear();
  DestroyCards();
}

void ShopPowerUpsContentFiller::DestroyCards() {
  // The map has to be emptied along with the holder: HandleUserPowerUp skips an item whose id is
  // still in it and would make no new card.
  InstantiatedCards_.clear();
  if (contentHolder) InventoryLook::DestroyChildrenNow(*contentHolder);
}

void ShopPowerUpsContentFiller::EndCall() {
  if (call_) call_->Cancel();
  call_.reset();
}

void ShopPowerUpsContentFiller::Initialize() {
  EndCall();
  if (ShopItems.empty()) {
    gameObject().setActive(false);
    return;
  }
  gameObject().setActive(true);
  auto call = ServerCall::Create(EventName::GetUserPowerUp, EndPointName::get_user_power_up, ServerCall::Method::Get);
  engine::Ref<ShopPowerUpsContentFiller> self(this);
  // Weak, because a shared pointer held by the call's own callback would keep the call alive
  // through itself.
  std::weak_ptr<ServerCall> weak = call;
  call->OnEachReply([self, weak](const CallReply& reply) {
    // The first readable reply of the section's current request decides.
    if (!self || self->call_ != weak.lock() || !reply.response()) return;
    // An unreadable reply leaves call_ set, so the other transport's reply can still fill the
    // section.
    if (!self->HandleUserPowerUp(*reply.response())) return;
    self->EndCall();
    Modules::Shop::ShopPanel::SectionLoaded();
  });
  // Set before Send: a reply handled during Send would otherwise not match call_ and be ignored.
  call_ = call;
  call->Send();
}

int ShopPowerUpsContentFiller::OwnedCount(const ShopItem& item) const {
  const auto* power = item.Reward ? std::get_if<PowerUpValue>(&item.Reward->Value()) : nullptr;
  if (!power) return 0;
  const auto ability = ownedPowerUps.find(power->Ability);
  return ability == ownedPowerUps.end() ? 0 : ability->second.Count(power->Rarity);
}

bool ShopPowerUpsContentFiller::HandleUserPowerUp(const std::string& response) {
  auto stock = json::read<UserPowerUp>(response);
  if (!stock) {
    engine::Log::error("The power-up stock is unreadable; the shop's power-ups stay as they are: {}",
                       stock.error().describe());
    return false;
  }
  DestroyCards();
  ownedPowerUps = stock->OwnedPowerUps ? *stock->OwnedPowerUps : OwnedPowerUpMap{};
  if (!itemTemplate || !contentHolder) {
    engine::Log::error("The shop's power-up section has no card template or holder; it shows no cards");
    // True even without cards: the stock was read and stored, so the section counts as loaded.
    return true;
  }
  for (const ShopItem& item : ShopItems) {
    if (InstantiatedCards_.count(item.Id)) continue;
    ShopPowerUp& card = itemTemplate(*contentHolder);
    card.SetData(item, OwnedCount(item));
    InstantiatedCards_[item.Id] = &card;
  }
  return true;
}

void ShopPowerUpsContentFiller::onCloned(const engine::CloneMap& map) {
  contentHolder = map.resolve(contentHolder);
  contentHeader = map.resolve(contentHeader);
  InstantiatedCards_.clear();
  // Only this copy's pointer is dropped. Cancel would end the request for the section it was
  // cloned from as well.
  call_.reset();
}
