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
