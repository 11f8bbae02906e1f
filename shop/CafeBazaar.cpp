/*
 * Connects a store's billing plugin to the Marketplace flow. Init first installs only the two
 * availability callbacks; once billing is supported, SetEvents replaces them with the full set.
 * Those callbacks turn the plugin's records into the game's data types and pass them to the
 * Marketplace handlers. The Run methods at the end send the requests whose answers come back this
 * way.
 */
#include "shop/CafeBazaar.h"

#include "engine/core/Log.h"

namespace {

using platform::stores::BillingCallbacks;
using platform::stores::ProductInfo;
using platform::stores::PurchaseRecord;

}  // namespace

// A text of six characters or fewer shows only its length, since the prefix would reveal all of
// it. "abcdefghij" becomes "abcdef...(10 chars)".
std::string CafeBazaar::Redacted(const std::string& secret) {
  if (secret.size() <= 6) return "(" + std::to_string(secret.size()) + " chars)";
  return secret.substr(0, 6) + "...(" + std::to_string(secret.size()) + " chars)";
}

void CafeBazaar::Init(const StoreBillingConfig* config, bool pluginLogging) {
  // The configuration is copied, so the caller's object need not outlive this call; null clears an
  // earlier one.
  config_ = config ? std::optional(*config) : std::nullopt;
  if (!plugin) {
    engine::Log::error("{}: no billing plugin; purchases are unavailable", MarketName());
    return;
  }
  engine::Ref<CafeBazaar> self(*this);
  BillingCallbacks callbacks;
  callbacks.billingSupported = [self] {
    if (!self) return;
    self->LogStep("Init - Succeed");
    // Set before SetEvents, which returns at once while `state_` is false.
    self->state_ = true;
    self->SetEvents();
  };
  callbacks.billingNotSupported = [self](const std::string& message) {
    if (!self) return;
    self->LogStep("Init - GetError : " + message);
    self->state_ = false;
  };
  // The callbacks are in place before the plugin is initialised, so that an early answer is not
  // missed.
  plugin->setCallbacks(std::move(callbacks));
  if (config_) plugin->initialize(config_->key);
  plugin->enableLogging(pluginLogging);
}

void CafeBazaar::SetEvents() {
  if (!state_ || !plugin) return;
  LogStep("SetEvents");
  engine::Ref<CafeBazaar> self(*this);
  BillingCallbacks callbacks;
  // From here on a support report only updates `state_`; the full set is already installed.
  callbacks.billingSupported = [self] {
    if (self) self->state_ = true;
  };
  callbacks.billingNotSupported = [self](const std::string& message) {
    if (!self) return;
    self->LogStep("Init - GetError : " + message);
    self->state_ = false;
  };
  callbacks.skuDetailsSucceeded = [self](const std::vector<ProductInfo>& infos) {
    if (!self) return;
    self->LogStep("SkuDetailsSucceededEvent");
    std::vector<SkuDetailsSucceedData> details;
    for (const ProductInfo& info : infos) {
      // DividesPriceByTen is virtual, so MyKet runs this same code but keeps its prices undivided.
      // A product whose price text holds no number is left out, and the others are still reported.
      const std::optional<float> price = StorePriceFromText(info.price, self->DividesPriceByTen());
      if (!price) {
        engine::Log::warning("{}: the price text of {} holds no number", self->MarketName(), info.productId);
        continue;
      }
      details.push_back({info.productId, self->config_ ? self->config_->priceType : std::string(), *price});
    }
    self->SkuDetailsSucceed(details);
  };
  callbacks.skuDetailsFailed = [self](const std::string& message) {
    if (!self) return;
    self->LogStep("SkuDetailsFailedEvent : " + message);
    self->SkuDetailsFailed(message);
  };
  callbacks.purchaseSucceeded = [self](const PurchaseRecord& record) {
    if (!self) return;
    // Only the log line gets the shortened token; the report below carries the full token, data
    // and signature.
    self->LogStep("PurchaseProductSucceededEvent " + record.productId + " token " + Redacted(record.purchaseToken));
    self->ReportPurchaseSucceeded({record.productId, record.purchaseToken, record.originalJson, record.signature});
  };
  callbacks.purchaseFailed = [self](const std::string& message) {
    if (!self) return;
    self->LogStep("PurchaseProductFailedEvent : " + message);
    self->ReportPurchaseFailed(message);
  };
  callbacks.consumeSucceeded = [self](const PurchaseRecord& record) {
    if (!self) return;
    self->LogStep("ConsumePurchaseSucceededEvent");
    self->ConsumeProductSucceed(ConsumeProductSucceedData{record.productId, record.purchaseToken});
  };
  callbacks.consumeFailed = [self](const std::string& message) {
    if (!self) return;
    self->LogStep("ConsumePurchaseFailedEvent : " + message);
    self->ConsumeProductFailed(message);
  };
  callbacks.queryPurchasesSucceeded = [self](const std::vector<PurchaseRecord>& records) {
    if (!self) return;
    self->LogStep("QueryPurchasesSucceededEvent");
    std::vector<QueryPurchasesSucceedData> purchases;
    // Of each stored purchase only the token is passed on.
    for (const PurchaseRecord& record : records) purchases.push_back({record.purchaseToken});
    self->QueryPurchasesSucceed(purchases);
  };
  callbacks.queryPurchasesFailed = [self](const std::string& message) {
    if (!self) return;
    self->LogStep("QueryPurchasesFailedEvent : " + message);
    self->QueryPurchasesFailed(message);
  };
  plugin->setCallbacks(std::move(callbacks));
}

void CafeBazaar::OnDestroySingleton() {
  // No store answer reaches an adapter that is gone.
  if (plugin) plugin->setCallbacks({});
}

// Like the other Run methods, this uses `plugin` without a null test, so a plugin must be set
// before it is called. The result arrives later through the callbacks.
void CafeBazaar::RunSkuDetails(const std::vector<std::string>& productIds) { plugin->querySkuDetails(productIds); }

// The plugin is given the sku alone; the opened reply is not used by this store.
void CafeBazaar::RunStorePurchase(const std::string& sku, const std::string& /*openedReply*/) { plugin->purchase(sku); }

void CafeBazaar::RunConsume(const std::string& sku) { plugin->consume(sku); }

void CafeBazaar::RunQueryPurchases() { plugin->queryPurchases(); }
