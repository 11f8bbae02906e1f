/*
 * Holds the engine's current device, a recording one until install() replaces it, and checks web
 * addresses.
 */
#include "platform/android/Device.h"

#include "platform/android/RecordingDevice.h"

namespace platform::android {

Android::Android(engine::Engine&) : device_(std::make_unique<RecordingDevice>()) {}
Android::~Android() = default;

void Android::install(std::unique_ptr<Device> device) {
  // Null keeps the present device, so device() can always dereference. Replacing destroys the old
  // one and invalidates references to it.
  if (device) device_ = std::move(device);
}

RecordingDevice* Android::recorder() { return dynamic_cast<RecordingDevice*>(device_.get()); }

bool isOpenableUrl(std::string_view url, std::string& reason) {
  const bool http = url.starts_with("http://") || url.starts_with("https://");
  if (!http) {
    reason = "only http and https pages are opened";
    return false;
  }
  const std::size_t hostStart = url.find("://") + 3;
  if (hostStart >= url.size() || url[hostStart] == '/') {
    reason = "the address has no host";
    return false;
  }
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7f || c == '"' || c == '\'' || c == '\\' || c == '`') {
      reason = "the address holds a space, a quote or a control character";
      return false;
    }
  }
  return true;
}

}  // namespace platform::android
