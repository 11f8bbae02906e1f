#pragma once
// What the phone offers the game beyond the engine: relaunching the app,
// quitting, toasts, the device's time zone, opening a web page or the
// game's store page, and the haptics switch.
//
// Each engine has one device (the Android module below). Until the program
// installs the desktop device, it is a RecordingDevice, so tests never start
// processes or browsers: they read what the game asked for from it.
//
//   platform::android::device().openUrl("https://example.org/help");
//   auto& fake = platform::android::Android::current().recorder();  // in tests

#include "engine/core/Engine.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform::android {

// What the device says about itself (the problem report sends it).
struct DeviceInfo {
  std::string model;
  // "Unknown", "Handheld", "Console" or "Desktop".
  std::string deviceType = "Unknown";
  std::string operatingSystem;
  std::string processor;
  std::string applicationVersion;
  int systemMemoryMegabytes = 0;
  int graphicsMemoryMegabytes = 0;
  std::string graphicsInterface;
};

class Device {
 public:
  virtual ~Device() = default;

  // Starts the app again and ends this process.
  virtual void relaunch() = 0;
  // Ends the app (after the current frame).
  virtual void quit() = 0;
  virtual void showToast(std::string_view text) = 0;
  // The IANA name of the device's time zone ("Asia/Tehran").
  virtual std::string timeZone() const = 0;
  // Opens an http(s) page outside the app. Returns false (logged) for an
  // address that is not http(s) or when nothing could open it.
  virtual bool openUrl(std::string_view url) = 0;
  // Opens the game's page in the store (a store link, or its web page).
  virtual bool openStorePage(std::string_view url) = 0;
  virtual void setHaptics(bool enabled) = 0;
  virtual bool haptics() const = 0;
  virtual DeviceInfo info() const = 0;
};

class RecordingDevice;

// The engine's device.
class Android final : public engine::EngineModule {
 public:
  explicit Android(engine::Engine& engine);
  ~Android() override;
  static Android& current() { return engine::Engine::current().module<Android>(); }

  Device& device() { return *device_; }
  // Replaces the device (the program installs the desktop one at start).
  void install(std::unique_ptr<Device> device);
  // The recording device while no other is installed; null otherwise.
  RecordingDevice* recorder();

 private:
  std::unique_ptr<Device> device_;
};

inline Device& device() { return Android::current().device(); }

// Whether `url` is an absolute http or https address that can be handed to
// another program as one argument: no spaces, control characters or
// quotes. `reason` says why not.
bool isOpenableUrl(std::string_view url, std::string& reason);

}  // namespace platform::android
