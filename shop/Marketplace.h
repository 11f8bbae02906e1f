#pragma once
// The active store adapter. AppPage() opens the game's page in the store:
// through the device, which on a phone follows the store's link and on the
// desktop opens the store's web page.

#include "core/MonoSingleton.h"

#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "shop/MarketplaceType.h"
#include "tournaments/UserTournament.h"

#include <functional>
#include <optional>

// The store's proof of one paid purchase.
struct PurchaseProductSucceedData {
  std::string productId;
  std::string purchaseToken;
  // The store's purchase record, JSON text exactly as the store signed it.
  std::string purchaseData;
  std::string dataSignature;
};

// The store's price details of one product.
struct SkuDetailsSucceedData {
  std::string productId;
  std::string priceType;
  float price = 0;
};

class Marketplace : public Packages::Singleton::MonoSingleton<Marketplace> {
 public:
  // The game's page in the store (editor data; the boot scene sets it).
  std::string appPageUrl;

  virtual void AppPage();
  // The store's name as the support team knows it.
  virtual const char* MarketName() const { return "InGame"; }

  // Asks the store for the price details of the given product references;
  // the answer comes through SkuDetailsSucceed or SkuDetailsFailed. Without
  // a store on the device it fails at once.
  virtual void SkuDetails(const std::vector<std::string>& productIds);

  engine::Event<const std::vector<SkuDetailsSucceedData>&> SkuDetailsSucceed;
  engine::Event<const std::string&> SkuDetailsFailed;

  // The correlation id of the store purchase last started: a new GUID text
  // at every PurchaseProduct; none before the first in this process.
  static inline std::optional<std::string> PurchaseTokenPlaceHolder;

  // One slot each: the buyer assigns both before it calls PurchaseProduct.
  std::function<void(const PurchaseProductSucceedData&)> PurchaseProductSucceed;
  std::function<void(const std::string&)> PurchaseProductFailed;

  // Buys a knockout ticket sold as the store product `sku`: makes a new
  // PurchaseTokenPlaceHolder, opens the purchase with the server
  // (initiate_purchase on both transports) and, on the first reply of
  // either, runs the store's purchase; the store's answer comes through
  // PurchaseProductSucceed or PurchaseProductFailed. No reply from the
  // server at all fails the purchase.
  void PurchaseProduct(const std::string& sku, KnockoutTicketType ticketType);
  // {"PurchaseTokenPlaceHolder", "TicketType", "MarketPlace"}.
  static std::string InitiatePurchaseBody(KnockoutTicketType ticketType,
                                          Modules::Marketplace::Models::MarketplaceType marketPlace);
  virtual Modules::Marketplace::Models::MarketplaceType MarketplaceType() const {
    return Modules::Marketplace::Models::MarketplaceType::InGame;
  }

 protected:
  // The store's own purchase flow for `sku`. Without a store on the device
  // it fails.
  virtual void RunStorePurchase(const std::string& sku);
  void ReportPurchaseFailed(const std::string& message);
};

// The Cafe Bazaar adapter.
class CafeBazaar : public Marketplace {
 public:
  const char* MarketName() const override { return "CafeBazaar"; }
  Modules::Marketplace::Models::MarketplaceType MarketplaceType() const override {
    return Modules::Marketplace::Models::MarketplaceType::CafeBazaar;
  }
};
