/*
 * Decides from a downloaded environment document whether the app may boot, and shows a popup when
 * it may not. After localization has loaded, FetchAndHandleVersionInfo() checks the URL and sends
 * the request, and HandleDocument() checks the entry, its address and the version in turn. A good
 * result reaches BootMasterManager(), which configures both transports, starts the manager boot
 * and raises onVersionOk on completion. Failures along the way end in ShowConnectionError(), which
 * is static so that other boot steps can use it too.
 */
#include "core/boot/ClientVersionHandler.h"

#include "core/localization/LocalizationController.h"
#include "core/managers/GameManager.h"
#include "core/managers/MasterManager.h"
#include "core/notifications/NotificationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "network/Rest/API/RestHandler.h"
#include "network/Socket/IO/SocketIOHandler.h"
#include "platform/http/ClientModule.h"
#include "platform/android/Device.h"
#include "platform/http/Request.h"
#include "shop/MarketplaceManager.h"

using Close = NotificationSystem::CloseAction;

ClientVersionHandler::ClientVersionHandler() = default;
// Defined here because the header only forward-declares Request, and destroying the unique_ptr
// needs the complete type.
ClientVersionHandler::~ClientVersionHandler() = default;

void ClientVersionHandler::start() { startRoutine(WaitForLocalization()); }

engine::Routine ClientVersionHandler::WaitForLocalization() {
  while (!Modules::Notification::LocalizationController::LocalizationLoaded()) co_await engine::nextFrame();
  // A value set earlier through OverrideBuildEnv() wins over the editor field. The connection type
  // has no such check and is overwritten.
  if (!CurrentBuildEnvironment) CurrentBuildEnvironment = buildEnvironment;
  ConnectionType = connectionType;
  FetchAndHandleVersionInfo();
}

void ClientVersionHandler::FetchAndHandleVersionInfo() {
  // The fallback covers a call made before WaitForLocalization() has fixed the environment.
  const BuildEnvironment environment = CurrentBuildEnvironment.value_or(buildEnvironment);
  std::string reason;
  // Tested before a request exists, so a refused URL is never contacted.
  if (!VersionCheck::IsAllowedAddress(environment, jsonURL, reason)) {
    engine::Log::error("The environment document is not fetched: {}", reason);
    ShowConnectionError();
    return;
  }
  // One fetch at a time: assigning request_ below destroys the previous request, which must not
  // happen while it is being processed.
  if (request_ && request_->state() == platform::http::State::Processing) {
    engine::Log::warning("The version check is already fetching the environment document");
    return;
  }
  request_ = std::make_unique<platform::http::Request>(
      platform::http::ClientModule::current().client(), platform::http::Method::Get, jsonURL,
      [this](platform::http::Request&, platform::http::Response& response) {
        switch (response.state) {
          case platform::http::State::Finished:
            // Finished only means that the server answered; a reply such as 404 still arrives here
            // and is told apart by isSuccess().
            if (response.isSuccess()) {
              HandleDocument(response.body);
            } else {
              engine::Log::warning("Request finished Successfully, but the server sent an error. Status Code: {}-{} Message: {}",
                                   response.statusCode, response.statusMessage, response.body);
              ShowConnectionError();
            }
            return;
          default:
            engine::Log::error("The environment document could not be fetched ({}): {}",
                               platform::http::toString(response.state), response.errorText);
            ShowConnectionError();
        }
      });
  // Has to be set before send() to count for this request.
  request_->setMaxRetries(5);
  request_->send();
}

void ClientVersionHandler::HandleDocument(const std::string& body) {
  const BuildEnvironment environment = CurrentBuildEnvironment.value_or(buildEnvironment);
  const std::optional<EnvInfo> info = GetEnvironmentInfo(environment, body);
  if (!info) {
    ShowConnectionError();
    return;
  }
  std::string reason;
  // The address comes from the document, so it gets its own check besides the URL's. It stands
  // before the decision because two outcomes can lead to BootMasterManager(): a direct boot and a
  // declined minor update.
  if (!VersionCheck::IsAllowedAddress(environment, info->Address, reason)) {
    engine::Log::error("The server address of the environment document is refused: {}", reason);
    ShowConnectionError();
    return;
  }
  const VersionCheck::Decision decision = VersionCheck::Decide(*info, engine::Engine::current().application().version);
  switch (decision.outcome) {
    case VersionCheck::Outcome::Maintenance:
      ShowMaintenancePopup();
      return;
    case VersionCheck::Outcome::ConnectionError:
      engine::Log::error("The version check cannot go on: {}", decision.reason);
      ShowConnectionError();
      return;
    case VersionCheck::Outcome::NewMinorUpdate:
      ShowMinorUpdatePopup(*info);
      return;
    case VersionCheck::Outcome::NewMajorUpdate:
      ShowMajorUpdatePopup();
      return;
    case VersionCheck::Outcome::Boot:
      BootMasterManager(*info);
      return;
  }
}

void ClientVersionHandler::BootMasterManager(const EnvInfo& info) {
  engine::Application& application = engine::Engine::current().application();
  application.targetFrameRate = 60;
  application.runInBackground = true;
  // Both transports get their address before Init(), so managers started by it find the
  // configuration in place. Only REST takes the path prefix as well.
  Modules::Network::Socket::IO::SocketIOHandler::SetConfig(Modules::Network::Socket::IO::SocketConfig(info.Address, info.Port));
  Modules::Network::Rest::API::RestHandler::SetConfig(
      Modules::Network::Rest::API::RestConfig(info.Address, info.Port, info.APIEndPoint));
  Managers::MasterManager* master = Managers::MasterManager::Instance();
  if (!master) return;
  master->Init();
  // The manager boot may complete after this handler is gone; the Ref then turns the callback into
  // nothing.
  engine::Ref<ClientVersionHandler> self(this);
  master->OnComplete += [self] {
    if (self) self->onVersionOk();
  };
}

// The first action restarts the app, the second opens the problem report. Neither calls its Close
// argument, so these handlers do not dismiss the popup themselves.
void ClientVersionHandler::ShowConnectionError() {
  NotificationSystem* notifications = NotificationSystem::Instance();
  if (!notifications) return;
  notifications->ShowNotification(
      "connectionError", [](const Close&) { Managers::GameManager::RestartAndroid(); },
      [](const Close&) { ReportProblem(); });
}

// The first action quits here instead of restarting as in ShowConnectionError().
void ClientVersionHandler::ShowMaintenancePopup() {
  engine::Log::info("Server under maintenance. Showing popup...");
  NotificationSystem* notifications = NotificationSystem::Instance();
  if (!notifications) return;
  notifications->ShowNotification(
      "maintenanceError", [](const Close&) { Quit(); }, [](const Close&) { ReportProblem(); });
}

void ClientVersionHandler::ShowMinorUpdatePopup(const EnvInfo& info) {
  NotificationSystem* notifications = NotificationSystem::Instance();
  if (!notifications) return;
  engine::Ref<ClientVersionHandler> self(this);
  notifications->ShowNotification(
      "newMinorUpdate",
      [](const Close& close) {
        OpenStorePage();
        close();
      },
      [self, info](const Close& close) {
        if (self) self->BootMasterManager(info);
        close();
      });
}

// Neither action leads to BootMasterManager(), so a major update keeps the boot stopped even after
// the store page was opened.
void ClientVersionHandler::ShowMajorUpdatePopup() {
  NotificationSystem* notifications = NotificationSystem::Instance();
  if (!notifications) return;
  notifications->ShowNotification(
      "newMajorUpdate",
      [](const Close& close) {
        OpenStorePage();
        close();
      },
      [](const Close&) { Quit(); });
}

void ClientVersionHandler::OpenStorePage() {
  MarketplaceManager* manager = MarketplaceManager::Instance();
  // Without a manager or a marketplace no page opens, yet the callers still close their popup.
  if (::Marketplace* marketplace = manager ? manager->Marketplace() : nullptr) marketplace->AppPage();
}

void ClientVersionHandler::ReportProblem() {
  // Usable before the manager boot has filled MasterManager::bugReporter.
  Managers::BugReporter* reporter = Managers::MasterManager::bugReporter.get();
  if (!reporter) {
    // Falls back to the component on the boot object itself. The result is not stored in
    // bugReporter, so the lookup repeats until the boot fills that field.
    if (Managers::MasterManager* master = Managers::MasterManager::Instance()) {
      reporter = master->getComponent<Managers::BugReporter>();
    }
  }
  if (reporter) {
    reporter->ReportProblem();
  } else {
    engine::Log::error("There is no problem report on the boot object");
  }
}

void ClientVersionHandler::Quit() { platform::android::device().quit(); }
