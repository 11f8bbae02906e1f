/*
 * Asks the game server for the product prices and turns its JSON reply into a list or a failure
 * text. QuerySkuDetail holds one call at a time, and its handler checks the status, has
 * ReadProducts parse the body and then runs one of the two callbacks. ReadProducts accepts a reply
 * as a whole or not at all, and uses StripQuotes on the display texts.
 */
#include "shop/ZarinpalServerQueryProvider.h"

#include "engine/core/Log.h"
#include "json/Json.h"
#include "network/Common/ServerCall.h"
#include "network/converters/TreeLookup.h"

using Modules::Network::Common::CallReply;
using Modules::Network::Common::ServerCall;

std::string ZarinpalServerQueryProvider::StripQuotes(const std::string& text) {
  // The length test keeps a lone quote from counting as both ends. "'Coins'" becomes "Coins", a
  // text with two different quotes at its ends stays whole, and two quotes alone become an empty
  // text.
  if (text.size() >= 2 && ((text.front() == '"' && text.back() == '"') || (text.front() == '\'' && text.back() == '\''))) {
    return text.substr(1, text.size() - 2);
  }
  return text;
}

std::optional<std::vector<ZarinPalProductInfo>> ZarinpalServerQueryProvider::ReadProducts(const std::string& response) {
  auto tree = json::parse(response);
  const json::Tree* result = tree && tree->is_object() ? content::memberIgnoringCase(*tree, "Result") : nullptr;
  if (!result || !result->is_object()) return std::nullopt;
  std::vector<ZarinPalProductInfo> products;
  for (const auto& [key, detail] : result->items()) {
    // One malformed entry rejects the whole list, so a caller never gets part of the prices. The
    // entry's key is not used; the id comes from its SKU member.
    if (!detail.is_object()) return std::nullopt;
    const json::Tree* sku = content::memberIgnoringCase(detail, "SKU");
    const json::Tree* price = content::memberIgnoringCase(detail, "Price");
    // The price must be a JSON integer: 49000 becomes the text "49000", while 49000.5 or a quoted
    // "49000" makes the reply unreadable.
    if (!sku || !sku->is_string() || !price || !price->is_number_integer()) return std::nullopt;
    // Title and description are optional: when absent or not a string they become empty texts.
    const json::Tree* title = content::memberIgnoringCase(detail, "Title");
    const json::Tree* description = content::memberIgnoringCase(detail, "Description");
    products.push_back({sku->get<std::string>(), std::to_string(price->get<long long>()),
                        StripQuotes(title && title->is_string() ? title->get<std::string>() : std::string()),
                        StripQuotes(description && description->is_string() ? description->get<std::string>()
                                                                             : std::string())});
  }
  return products;
}

void ZarinpalServerQueryProvider::QuerySkuDetail(Succeeded succeed, Failed failed) {
  receiveData_ = false;
  // A query that is still running is cancelled before its handle is replaced by the new call.
  if (query_ && !query_->Ended()) query_->Cancel();
  query_ = ServerCall::Create(Modules::Network::Socket::IO::EventName::ZarinPalSkuDetails,
                              Modules::Network::Rest::API::EndPointName::zarin_pal_sku_details, ServerCall::Method::Get);
  query_->OnDecided([this, succeed = std::move(succeed), failed = std::move(failed)](const CallReply& reply) {
    if (!reply.answered() || reply.statusCode() != 200) {
      engine::Log::error("SocketIOController - On_getZarinPalSKUDetailsComplete - GetError: status {}", reply.statusCode());
      if (failed) failed("status: " + std::to_string(reply.statusCode()));
      return;
    }
    const std::optional<std::vector<ZarinPalProductInfo>> products = ReadProducts(reply.response().value_or(""));
    if (!products) {
      engine::Log::error("SocketIOController - On_getZarinPalSKUDetailsComplete - GetError: the reply cannot be read");
      if (failed) failed("the price list cannot be read");
      return;
    }
    engine::Log::debug("SocketIOController - On_getZarinPalSKUDetailsComplete - Get");
    // Set before the test for an empty list: such a reply was read, although the caller hears a
    // failure.
    receiveData_ = true;
    if (products->empty()) {
      if (failed) failed("Sku Info List Is Empty");
      return;
    }
    if (succeed) succeed(*products);
  });
  // Sent last, when the handler that decides the outcome is already attached.
  query_->Send();
}
