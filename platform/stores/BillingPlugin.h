#pragma once
// The in-app billing service of an Android store as the store adapters use
// it: initialise with the application's public key, price lookups,
// purchases, consumption and the list of unconsumed purchases. Every answer
// comes back through the callbacks below, on the main thread; a callback
// that is not set is skipped.

#include <functional>
#include <string>
#include <vector>

namespace platform::stores {

struct ProductInfo {
  std::string productId;
  // The store's price text, as the store writes it ("1,490,000 ریال").
  std::string price;
};

struct PurchaseRecord {
  std::string productId;
  std::string purchaseToken;
  // The purchase record as JSON text, exactly as the store signed it.
  std::string originalJson;
  std::string signature;
};

struct BillingCallbacks {
  std::function<void()> billingSupported;
  std::function<void(const std::string& message)> billingNotSupported;
  std::function<void(const std::vector<ProductInfo>&)> skuDetailsSucceeded;
  std::function<void(const std::string& message)> skuDetailsFailed;
  std::function<void(const PurchaseRecord&)> purchaseSucceeded;
  std::function<void(const std::string& message)> purchaseFailed;
  std::function<void(const PurchaseRecord&)> consumeSucceeded;
  std::function<void(const std::string& message)> consumeFailed;
  std::function<void(const std::vector<PurchaseRecord>&)> queryPurchasesSucceeded;
  std::function<void(const std::string& message)> queryPurchasesFailed;
};

class BillingPlugin {
 public:
  virtual ~BillingPlugin() = default;

  // Where the answers go; replaces the earlier callbacks.
  virtual void setCallbacks(BillingCallbacks callbacks) = 0;
  // Connects to the store's billing service: billingSupported or
  // billingNotSupported answers.
  virtual void initialize(const std::string& publicKey) = 0;
  virtual void enableLogging(bool enabled) = 0;
  virtual void querySkuDetails(const std::vector<std::string>& productIds) = 0;
  virtual void purchase(const std::string& productId) = 0;
  virtual void consume(const std::string& productId) = 0;
  virtual void queryPurchases() = 0;
};

}  // namespace platform::stores
