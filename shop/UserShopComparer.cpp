/*
 * Compares the wallet that UserData holds with a newly received one and turns the gains into
 * counter values, particles and badge entries. One function-local optional, shared by all
 * instances, keeps the wallet last compared: start fills it from UserData and each update ends by
 * putting the new wallet there. An update takes its old counts from UserData, not from that slot,
 * so storing the new wallet first would make every difference zero.
 */
#include "shop/UserShopComparer.h"

#include <algorithm>

#include "core/badges/BadgeCenter.h"
#include "core/connection/NumberCounter.h"
#include "engine/core/Log.h"
#include "network/ServerAndData/UserData.h"
#include "network/content/Rewards.h"
#include "shop/ShopRewardParticleController.h"

namespace Modules::Shop {

std::optional<::UserShop>& UserShopComparer::tmp() {
  static std::optional<::UserShop> shop;
  return shop;
}

const std::optional<::UserShop>& UserShopComparer::TmpUserShop() {
  // An empty slot is filled on demand, so a call before start also works; while UserData has no
  // wallet, each call asks again.
  if (!tmp()) tmp() = ServerAndData::UserData::GetUserShop();
  return tmp();
}

void UserShopComparer::start() {
  tmp() = ServerAndData::UserData::GetUserShop();
  // The handler sits in a static slot that can outlast this component, hence the Ref that is
  // tested before each use.
  engine::Ref<UserShopComparer> self(*this);
  PlayerResourceUpdated = [self](Enums::CurrencyType currency, int amount) {
    if (!self || !self->shopRewardParticleController) return;
    self->shopRewardParticleController->PlayParticle(
        currency == Enums::CurrencyType::KEY ? RewardParticleLocation::KeyLocation : RewardParticleLocation::CoinLocation,
        amount);
  };
}

void UserShopComparer::HandleUserShopUpdates(const ::UserShop& newUserShop) {
  const std::optional<::UserShop> old = ServerAndData::UserData::GetUserShop();
  tmp() = old;
  // Without an old wallet the counts start from zero, so a first wallet of 50 coins plays as a
  // gain of 50.
  const int oldCoins = old ? old->coin : 0;
  const int oldKeys = old ? old->key : 0;
  if (coinCounter) coinCounter->Value(newUserShop.coin);
  engine::Log::info("New Coin: {} - PrevCoin: {}", newUserShop.coin, oldCoins);
  // Only gains fly: 100 to 150 coins plays 50, while 150 to 100 just sets the counter.
  if (newUserShop.coin > oldCoins && shopRewardParticleController) {
    shopRewardParticleController->PlayParticle(RewardParticleLocation::CoinLocation, newUserShop.coin - oldCoins);
  }
  if (keyCounter) keyCounter->Value(newUserShop.key);
  if (newUserShop.key > oldKeys && shopRewardParticleController) {
    shopRewardParticleController->PlayParticle(RewardParticleLocation::KeyLocation, newUserShop.key - oldKeys);
  }
  // A cosmetic is new when no old one has its Index (the catalogue keeps
  // Index unique across types).
  for (const auto& cosmetic : newUserShop.ownedCosmetics) {
    if (!cosmetic) continue;
    const int index = cosmetic->GetValue().Index;
    const bool ownedBefore =
        old && std::any_of(old->ownedCosmetics.begin(), old->ownedCosmetics.end(),
                           [index](const auto& owned) { return owned && owned->GetValue().Index == index; });
    if (ownedBefore) continue;
    BadgeCenter::RegisterToNotification(BadgeNotificationLocation::Cosmetics, index);
  }
  engine::Log::debug("Animate Or Show New Owned Cosmetic Rewards Here If Needed!");
  tmp() = newUserShop;
}

}  // namespace Modules::Shop
