#include "platform/android/RecordingDevice.h"

#include "engine/core/Log.h"

namespace platform::android {

void RecordingDevice::relaunch() {
  ++relaunches;
  engine::Log::info("Device: relaunch (recorded)");
}

void RecordingDevice::quit() {
  ++quits;
  engine::Log::info("Device: quit (recorded)");
}

void RecordingDevice::showToast(std::string_view text) { toasts.emplace_back(text); }

bool RecordingDevice::openUrl(std::string_view url) {
  std::string reason;
  if (!isOpenableUrl(url, reason)) {
    engine::Log::error("Not opening '{}': {}", url, reason);
    return false;
  }
  openedUrls.emplace_back(url);
  return true;
}

bool RecordingDevice::openStorePage(std::string_view url) {
  storePages.emplace_back(url);
  return true;
}

}  // namespace platform::android
