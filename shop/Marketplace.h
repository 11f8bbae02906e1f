#pragma once
// The store adapter: every real-money purchase, store price lookup and link
// to the game's store page goes through the one adapter that exists
// (Marketplace::Instance()). The adapter never judges a purchase: it asks
// the game server to open it (initiate_purchase), runs the store's own
// purchase flow once the server has opened it (status 200), and hands the
// store's proof to the buyer, which sends it to the server for validation.
//
// One store purchase runs at a time. A purchase keeps the two callbacks
// that its buyer assigned before calling PurchaseProduct and the
// correlation id it made; a PurchaseProduct while one runs answers the new
// buyer's PurchaseProductFailed and sends nothing. While the store's billing
// is unavailable every purchase answers PurchaseProductFailed at once and a
// price lookup SkuDetailsFailed, so no buyer waits for an answer that
// cannot come. AppPage() works at any time: through the device, which on a
// phone follows the store's link and on the desktop opens the store's web
// page.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/events/Event.h"
#include "shop/MarketplaceType.h"
#include "tournaments/UserTournament.h"

namespace Modules::Network::Common {
class ServerCall;
}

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

struct ConsumeProductSucceedData {
  std::string productId;
  std::string purchaseToken;
};

struct QueryPurchasesSucceedData {
  std::string purchaseToken;
};

class Marketplace : public Packages::Singleton::MonoSingleton<Marketplace> {
 public:
  using MarketplaceTypeId = Modules::Marketplace::Models::MarketplaceType;
  using PurchaseSucceeded = std::function<void(const PurchaseProductSucceedData&)>;
  using PurchaseFailed = std::function<void(const std::string&)>;

  // The game's page in the store (editor data; the boot scene sets it).
  std::string appPageUrl;

  virtual void AppPage();
  // The store's name as the support team knows it.
  virtual const char* MarketName() const { return "InGame"; }
  virtual MarketplaceTypeId MarketplaceType() const { return MarketplaceTypeId::InGame; }

  // Whether the store reported that its billing works on this device.
  virtual bool BillingAvailable() const { return false; }

  // Asks the store for the price details of the given product ids; the
  // answer comes through SkuDetailsSucceed or SkuDetailsFailed.
  void SkuDetails(const std::vector<std::string>& productIds);

  // Buys a shop item (`shopItemId`) or a special offer (`offerId`, when it
  // is not blank) sold as the store product `sku`.
  void PurchaseProduct(const std::string& sku, const std::string& shopItemId, const std::string& offerId);
  // Buys a knockout ticket sold as the store product `sku`.
  void PurchaseProduct(const std::string& sku, KnockoutTicketType ticketType);
  // Whether a store purchase is between its start and its store's answer.
  bool PurchaseInProgress() const { return purchase_.has_value(); }

  void ConsumeProduct(const std::string& sku);
  void QueryPurchases();

  engine::Event<const std::vector<SkuDetailsSucceedData>&> SkuDetailsSucceed;
  engine::Event<const std::string&> SkuDetailsFailed;
  engine::Event<const ConsumeProductSucceedData&> ConsumeProductSucceed;
  engine::Event<const std::string&> ConsumeProductFailed;
  engine::Event<const std::vector<QueryPurchasesSucceedData>&> QueryPurchasesSucceed;
  engine::Event<const std::string&> QueryPurchasesFailed;

  // The correlation id of the store purchase last started: a new GUID text
  // (8-4-4-4-12 lower-case hexadecimal) at every purchase that starts; none
  // before the first in this process.
  static inline std::optional<std::string> PurchaseTokenPlaceHolder;

  // One slot each: the buyer assigns both before it calls PurchaseProduct;
  // the purchase that starts keeps what they hold then.
  PurchaseSucceeded PurchaseProductSucceed;
  PurchaseFailed PurchaseProductFailed;

  // {"PurchaseTokenPlaceHolder", "ShopItemId" or (for a non-blank offer id)
  // "OfferId", "MarketPlace"}, in this order; the placeholder is null
  // before the first purchase.
  static std::string InitiatePurchaseBody(const std::string& shopItemId, const std::string& offerId,
                                          MarketplaceTypeId marketPlace);
  // {"PurchaseTokenPlaceHolder", "TicketType", "MarketPlace"}.
  static std::string InitiatePurchaseBody(KnockoutTicketType ticketType, MarketplaceTypeId marketPlace);

  // The text with each Persian digit (U+06F0..U+06F9) replaced by the Latin
  // digit of the same value; everything else, Arabic-Indic digits included,
  // unchanged.
  static std::string PersianToEnglishDigit(std::string_view text);
  // A store's price text read as a number: commas removed, the first run of
  // digits (Latin or Persian) read, divided by 10 when `divideByTen`; none
  // when the text holds no digit.
  static std::optional<float> StorePriceFromText(std::string_view text, bool divideByTen);

 protected:
  // The store's own side, each called only while billing is available.
  // Without a store they fail.
  virtual void RunSkuDetails(const std::vector<std::string>& productIds);
  // The store's purchase flow for `sku`, once the server opened the
  // purchase with `openedReply` (the reply's response text). The store
  // answers through ReportPurchaseSucceeded or ReportPurchaseFailed.
  virtual void RunStorePurchase(const std::string& sku, const std::string& openedReply);
  virtual void RunConsume(const std::string& sku);
  virtual void RunQueryPurchases();

  // The end of the purchase in progress: its own buyer's callback runs
  // once; an answer with no purchase in progress is logged and dropped.
  void ReportPurchaseSucceeded(const PurchaseProductSucceedData& proof);
  void ReportPurchaseFailed(const std::string& message);

  // A log line prefixed with the store's name ("CafeBazaar - ...").
  void LogStep(std::string_view step) const;

 private:
  struct Purchase {
    std::string sku;
    PurchaseSucceeded succeeded;
    PurchaseFailed failed;
    std::shared_ptr<Modules::Network::Common::ServerCall> opening;
  };
  void StartPurchase(const std::string& sku, const std::function<std::string()>& initiateBody);
  std::optional<Purchase> takePurchase();

  std::optional<Purchase> purchase_;
};
