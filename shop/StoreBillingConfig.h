#pragma once
// The store adapters' settings, read from the settings file's "Marketplace"
// section.

#include <string>
#include <vector>

#include "json/Record.h"

struct StoreBillingConfig {
  // The store's billing public key of the application (base64 DER).
  std::string key;
  // The unit of the store's prices.
  std::string priceType = "Toman";

  static constexpr auto jsonMembers = json::members(json::member("key", &StoreBillingConfig::key),
                                                    json::member("priceType", &StoreBillingConfig::priceType));
};
using CafeBazaarConfig = StoreBillingConfig;
using MyKetConfig = StoreBillingConfig;

// The ZarinPal gateway's settings.
struct ZarinPalConfig {
  std::string key;
  std::string priceType = "Toman";
  // The hosts that may serve the payment page (https only).
  std::vector<std::string> paymentHosts;

  static constexpr auto jsonMembers =
      json::members(json::member("key", &ZarinPalConfig::key), json::member("priceType", &ZarinPalConfig::priceType),
                    json::member("paymentHosts", &ZarinPalConfig::paymentHosts));
};
