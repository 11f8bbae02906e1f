#include "shop/Marketplace.h"

#include "engine/core/Log.h"
#include "platform/android/Device.h"
#include "json/Json.h"
#include "network/Common/ServerCall.h"

#include <random>

void Marketplace::AppPage() {
  if (appPageUrl.empty()) {
    engine::Log::error("The store page of the game is not configured");
    return;
  }
  platform::android::device().openStorePage(appPageUrl);
}

void Marketplace::SkuDetails(const std::vector<std::string>& productIds) {
  engine::Log::warning("No store on this device answers the price details of {} products", productIds.size());
  SkuDetailsFailed(std::string("no store on this device"));
}

namespace {

// A random GUID text: 32 lower-case hexadecimal digits, 8-4-4-4-12.
std::string NewGuid() {
  static std::mt19937_64 generator{std::random_device{}()};
  std::uniform_int_distribution<int> digit(0, 15);
  std::string guid;
  for (int i = 0; i < 32; ++i) {
    if (i == 8 || i == 12 || i == 16 || i == 20) guid += '-';
    guid += "0123456789abcdef"[digit(generator)];
  }
  return guid;
}

}  // namespace

std::string Marketplace::InitiatePurchaseBody(KnockoutTicketType ticketType,
                                              Modules::Marketplace::Models::MarketplaceType marketPlace) {
  json::Tree body = json::Tree::object();
  body["PurchaseTokenPlaceHolder"] = PurchaseTokenPlaceHolder ? json::Tree(*PurchaseTokenPlaceHolder) : json::Tree();
  body["TicketType"] = static_cast<int>(ticketType);
  body["MarketPlace"] = static_cast<int>(marketPlace);
  return json::dump(body);
}

void Marketplace::PurchaseProduct(const std::string& sku, KnockoutTicketType ticketType) {
  PurchaseTokenPlaceHolder = NewGuid();
  engine::Ref<Marketplace> self(*this);
  using Modules::Network::Common::ServerCall;
  ServerCall::Create(Modules::Network::Socket::IO::EventName::InitiatePurchase,
                     Modules::Network::Rest::API::EndPointName::initiate_purchase, ServerCall::Method::Post)
      ->SetBody(InitiatePurchaseBody(ticketType, MarketplaceType()))
      // Any answer opens the store, whatever its status: the server judges
      // the proof afterwards.
      .SucceedsOn([](std::int32_t) { return true; })
      .OnDecided([self, sku](const Modules::Network::Common::CallReply& reply) {
        if (!self) return;
        if (!reply.answered()) {
          self->ReportPurchaseFailed("the server did not open the purchase");
          return;
        }
        self->RunStorePurchase(sku);
      })
      .Send();
}

void Marketplace::RunStorePurchase(const std::string& sku) {
  engine::Log::warning("No store on this device can sell {}", sku);
  ReportPurchaseFailed("no store on this device");
}

void Marketplace::ReportPurchaseFailed(const std::string& message) {
  if (PurchaseProductFailed) PurchaseProductFailed(message);
}
