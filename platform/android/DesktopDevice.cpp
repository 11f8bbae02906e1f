/*
 * Carries out the game's device requests on Linux through the engine, system calls and xdg-open.
 * relaunch() and quit() only raise flags for the main loop to act on; the relaunch flag and the
 * command line live outside the object, so that execAgain() can use them after it is destroyed.
 * Each browser launch leaves a child process id in children_, which reapChildren() clears when the
 * next page is opened and at destruction.
 */
#include "platform/android/DesktopDevice.h"

#include "engine/core/Log.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>

extern char** environ;

namespace platform::android {
namespace {

std::atomic<bool> relaunchFlag{false};
// The command line to start again, kept for execAgain() after the device is gone.
std::vector<std::string>& relaunchArguments() {
  static std::vector<std::string> arguments;
  return arguments;
}

// The pointers lead into the given strings, so the vector must stay alive and unchanged while argv
// is in use. The closing null marks the end for exec and spawn.
std::vector<char*> argvOf(std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  return argv;
}

}  // namespace

DesktopDevice::DesktopDevice(engine::Engine& engine, std::vector<std::string> arguments) : engine_(engine) {
  relaunchArguments() = std::move(arguments);
}

DesktopDevice::~DesktopDevice() { reapChildren(); }

void DesktopDevice::relaunch() {
  engine::Log::info("Relaunching the program");
  relaunchFlag.store(true);
  engine_.application().quitRequested = true;
}

void DesktopDevice::quit() {
  engine::Log::info("Quitting the program");
  engine_.application().quitRequested = true;
}

void DesktopDevice::showToast(std::string_view text) { engine::Log::info("Toast: {}", text); }

DeviceInfo DesktopDevice::info() const {
  DeviceInfo info;
  info.deviceType = "Desktop";
  info.applicationVersion = engine_.application().version;
  utsname names{};
  if (::uname(&names) == 0) {
    info.model = names.nodename;
    info.operatingSystem = std::string(names.sysname) + " " + names.release;
    info.processor = names.machine;
  }
  std::ifstream cpu("/proc/cpuinfo");
  for (std::string line; std::getline(cpu, line);) {
    if (line.rfind("model name", 0) != 0) continue;
    // In "model name : X" the text starts two places after the colon. If the line ends at the
    // colon, the machine name from uname stays.
    if (auto colon = line.find(':'); colon != std::string::npos && colon + 2 <= line.size()) {
      info.processor = line.substr(colon + 2);
    }
    break;
  }
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long pageSize = ::sysconf(_SC_PAGESIZE);
  if (pages > 0 && pageSize > 0) {
    // Multiplied in 64 bits before dividing: 4194304 pages of 4096 bytes are 17179869184 bytes,
    // which gives 16384.
    info.systemMemoryMegabytes = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
  }
  info.graphicsInterface = "Cairo";
  return info;
}

std::string DesktopDevice::timeZone() const {
  const date::time_zone* zone = engine_.clock().timeZone();
  return zone ? std::string(zone->name()) : std::string("UTC");
}

bool DesktopDevice::openUrl(std::string_view url) {
  reapChildren();
  std::string reason;
  if (!isOpenableUrl(url, reason)) {
    engine::Log::error("Not opening '{}': {}", url, reason);
    return false;
  }
  std::vector<std::string> arguments = {"xdg-open", std::string(url)};
  std::vector<char*> argv = argvOf(arguments);
  pid_t pid = 0;
  // Returns the error number itself and does not report through errno. Zero means that xdg-open
  // was started, not that a page appeared.
  const int error = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ);
  if (error != 0) {
    engine::Log::error("Could not open '{}' in the browser: xdg-open: {}", url, std::strerror(error));
    return false;
  }
  children_.push_back(pid);
  engine::Log::info("Opened '{}' in the browser", url);
  return true;
}

void DesktopDevice::reapChildren() {
  // With WNOHANG, 0 means the child is still running, so it is kept. A finished child, or one that
  // can no longer be waited for, is dropped. Without this, finished children would remain as
  // zombies.
  std::erase_if(children_, [](int pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool DesktopDevice::relaunchRequested() { return relaunchFlag.load(); }

void DesktopDevice::execAgain() {
  std::vector<std::string> arguments = relaunchArguments();
  if (arguments.empty()) {
    engine::Log::error("Cannot relaunch: the command line is unknown");
    return;
  }
  // The path used below names the running executable itself, so a relative argv[0] or a changed
  // working directory does not matter.
  std::vector<char*> argv = argvOf(arguments);
  ::execv("/proc/self/exe", argv.data());
  engine::Log::error("Relaunch failed: {}", std::strerror(errno));
}

}  // namespace platform::android
