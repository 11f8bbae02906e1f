#include "menu/ReportBug.h"

#include "core/boot/ClientVersionHandler.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "network/Common/UriData.h"
#include "platform/android/Device.h"
#include "services/GameAnalyticsManager.h"

std::string ReportBug::ReportUrl() const {
  using Modules::Network::Common::EscapeUriData;
  const engine::Application& application = engine::Engine::current().application();
  const auto environment = ClientVersionHandler::CurrentBuildEnvironment;
  const std::string tags = "version:" + application.version + ",environment:" +
                           (environment ? environmentKey(*environment) : std::string("unknown")) +
                           ",timezone:" + platform::android::device().timeZone() + ",platform:desktop";
  const char separator = supportUrl.find('?') == std::string::npos ? '?' : '&';
  return supportUrl + separator + "name=" + EscapeUriData(playerName) + "&phone=" + EscapeUriData(phoneNumber) +
         "&tags=" + EscapeUriData(tags);
}

void ReportBug::ReportProblem() {
  if (supportUrl.empty()) {
    engine::Log::error("The support page is not configured; no problem report");
  } else {
    platform::android::device().openUrl(ReportUrl());
  }
  if (GameAnalyticsManager* analytics = GameAnalyticsManager::Instance()) analytics->TrackDesignEvent("Report", "Open");
}
