#include "shop/Marketplace.h"

#include "engine/core/Log.h"
#include "platform/android/Device.h"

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
