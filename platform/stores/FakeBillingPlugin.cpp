/*
 * Plays a billing service from public settings and an in-memory list of owned purchases. Each
 * answer is given inside the call that asks for it, so the callbacks must be set before the first
 * request. A paid purchase enters the owned list, blocks another purchase of the same product, and
 * leaves when it is consumed. A pending purchase gets no answer until it is delivered separately.
 */
#include "platform/stores/FakeBillingPlugin.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace platform::stores {

namespace {

template <typename Callback, typename... Args>
void answer(const Callback& callback, Args&&... args) {
  // Calling an empty std::function would throw, so an unset callback is passed over here.
  if (callback) callback(std::forward<Args>(args)...);
}

// The JSON text of a string (the fake's ids hold no characters to escape
// beyond these).
// "name-amount" priced at its amount in Tomans, written as Rials with
// thousands separators; none for another form of id.
std::optional<std::string> rialsOf(const std::string& productId) {
  // The first dash splits the id, so a later dash lands in the amount and fails the digit check:
  // "big-pack-100" gives none.
  const auto dash = productId.find('-');
  if (dash == std::string::npos || dash + 1 == productId.size()) return std::nullopt;
  const std::string amount = productId.substr(dash + 1);
  for (char c : amount) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  // One Toman is ten Rials, so a zero is appended as text, and no long amount can overflow.
  // "coins-49000" becomes "490000", then "490,000 ریال".
  std::string digits = amount + "0";
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever a multiple of three digits remains; i > 0 prevents a leading one.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped + " ریال";
}

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

void FakeBillingPlugin::initialize(const std::string& publicKey) {
  initializedWith = publicKey;
  if (supported) {
    answer(callbacks_.billingSupported);
  } else {
    answer(callbacks_.billingNotSupported, std::string("billing is not supported on this device"));
  }
}

void FakeBillingPlugin::querySkuDetails(const std::vector<std::string>& productIds) {
  if (skuDetailsFail) {
    answer(callbacks_.skuDetailsFailed, std::string("the store did not answer the price lookup"));
    return;
  }
  std::vector<ProductInfo> infos;
  for (const std::string& id : productIds) {
    // An explicit price wins over one derived from the id.
    if (const auto it = prices.find(id); it != prices.end()) {
      infos.push_back({id, it->second});
    } else if (const auto rials = pricesFromProductIds ? rialsOf(id) : std::nullopt) {
      infos.push_back({id, *rials});
    }
  }
  answer(callbacks_.skuDetailsSucceeded, infos);
}

PurchaseRecord FakeBillingPlugin::pay(const std::string& productId) {
  PurchaseRecord record;
  record.productId = productId;
  // The counter advances only without a tokenSeed, giving "fakestore-1", then "fakestore-2".
  record.purchaseToken = TokenPrefix + (tokenSeed ? tokenSeed() : std::to_string(++paidCount_));
  record.originalJson = "{\"productId\":" + quoted(productId) + ",\"purchaseToken\":" + quoted(record.purchaseToken) + "}";
  record.signature = "fakesignature-" + record.purchaseToken;
  // Recorded before the caller answers, so a success callback can consume the product at once.
  owned.push_back(record);
  return record;
}

void FakeBillingPlugin::purchase(const std::string& productId) {
  purchasesAsked.push_back(productId);
  // Checked before nextOutcome, so an unconsumed product is refused even when the setting is Paid.
  const bool ownedAlready =
      std::any_of(owned.begin(), owned.end(), [&](const PurchaseRecord& r) { return r.productId == productId; });
  if (ownedAlready) {
    answer(callbacks_.purchaseFailed, std::string("the product is owned already"));
    return;
  }
  switch (nextOutcome) {
    case Outcome::Paid:
      answer(callbacks_.purchaseSucceeded, pay(productId));
      return;
    case Outcome::Cancelled:
      answer(callbacks_.purchaseFailed, std::string("the purchase was cancelled by the user"));
      return;
    case Outcome::Failed:
      answer(callbacks_.purchaseFailed, std::string("the store could not complete the purchase"));
      return;
    case Outcome::AlreadyOwned:
      answer(callbacks_.purchaseFailed, std::string("the product is owned already"));
      return;
    case Outcome::Pending:
      pending_ = productId;
      return;
  }
}

void FakeBillingPlugin::deliverPending() {
  if (pending_.empty()) return;
  // Emptied before the callback runs, so a new pending purchase made inside it is not wiped.
  const std::string productId = std::exchange(pending_, std::string());
  answer(callbacks_.purchaseSucceeded, pay(productId));
}

void FakeBillingPlugin::consume(const std::string& productId) {
  consumesAsked.push_back(productId);
  const auto it =
      std::find_if(owned.begin(), owned.end(), [&](const PurchaseRecord& r) { return r.productId == productId; });
  if (it == owned.end()) {
    answer(callbacks_.consumeFailed, std::string("the product is not owned"));
    return;
  }
  // Copied because erase destroys the element, and erased before answering so the callback can buy
  // the product again.
  const PurchaseRecord record = *it;
  owned.erase(it);
  answer(callbacks_.consumeSucceeded, record);
}

void FakeBillingPlugin::queryPurchases() { answer(callbacks_.queryPurchasesSucceeded, owned); }

}  // namespace platform::stores
