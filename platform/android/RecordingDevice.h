#pragma once
// A device that only records what the game asked of it (tests, and every
// engine until the program installs the desktop device).

#include "platform/android/Device.h"

#include <string>
#include <vector>

namespace platform::android {

class RecordingDevice final : public Device {
 public:
  int relaunches = 0;
  int quits = 0;
  std::vector<std::string> toasts;
  std::vector<std::string> openedUrls;  // accepted by openUrl
  std::vector<std::string> storePages;
  std::string timeZoneName = "Asia/Tehran";
  bool hapticsEnabled = true;
  DeviceInfo deviceInfo{"Test Phone", "Handheld", "Android 13", "ARM64 8 cores", "1.0.0", 4096, 1024, "Vulkan 1.1"};

  void relaunch() override;
  void quit() override;
  void showToast(std::string_view text) override;
  std::string timeZone() const override { return timeZoneName; }
  bool openUrl(std::string_view url) override;
  bool openStorePage(std::string_view url) override;
  void setHaptics(bool enabled) override { hapticsEnabled = enabled; }
  bool haptics() const override { return hapticsEnabled; }
  DeviceInfo info() const override { return deviceInfo; }
};

}  // namespace platform::android
