#pragma once
// Holds the active store adapter (Cafe Bazaar).

#include "core/MonoSingleton.h"
#include "shop/CafeBazaar.h"

class MarketplaceManager : public Packages::Singleton::MonoSingleton<MarketplaceManager> {
 public:
  // The active adapter, or null after quit.
  ::Marketplace* Marketplace() const { return ::Marketplace::Instance(); }
};
