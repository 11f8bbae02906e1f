/*
 * Buys one power-up at a time during a match. BuyWithResource vets the item and the player's
 * balance, stores the item and both callbacks, and sends a call that names a socket event and a
 * REST endpoint. The reply reaches HandlePurchaseShopItem, which goes on to Succeed or Fail, and
 * analytics events mark the steps on the way. The item lives in the static LatestPowerUpToBuy,
 * without which a reply is ignored.
 */
#include "powerups/InGameShop.h"

#include <exception>
#include <variant>

#include "core/EngineStatics.h"
#include "core/alerts/AlertSystem.h"
#include "core/managers/GameManager.h"
#include "core/managers/GameModeLabel.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "json/Enum.h"
#include "json/Json.h"
#include "network/Common/GameLinks.h"
#include "network/Rest/API/EndPointName.h"
#include "network/Socket/IO/EventName.h"
#include "powerups/PowerUpEventName.h"
#include "powerups/PowerUpShopItem.h"
#include "services/AnalyticsManager.h"
#include "services/GameAnalyticsManager.h"
#include "shop/Affordability.h"
#include "shop/RewardAnalytics.h"

using Modules::Network::Common::CallReply;
using Modules::Network::Common::ServerCall;
using Modules::Shop::Enums::CurrencyType;

namespace {

constexpr const char* kEvent = "InGameShop";
constexpr int kMarketPlaceInGame = 0;

// A static inside a function is built on first use, so it does not depend on the order in which
// other files' statics are set up.
engine::Ref<InGameShop>& firstShop() {
  static engine::Ref<InGameShop> shop;
  return shop;
}

std::string rewardTypeName(const Modules::Shop::Models::ShopItem& item) {
  if (!item.Reward) return "";
  return std::string(json::enumName(item.Reward->RewardType()).value_or(""));
}

// `item` comes last so that it can default, but is sent as the second level: design("Power-X",
// "Purchased", mode) reports InGameShop, POWERUP, Power-X, Purchased, mode. Without an analytics
// manager the event is dropped.
void design(const std::string& level3, const std::string& level4, const std::string& level5 = {},
            const std::string& item = "POWERUP") {
  if (auto* analytics = GameAnalyticsManager::Instance()) {
    analytics->TrackDesignEvent(kEvent, item, level3, level4, level5);
  }
}

void designForItem(const Modules::Shop::Models::ShopItem& item, const std::string& step) {
  design(item.Id, step, InGameShop::GameModeLevel(Managers::GameManager::ActiveGameMode), rewardTypeName(item));
}

}  // namespace

InGameShop* InGameShop::GetInstance() { return firstShop().get(); }

void InGameShop::awake() {
  // The first shop to wake stays the instance; a later one destroys its own game object and
  // registers nothing.
  if (InGameShop* first = GetInstance(); first && first != this) {
    engine::destroy(gameObject());
    return;
  }
  firstShop() = this;
  // The item is static and outlives any shop, so it is cleared when the engine ends.
  core::EngineStatics::onEngineEnd([] { LatestPowerUpToBuy.reset(); });
}

void InGameShop::onDisable() {
  // A purchase whose screen went away hears nothing more: the server's
  // power-up state shows what it granted.
  if (call_) call_->Cancel();
  // With no call left, PurchasePending is false and a new purchase can start.
  call_.reset();
}

void InGameShop::onDestroy() {
  // A duplicate destroyed in awake also comes through here and must not unregister the first shop.
  if (firstShop().get() == this) firstShop() = engine::Ref<InGameShop>();
}

// A finished call may still sit in call_, so the pointer alone does not tell.
bool InGameShop::PurchasePending() const { return call_ && !call_->Ended(); }

std::string InGameShop::GameModeLevel(GameMode mode) {
  const char* label = Managers::GameModeLabel(mode);
  return label ? label : "";
}

std::string InGameShop::PurchaseShopItemBody(const std::string& itemId, int marketPlace) {
  json::Tree body = json::Tree::object();
  body["ShopItemId"] = itemId;
  body["MarketPlace"] = marketPlace;
  // An in-match purchase has no values for these three members; they are written as JSON null, not
  // left out.
  body["PurchaseToken"] = nullptr;
  body["PurchaseData"] = nullptr;
  body["DataSignature"] = nullptr;
  return json::dump(body);
}

void InGameShop::BuyWithResource(const ShopItem& item, Action callback, Action failCallback) {
  // Tested before any stored state is touched, so the waiting purchase keeps its item and
  // callbacks. Only the new caller hears the failure.
  if (PurchasePending()) {
    engine::Log::warning("In-match purchase of {} refused: another purchase awaits its reply", item.Id);
    if (failCallback) failCallback();
    return;
  }
  LatestPowerUpToBuy.reset();
  // Succeed dereferences PowerUpValueOf for this item without a test and relies on this check.
  if (!PowerUpValueOf(item) || !item.Price) {
    engine::Log::error("In-match purchase of {} refused: it is no priced power-up item", item.Id);
    if (failCallback) failCallback();
    return;
  }
  const Modules::Shop::Models::Price& price = *item.Price;
  if (price.Currency == CurrencyType::COIN || price.Currency == CurrencyType::KEY) {
    designForItem(item, "Clicked");
    // A price with no amount is never affordable; without a wallet yet the
    // server judges the price.
    const bool noWallet = !Modules::Shop::BalanceIn(price.Currency).has_value();
    const bool priced = Modules::Shop::PriceAmount(price).has_value();
    // With a balance of 30 a price of 50 is refused here with a toast and no call is sent; with no
    // balance known, the same price goes to the server.
    if (!priced || (!noWallet && !Modules::Shop::CanAfford(price))) {
      AlertSystem::ShowAlert(std::string(Modules::Shop::NotEnoughCurrencyToast(price.Currency)), 0, "FFFFFF");
      designForItem(item, "Failed");
      if (failCallback) failCallback();
      return;
    }
    designForItem(item, "Started");
  }
  // Stored only once the checks have passed; the refusals above call failCallback directly and
  // leave nothing behind.
  successCallback_ = std::move(callback);
  failCallback_ = std::move(failCallback);
  call_ = ServerCall::Create(Modules::Network::Socket::IO::EventName::PurchaseShopItem,
                             Modules::Network::Rest::API::EndPointName::purchase_shop_item, ServerCall::Method::Post);
  engine::Ref<InGameShop> self(*this);
  call_->SetBody(PurchaseShopItemBody(item.Id, kMarketPlaceInGame)).OnDecided([self](const CallReply& reply) {
    if (self) self->HandlePurchaseShopItem(reply);
  });
  // Must be set before Send, because HandlePurchaseShopItem drops a reply, callbacks included,
  // when no item is stored.
  LatestPowerUpToBuy = item;
  call_->Send();
}

void InGameShop::HandlePurchaseShopItem(const CallReply& reply) {
  // Both callbacks move into locals and the members are cleared before either runs, so a callback
  // that starts another purchase can store new ones without having them wiped afterwards.
  const Action callback = std::move(successCallback_);
  const Action failCallback = std::move(failCallback_);
  successCallback_ = nullptr;
  failCallback_ = nullptr;
  if (!LatestPowerUpToBuy) return;
  // A copy, since a callback that starts another purchase resets or replaces the static item while
  // Succeed still needs this one.
  const ShopItem item = *LatestPowerUpToBuy;
  if (!reply.answered()) {
    Fail("no reply", failCallback);
    return;
  }
  // Only 200 counts as bought; any other status, 201 included, takes the failure path.
  if (reply.statusCode() != 200) {
    Fail("status " + std::to_string(reply.statusCode()), failCallback);
    return;
  }
  Succeed(item, callback, failCallback);
}

void InGameShop::Succeed(const ShopItem& item, const Action& callback, const Action& failCallback) {
  const auto value = PowerUpValueOf(item);
  AnalyticsManager::SendAnalyticEvent("PowerUpPurchaseInGame", "PowerUp",
                                      std::string(json::enumName(value->Ability).value_or("")));
  if (callback) {
    // The callback uses the bought item. If it throws a standard exception, the purchase is
    // reported through Fail and TrackPurchased is skipped.
    try {
      callback();
    } catch (const std::exception& error) {
      Fail(error.what(), failCallback);
      return;
    }
  }
  TrackPurchased(item);
}

void InGameShop::Fail(const std::string& why, const Action& failCallback) {
  engine::Log::error("{} purchase failed!", why);
  // The notification is an optional hook; the log line, the analytics and the callback below do
  // not depend on it.
  if (const auto& show = Modules::Network::Common::GameLinks::Get().showNotification) {
    show("shopBuyFailed", [](const std::function<void()>& close) { close(); }, nullptr, std::nullopt);
  }
  if (LatestPowerUpToBuy) {
    if (const auto value = PowerUpValueOf(*LatestPowerUpToBuy)) {
      design(std::string(json::enumName(value->Ability).value_or("")) + "-" +
                 std::string(json::enumName(value->Rarity).value_or("")),
             "Failed", GameModeLevel(Managers::GameManager::ActiveGameMode));
    }
  }
  // Runs last, so the failure is already logged and reported when the caller reacts.
  if (failCallback) failCallback();
}

void InGameShop::TrackPurchased(const ShopItem& item) {
  const auto value = PowerUpValueOf(item);
  auto* analytics = GameAnalyticsManager::Instance();
  if (!value || !analytics) return;
  // The item has been bought and used by now, so an exception from the analytics is logged here
  // and does not reach the caller as a failed purchase.
  try {
    const std::string eventName = PowerUpEventName(*value);
    design("Power-" + eventName, "Purchased", GameModeLevel(Managers::GameManager::ActiveGameMode));
    const std::string itemId = "InGameItem_Powers-" + eventName;
    // Records what the reward brought in; the Sink event below records what was paid, under the
    // same item id.
    analytics->TrackResourceEvent(GAResourceFlowType::Source, ResourceEventItemType::InGameItem_Powers, itemId,
                                  Modules::Shop::GetCurrencyByRewardType(*item.Reward),
                                  Modules::Shop::CreateAmountForRewards(*item.Reward));
    // SKU prices record no payment here. Of the rest, KEY is booked as Key and anything else as
    // Coin, so a price of 50 coins gives a Sink of 50 Coin.
    if (item.Price && item.Price->Currency != CurrencyType::SKU) {
      if (const auto amount = Modules::Shop::PriceAmount(*item.Price)) {
        analytics->TrackResourceEvent(
            GAResourceFlowType::Sink, ResourceEventItemType::InGameItem_Powers, itemId,
            item.Price->Currency == CurrencyType::KEY ? ResourceEventCurrency::Key : ResourceEventCurrency::Coin,
            *amount);
      }
    }
  } catch (const std::exception& error) {
    engine::Log::error("The in-match purchase's analytics failed: {}", error.what());
  }
}
