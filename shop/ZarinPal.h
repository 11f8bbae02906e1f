#pragma once
// The ZarinPal adapter: payment on the gateway's web page instead of an
// Android store. Prices come from the game server (zarin_pal_sku_details,
// through ZarinpalServerQueryProvider); a purchase opened by the server
// (initiate_purchase, status 200) answers the payment page's address, which
// is shown in the in-app web view only when it is https on one of the
// configured payment hosts. The purchase's authority is the address's last
// path segment. The result is taken only from the page's own message, sent
// while the view shows a page on those hosts: "Status" "OK" gives the
// authority as the purchase token (a claim that the server checks), anything
// else a failure. The view's close callback serves one close only, so a
// later close of another page cannot complete a stale purchase.

#include <optional>
#include <string>
#include <vector>

#include "json/Tree.h"
#include "shop/Marketplace.h"
#include "shop/StoreBillingConfig.h"
#include "shop/ZarinpalServerQueryProvider.h"

class ZarinPal : public Marketplace {
 public:
  // The gateway needs no store on the device: billing is available once a
  // configuration is given.
  void Init(const ZarinPalConfig* config);

  const char* MarketName() const override { return "ZarinPal"; }
  MarketplaceTypeId MarketplaceType() const override { return MarketplaceTypeId::ZarinPal; }
  bool BillingAvailable() const override { return state_; }

  // Whether the address is https on a configured payment host.
  bool IsPaymentAddress(const std::string& address) const;
  // The authority of a payment address: the text after its last "/".
  static std::string AuthorityOf(const std::string& address);

 protected:
  void RunSkuDetails(const std::vector<std::string>& productIds) override;
  void RunStorePurchase(const std::string& sku, const std::string& openedReply) override;
  void RunConsume(const std::string& sku) override;
  void RunQueryPurchases() override;

 private:
  void OnPaymentPageClosed(const std::string& sku, const std::string& authority,
                           const std::optional<json::Tree>& data);

  std::optional<ZarinPalConfig> config_;
  bool state_ = false;
  ZarinpalServerQueryProvider provider_;
};
