#pragma once
// The store adapters over an Android store's billing plugin: Cafe Bazaar,
// the one the game runs, and Myket, the same adapter with its own store
// number and price unit. Init keeps the configuration (the store's public
// key from the settings file and the unit of its prices), connects the
// plugin's answers and initialises it; billing becomes available when the
// plugin reports that it is supported. The plugin's own logging is on only
// in development builds, and the adapter's log lines never hold a purchase
// token, purchase data or signature in full.

#include <memory>
#include <optional>
#include <string>

#include "platform/stores/BillingPlugin.h"
#include "shop/Marketplace.h"
#include "shop/StoreBillingConfig.h"

class CafeBazaar : public Marketplace {
 public:
  // The store's billing service; set before Init.
  std::unique_ptr<platform::stores::BillingPlugin> plugin;

  // Without a configuration the plugin is not initialised, so billing never
  // becomes available.
  void Init(const StoreBillingConfig* config, bool pluginLogging);

  const char* MarketName() const override { return "CafeBazaar"; }
  MarketplaceTypeId MarketplaceType() const override { return MarketplaceTypeId::CafeBazaar; }
  bool BillingAvailable() const override { return state_; }

  // A token, data or signature shortened for a log line: its first six
  // characters and its length.
  static std::string Redacted(const std::string& secret);

 protected:
  // Cafe Bazaar reports prices in Rials; the game shows Tomans.
  virtual bool DividesPriceByTen() const { return true; }

  void OnDestroySingleton() override;
  void RunSkuDetails(const std::vector<std::string>& productIds) override;
  void RunStorePurchase(const std::string& sku, const std::string& openedReply) override;
  void RunConsume(const std::string& sku) override;
  void RunQueryPurchases() override;

 private:
  void SetEvents();

  std::optional<StoreBillingConfig> config_;
  bool state_ = false;
};

class MyKet : public CafeBazaar {
 public:
  const char* MarketName() const override { return "MyKet"; }
  MarketplaceTypeId MarketplaceType() const override { return MarketplaceTypeId::MyKet; }

 protected:
  bool DividesPriceByTen() const override { return false; }
};
