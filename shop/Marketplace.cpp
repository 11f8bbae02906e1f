/*
 * Carries a purchase from the buyer's call through the game server to the store and back to the
 * buyer's callback. StartPurchase records the callbacks in purchase_, sends the opening call and,
 * on a 200, hands over to RunStorePurchase; a Report method then empties purchase_ through
 * takePurchase and runs the callback. While purchase_ is set, further purchases are refused, so a
 * store flow that never reports back would block them. Price lookups, consumption and purchase
 * queries check billing first and then go to virtual Run methods. The price text helpers are
 * static and touch none of this state.
 */
#include "shop/Marketplace.h"

#include <cctype>
#include <random>

#include "engine/core/Log.h"
#include "json/Json.h"
#include "json/Text.h"
#include "network/Common/ServerCall.h"
#include "platform/android/Device.h"

namespace {

using Modules::Network::Common::CallReply;
using Modules::Network::Common::ServerCall;

// A random GUID text: 32 lower-case hexadecimal digits, 8-4-4-4-12.
std::string NewGuid() {
  // Seeded once, at the first call; later calls continue the same sequence.
  static std::mt19937_64 generator{std::random_device{}()};
  std::uniform_int_distribution<int> digit(0, 15);
  std::string guid;
  for (int i = 0; i < 32; ++i) {
    // i counts digits, not characters written, so a hyphen goes in before digits 8, 12, 16 and 20.
    if (i == 8 || i == 12 || i == 16 || i == 20) guid += '-';
    guid += "0123456789abcdef"[digit(generator)];
  }
  return guid;
}

json::Tree Placeholder() {
  return Marketplace::PurchaseTokenPlaceHolder ? json::Tree(*Marketplace::PurchaseTokenPlaceHolder) : json::Tree();
}

// Empty text is blank too. The loop reads unsigned char because std::isspace is undefined for
// negative values, which UTF-8 bytes can give where char is signed.
bool IsBlank(const std::string& text) {
  for (unsigned char c : text) {
    if (!std::isspace(c)) return false;
  }
  return true;
}

// Persian digits are U+06F0..U+06F9: UTF-8 0xDB 0xB0..0xB9.
constexpr unsigned char PersianLead = 0xDB;
bool IsPersianDigitAt(std::string_view text, std::size_t i) {
  // The bound on i + 1 comes first, so a lone lead byte at the end of the text is not read past.
  return i + 1 < text.size() && static_cast<unsigned char>(text[i]) == PersianLead &&
         static_cast<unsigned char>(text[i + 1]) >= 0xB0 && static_cast<unsigned char>(text[i + 1]) <= 0xB9;
}

}  // namespace

void Marketplace::AppPage() {
  if (appPageUrl.empty()) {
    engine::Log::error("The store page of the game is not configured");
    return;
  }
  platform::android::device().openStorePage(appPageUrl);
}

void Marketplace::LogStep(std::string_view step) const { engine::Log::debug("{} - {}", MarketName(), step); }

// --- price lookups, consumption, owned purchases ---------------------------------------

void Marketplace::SkuDetails(const std::vector<std::string>& productIds) {
  if (!BillingAvailable()) {
    engine::Log::warning("{}: billing is unavailable; no prices for {} products", MarketName(), productIds.size());
    SkuDetailsFailed(std::string("billing is unavailable"));
    return;
  }
  LogStep("SkuDetails");
  RunSkuDetails(productIds);
}

void Marketplace::ConsumeProduct(const std::string& sku) {
  // Unavailable billing ends the call here with no event, unlike SkuDetails, which raises its
  // failure event.
  if (!BillingAvailable()) return;
  LogStep("ConsumeProduct : " + sku);
  RunConsume(sku);
}

void Marketplace::QueryPurchases() {
  if (!BillingAvailable()) return;
  LogStep("QueryPurchases");
  RunQueryPurchases();
}

// The base versions of the Run methods raise the matching failure event, so a listener gets an
// answer even from an adapter that overrides nothing.
void Marketplace::RunSkuDetails(const std::vector<std::string>& productIds) {
  engine::Log::warning("No store on this device answers the price details of {} products", productIds.size());
  SkuDetailsFailed(std::string("no store on this device"));
}

void Marketplace::RunConsume(const std::string& sku) { ConsumeProductFailed("no store on this device holds " + sku); }

void Marketplace::RunQueryPurchases() { QueryPurchasesFailed(std::string("no store on this device")); }

// --- buying -----------------------------------------------------------------------------

std::string Marketplace::InitiatePurchaseBody(const std::string& shopItemId, const std::string& offerId,
                                              MarketplaceTypeId marketPlace) {
  json::Tree body = json::Tree::object();
  body["PurchaseTokenPlaceHolder"] = Placeholder();
  // An offer id of spaces alone counts as none, and the body then names the shop item.
  if (IsBlank(offerId)) {
    body["ShopItemId"] = shopItemId;
  } else {
    body["OfferId"] = offerId;
  }
  body["MarketPlace"] = static_cast<int>(marketPlace);
  return json::dump(body);
}

std::string Marketplace::InitiatePurchaseBody(KnockoutTicketType ticketType, MarketplaceTypeId marketPlace) {
  json::Tree body = json::Tree::object();
  body["PurchaseTokenPlaceHolder"] = Placeholder();
  body["TicketType"] = static_cast<int>(ticketType);
  body["MarketPlace"] = static_cast<int>(marketPlace);
  return json::dump(body);
}

void Marketplace::PurchaseProduct(const std::string& sku, const std::string& shopItemId, const std::string& offerId) {
  // The body is passed as a function because it must be built after StartPurchase has set the new
  // PurchaseTokenPlaceHolder; built here, it would carry the previous purchase's id or null.
  StartPurchase(sku, [this, shopItemId, offerId] { return InitiatePurchaseBody(shopItemId, offerId, MarketplaceType()); });
}

void Marketplace::PurchaseProduct(const std::string& sku, KnockoutTicketType ticketType) {
  StartPurchase(sku, [this, ticketType] { return InitiatePurchaseBody(ticketType, MarketplaceType()); });
}

void Marketplace::StartPurchase(const std::string& sku, const std::function<std::string()>& initiateBody) {
  if (!BillingAvailable()) {
    engine::Log::warning("{}: billing is unavailable; {} cannot be bought", MarketName(), sku);
    if (PurchaseProductFailed) PurchaseProductFailed(std::string("billing is unavailable"));
    return;
  }
  if (purchase_) {
    engine::Log::warning("{}: {} is still being bought; {} is refused", MarketName(), purchase_->sku, sku);
    // The slot now holds the refused buyer's callback. The running purchase has its own copies, so
    // it is not disturbed.
    if (PurchaseProductFailed) PurchaseProductFailed(std::string("another purchase is in progress"));
    return;
  }
  LogStep("PurchaseProduct : " + sku);
  PurchaseTokenPlaceHolder = NewGuid();
  // The callbacks are copied, so buyers may reassign the public slots while this purchase runs.
  // The call is added below, once it exists.
  purchase_ = Purchase{sku, PurchaseProductSucceed, PurchaseProductFailed, nullptr};
  engine::Ref<Marketplace> self(*this);
  // A copy for the reply handler, since the static id changes with the next purchase.
  const std::string placeholder = *PurchaseTokenPlaceHolder;
  auto call = ServerCall::Create(Modules::Network::Socket::IO::EventName::InitiatePurchase,
                                 Modules::Network::Rest::API::EndPointName::initiate_purchase, ServerCall::Method::Post);
  purchase_->opening = call;
  // Only a purchase the server opened (status 200) reaches the store, so
  // nobody pays for a purchase that the server refused to open.
  call->SetBody(initiateBody()).OnDecided([self, sku, placeholder](const CallReply& reply) {
    // Drops a reply that comes after its purchase has ended. The id comparison matters when
    // another purchase has started since: purchase_ is set again, but it belongs to a different
    // sku and buyer.
    if (!self || !self->purchase_ || PurchaseTokenPlaceHolder != placeholder) return;
    if (!reply.answered()) {
      self->ReportPurchaseFailed("the server did not open the purchase");
      return;
    }
    if (reply.statusCode() != 200) {
      self->ReportPurchaseFailed("status: " + std::to_string(reply.statusCode()));
      return;
    }
    self->RunStorePurchase(sku, reply.response().value_or(std::string()));
  });
  call->Send();
}

// Reports the failure rather than just logging it, because the report is what clears purchase_ and
// lets the next purchase start.
void Marketplace::RunStorePurchase(const std::string& sku, const std::string& /*openedReply*/) {
  engine::Log::warning("No store on this device can sell {}", sku);
  ReportPurchaseFailed("no store on this device");
}

// Empties purchase_ and returns what it held, so a second answer finds nothing and no callback
// runs twice. An opening call that has not ended is cancelled, as its reply would have no purchase
// to serve.
std::optional<Marketplace::Purchase> Marketplace::takePurchase() {
  std::optional<Purchase> taken = std::exchange(purchase_, std::nullopt);
  if (taken && taken->opening && !taken->opening->Ended()) taken->opening->Cancel();
  return taken;
}

void Marketplace::ReportPurchaseSucceeded(const PurchaseProductSucceedData& proof) {
  std::optional<Purchase> purchase = takePurchase();
  if (!purchase) {
    engine::Log::warning("{}: a store payment for {} arrived with no purchase in progress", MarketName(), proof.productId);
    return;
  }
  // purchase_ is already empty here, so the callback may start another purchase straight away.
  if (purchase->succeeded) purchase->succeeded(proof);
}

void Marketplace::ReportPurchaseFailed(const std::string& message) {
  std::optional<Purchase> purchase = takePurchase();
  if (!purchase) {
    engine::Log::warning("{}: a store failure arrived with no purchase in progress: {}", MarketName(), message);
    return;
  }
  if (purchase->failed) purchase->failed(message);
}

// --- price text -------------------------------------------------------------------------

std::string Marketplace::PersianToEnglishDigit(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsPersianDigitAt(text, i)) {
      // The second byte holds the digit's value: 0xDB 0xB5 gives 0xB5 - 0xB0 = 5, written as '5'.
      // The extra step of i then skips that byte.
      out += static_cast<char>('0' + (static_cast<unsigned char>(text[i + 1]) - 0xB0));
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Commas go first so that they do not split the number. "Price 12,500 each" becomes "Price 12500
// each", the run read is "12500", and the result is 12500, or 1250 with divideByTen.
std::optional<float> Marketplace::StorePriceFromText(std::string_view text, bool divideByTen) {
  std::string withoutCommas;
  for (char c : text) {
    if (c != ',') withoutCommas += c;
  }
  std::string digits;
  const std::string_view t = withoutCommas;
  for (std::size_t i = 0; i < t.size();) {
    if (std::isdigit(static_cast<unsigned char>(t[i]))) {
      digits += t[i];
      ++i;
    } else if (IsPersianDigitAt(t, i)) {
      // A Persian digit is two bytes, so both are copied and the index moves by two; conversion to
      // Latin digits waits until the run is complete.
      digits.append(t.substr(i, 2));
      i += 2;
    } else if (!digits.empty()) {
      // The first other character after a digit ends the run, so later numbers in the text are
      // ignored.
      break;
    } else {
      ++i;
    }
  }
  if (digits.empty()) return std::nullopt;
  const std::optional<double> number = json::parseNumber(PersianToEnglishDigit(digits));
  if (!number) return std::nullopt;
  return static_cast<float>(divideByTen ? *number / 10 : *number);
}
