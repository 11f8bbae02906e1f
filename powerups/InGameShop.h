#pragma once
// Buys one power-up shop item with coins or keys during a match (scene
// component; the first live one is the instance the cards reach).
//
// BuyWithResource judges the wallet in the price's currency first: too
// little shows the currency's toast and runs the failure action, and
// nothing is sent. Otherwise it sends "PurchaseShopItem" / POST
// purchase_shop_item with {"ShopItemId", "MarketPlace": 0, "PurchaseToken":
// null, "PurchaseData": null, "DataSignature": null}, and the purchase ends
// with the one reply that decides that request (the first success of
// either transport): status 200 runs the success action, any other reply
// (or none) shows "shopBuyFailed" and runs the failure action. One purchase
// at a time: a second one while the first waits fails at once, unsent.
//
// Design events "InGameShop:POWERUP:<item id>:Clicked|Started|Failed:<level>"
// and "InGameShop:POWERUP:Power-<event name>:Purchased:<level>" and the two
// resource events of a bought item go through GameAnalyticsManager; the
// level is the active game mode's. Analytics never change the outcome.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "network/Common/ServerCall.h"
#include "network/dto/GameMode.h"
#include "shop/ShopItem.h"

class InGameShop : public engine::Behaviour {
 public:
  using Action = std::function<void()>;
  using ShopItem = Modules::Shop::Models::ShopItem;

  static InGameShop* GetInstance();
  // The item of the purchase in progress or last made: cleared when a
  // purchase starts, set once its request is sent.
  static inline std::optional<ShopItem> LatestPowerUpToBuy;

  void BuyWithResource(const ShopItem& item, Action callback, Action failCallback);
  bool PurchasePending() const;

  // The last part of the design events: "InGameReward_Normal_7days" for
  // mode 1 ... "RealReward_Knockout_7days" for mode 6; empty for the
  // modes without a level.
  static std::string GameModeLevel(GameMode mode);
  // The request body of a purchase.
  static std::string PurchaseShopItemBody(const std::string& itemId, int marketPlace);

 protected:
  void awake() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  void HandlePurchaseShopItem(const Modules::Network::Common::CallReply& reply);
  void Succeed(const ShopItem& item, const Action& callback, const Action& failCallback);
  void Fail(const std::string& why, const Action& failCallback);
  static void TrackPurchased(const ShopItem& item);

  std::shared_ptr<Modules::Network::Common::ServerCall> call_;
  Action successCallback_;
  Action failCallback_;
};
