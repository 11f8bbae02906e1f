/*
 * Runs a purchase through a web page: the opened reply is reduced to an address, the address is
 * checked against the configured hosts, and the web view shows it with a one-shot close handler.
 * That handler carries the product and the authority to OnPaymentPageClosed, which decides between
 * success and failure. IsPaymentAddress is applied twice, before the page opens and again to the
 * page that is showing when the view closes. Prices take a separate path through the query
 * provider and are converted from text before they are reported.
 */
#include "shop/ZarinPal.h"

#include <algorithm>
#include <exception>

#include "core/webview/WebViewManager.h"
#include "engine/core/Log.h"
#include "json/Json.h"
#include "json/Text.h"
#include "network/converters/TreeLookup.h"
#include "platform/http/Uri.h"

void ZarinPal::Init(const ZarinPalConfig* config) {
  // A null configuration also clears an earlier one, after which billing is unavailable and no
  // address passes IsPaymentAddress.
  config_ = config ? std::optional(*config) : std::nullopt;
  state_ = config_.has_value();
  LogStep(state_ ? "Init - Succeed" : "Init - GetError : no configuration");
}

bool ZarinPal::IsPaymentAddress(const std::string& address) const {
  const std::optional<platform::http::Uri> uri = platform::http::Uri::parse(address);
  if (!uri || !uri->secure() || !config_) return false;
  return std::any_of(config_->paymentHosts.begin(), config_->paymentHosts.end(),
                     [&](const std::string& host) { return json::equalsIgnoreCase(host, uri->host); });
}

std::string ZarinPal::AuthorityOf(const std::string& address) {
  // ".../StartPay/A123" gives "A123"; an address that ends in "/" gives an empty authority, and a
  // text without "/" is returned whole.
  const auto slash = address.rfind('/');
  return slash == std::string::npos ? address : address.substr(slash + 1);
}

void ZarinPal::RunSkuDetails(const std::vector<std::string>& /*productIds*/) {
  // The server lists every product; the ids asked for are not needed.
  engine::Ref<ZarinPal> self(*this);
  provider_.QuerySkuDetail(
      [self](const std::vector<ZarinPalProductInfo>& products) {
        if (!self) return;
        self->LogStep("SkuDetailsSucceededEvent");
        std::vector<SkuDetailsSucceedData> details;
        for (const ZarinPalProductInfo& product : products) {
          const std::optional<float> price = StorePriceFromText(product.price, true);
          // A product whose price text cannot be converted is left out, and the others are still
          // reported.
          if (price) details.push_back({product.productId, self->config_->priceType, *price});
        }
        self->SkuDetailsSucceed(details);
      },
      [self](const std::string& message) {
        if (!self) return;
        self->LogStep("SkuDetailsFailedEvent : " + message);
        self->SkuDetailsFailed(message);
      });
}

void ZarinPal::RunStorePurchase(const std::string& sku, const std::string& openedReply) {
  // The reply is the address as a JSON text, or the bare address.
  auto tree = json::parse(openedReply);
  const std::string address = tree && tree->is_string() ? tree->get<std::string>() : openedReply;
  if (!IsPaymentAddress(address)) {
    engine::Log::error("ZarinPal - the payment address is not https on a payment host; the purchase of {} is refused",
                       sku);
    ReportPurchaseFailed("the payment address is not allowed");
    return;
  }
  Modules::WebViewManager* view = Modules::WebViewManager::Instance();
  if (!view) {
    ReportPurchaseFailed("no web view to show the payment page");
    return;
  }
  const std::string authority = AuthorityOf(address);
  engine::Ref<ZarinPal> self(*this);
  // The handler is set before the page opens, so that a close finds it in place. It keeps its own
  // copies of the product and authority, because the purchase call has long returned by then.
  view->OnClose = [self, sku, authority](const std::optional<json::Tree>& data) {
    // Copied out first: clearing the slot destroys this handler.
    const engine::Ref<ZarinPal> adapter = self;
    const std::string product = sku, paid = authority;
    const std::optional<json::Tree> result = data;
    // One close per purchase: a later close of any page finds no handler.
    if (Modules::WebViewManager* manager = Modules::WebViewManager::Instance()) manager->OnClose = nullptr;
    if (adapter) adapter->OnPaymentPageClosed(product, paid, result);
  };
  view->OpenUrl(address);
}

void ZarinPal::OnPaymentPageClosed(const std::string& sku, const std::string& authority,
                                   const std::optional<json::Tree>& data) {
  Modules::WebViewManager* view = Modules::WebViewManager::Instance();
  // Both facts are read from the view during the close: the page itself must have asked for it,
  // and the address showing must still be on a payment host.
  const bool fromPaymentPage = view && view->ClosingFromPage() && IsPaymentAddress(view->ClosingPageUrl());
  std::string status;
  if (data && data->is_object()) {
    // The member's name may be in any letter case, but its value must be exactly "OK". A value
    // that is not a string is kept as JSON text, so a number 100 is reported as "status: 100".
    if (const json::Tree* member = content::memberIgnoringCase(*data, "Status")) {
      status = member->is_string() ? member->get<std::string>() : json::dump(*member);
    }
  }
  if (status == "OK" && !fromPaymentPage) {
    engine::Log::warning("ZarinPal - a payment result that no payment page sent is refused");
    // An empty status falls into the failure branch below, so the buyer still gets an answer.
    status.clear();
  }
  // An error in the buyer's own callback is the buyer's: it is logged and
  // does not turn a decided purchase into a failure as well.
  try {
    if (status == "OK") {
      LogStep("PurchaseProductSucceededEvent");
      ReportPurchaseSucceeded({sku, authority, std::string(), std::string()});
    } else {
      LogStep("PurchaseProductFailedEvent - status: " + status);
      ReportPurchaseFailed("status: " + status);
    }
  } catch (const std::exception& e) {
    engine::Log::error("ZarinPal - the buyer's purchase callback failed: {}", e.what());
  }
}

// Nothing is asked of the gateway here: consuming succeeds at once, with default data.
void ZarinPal::RunConsume(const std::string& /*sku*/) { ConsumeProductSucceed(ConsumeProductSucceedData{}); }

void ZarinPal::RunQueryPurchases() {}
