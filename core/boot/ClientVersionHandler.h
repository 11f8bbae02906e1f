#pragma once
// The first step of the boot road that needs the network: fixes the build
// environment and the transports, downloads the environment document, stops
// the boot when the server is in maintenance or offline or the app is too
// old, and otherwise hands the server address to both transports and starts
// the manager boot. When that completes it raises onVersionOk (the boot
// scene binds it to the asset catalogue's start). The main menu runs the
// check again each time it opens; the re-run shows the same popups and boots
// nothing new.
//
// Production talks to the server over TLS only: a plain environment URL or
// server address there is refused with "connectionError" and a logged reason.

#include "core/MonoSingleton.h"
#include "core/boot/BootTypes.h"
#include "core/boot/VersionCheck.h"
#include "engine/events/Event.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform::http {
class Request;
}  // namespace platform::http

class ClientVersionHandler : public Packages::Singleton::MonoSingleton<ClientVersionHandler> {
 public:
  ClientVersionHandler();
  ~ClientVersionHandler() override;

  // Editor fields.
  engine::Event<> onVersionOk;
  std::string jsonURL;
  BuildEnvironment buildEnvironment = BuildEnvironment::Prod;  // "Which environment to use for version checks"
  ::ConnectionType connectionType = ::ConnectionType::Socket;  // "Which connectionType to use for the application"

  // Empty until the check starts or an override sets it.
  static inline std::optional<BuildEnvironment> CurrentBuildEnvironment;
  // Socket until the check starts.
  static inline ::ConnectionType ConnectionType = ::ConnectionType::Socket;

  static void OverrideBuildEnv(BuildEnvironment environment) { CurrentBuildEnvironment = environment; }

  // One complete check: fetch, decide, popups or boot.
  void FetchAndHandleVersionInfo();
  static std::optional<VersionCheck::VersionNumber> ExtractVersion(std::string_view version) {
    return VersionCheck::ExtractVersion(version);
  }
  static std::optional<EnvInfo> GetEnvironmentInfo(BuildEnvironment environment, std::string_view document) {
    return VersionCheck::GetEnvironmentInfo(environment, document);
  }
  // Configures the transports and starts the manager boot.
  void BootMasterManager(const EnvInfo& info);

  static void ShowConnectionError();
  static void ShowMaintenancePopup();

 protected:
  void start() override;

 private:
  engine::Routine WaitForLocalization();
  void HandleDocument(const std::string& body);
  void ShowMinorUpdatePopup(const EnvInfo& info);
  static void ShowMajorUpdatePopup();
  static void OpenStorePage();
  static void ReportProblem();
  static void Quit();

  std::unique_ptr<platform::http::Request> request_;
};
