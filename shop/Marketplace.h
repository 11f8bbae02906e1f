#pragma once
// The active store adapter. AppPage() opens the game's page in the store:
// through the device, which on a phone follows the store's link and on the
// desktop opens the store's web page.

#include "core/MonoSingleton.h"

#include <string>
#include <vector>

#include "engine/events/Event.h"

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
};

// The Cafe Bazaar adapter.
class CafeBazaar : public Marketplace {
 public:
  const char* MarketName() const override { return "CafeBazaar"; }
};
