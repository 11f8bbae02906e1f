#pragma once
// The device on a Linux desktop. Relaunching asks the engine to quit and
// marks the process for a restart: once the main loop has ended and the
// engine is gone, the program calls execAgain(), which replaces the process
// with a new run of the same executable and the same arguments. Web and store
// pages open in the system browser through xdg-open, started directly (no
// shell), with the address as its one argument.

#include "platform/android/Device.h"

#include <string>
#include <vector>

namespace platform::android {

class DesktopDevice final : public Device {
 public:
  // `arguments`: the program's command line, argv[0] first.
  explicit DesktopDevice(engine::Engine& engine, std::vector<std::string> arguments);
  ~DesktopDevice() override;

  void relaunch() override;
  void quit() override;
  void showToast(std::string_view text) override;
  std::string timeZone() const override;
  bool openUrl(std::string_view url) override;
  bool openStorePage(std::string_view url) override { return openUrl(url); }
  void setHaptics(bool enabled) override { haptics_ = enabled; }
  bool haptics() const override { return haptics_; }
  // The machine's name, system, processor and memory; no graphics device
  // is asked (the renderer draws on the processor).
  DeviceInfo info() const override;

  // Set once relaunch() was asked for (kept beyond the device's life).
  static bool relaunchRequested();
  // Replaces the process with a new run of the same program; returns only
  // when that fails (logged).
  static void execAgain();

 private:
  void reapChildren();

  engine::Engine& engine_;
  std::vector<int> children_;
  bool haptics_ = true;
};

}  // namespace platform::android
