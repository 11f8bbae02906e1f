#pragma once
// An Android store's billing settings, read from the settings file's
// "Marketplace" section.

#include <string>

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
