#pragma once
// A store's billing service on a machine without the store: answers at once
// (inside the call) as its settings say. Tests set the outcome of the next
// purchases; the desktop program runs it in its default, paying form, whose
// token the local game server's store simulator recognises:
// "fakestore-" followed by what `tokenSeed` returns (the adapter's
// correlation id of the purchase), with the record
// {"productId", "purchaseToken"} as its purchase data.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/stores/BillingPlugin.h"

namespace platform::stores {

class FakeBillingPlugin : public BillingPlugin {
 public:
  enum class Outcome {
    Paid,          // purchaseSucceeded with a new proof
    Cancelled,     // purchaseFailed: the player left the store's page
    Failed,        // purchaseFailed: the store could not charge
    AlreadyOwned,  // purchaseFailed: bought before and not consumed
    Pending,       // no answer yet: deliverPending() pays it later
  };

  static constexpr const char* TokenPrefix = "fakestore-";

  // Settings, read at each call.
  bool supported = true;
  Outcome nextOutcome = Outcome::Paid;
  // Prices by product id; a product without one is left out of the answer,
  // unless pricesFromProductIds: then a product id "name-amount" is priced
  // at its amount in Tomans, written in Rials ("490,000 ریال").
  std::map<std::string, std::string> prices;
  bool pricesFromProductIds = false;
  bool skuDetailsFail = false;
  std::function<std::string()> tokenSeed;

  void setCallbacks(BillingCallbacks callbacks) override { callbacks_ = std::move(callbacks); }
  void initialize(const std::string& publicKey) override;
  void enableLogging(bool enabled) override { loggingEnabled = enabled; }
  void querySkuDetails(const std::vector<std::string>& productIds) override;
  void purchase(const std::string& productId) override;
  void consume(const std::string& productId) override;
  void queryPurchases() override;

  // Pays the purchase left pending, if any.
  void deliverPending();

  // What the adapter asked for.
  std::string initializedWith;
  bool loggingEnabled = false;
  std::vector<std::string> purchasesAsked;
  std::vector<std::string> consumesAsked;

  // Paid and not yet consumed, in the order paid.
  std::vector<PurchaseRecord> owned;

 private:
  PurchaseRecord pay(const std::string& productId);

  BillingCallbacks callbacks_;
  std::string pending_;
  int paidCount_ = 0;
};

}  // namespace platform::stores
