#pragma once
// The program's settings: the values that the boot scene gives its
// components (the environment document, the build environment, the
// transports, the time-outs...). They are read, in this order, from the
// built-in file (assets/settings.json), from the file given with --settings,
// from each --set key=value, and from the options that name one setting
// (--env-url, --environment, --connection); a later layer wins.
//
// Every layer is checked against the settings that exist: an unknown key, a
// value of the wrong type (text where a number belongs, a number for a name)
// or a name that is not one of its choices stops the program with a message
// naming the file (or option) and the setting. Nothing falls back to a
// default in silence.

#include "app/CommandLine.h"
#include "app/EnumNameConverter.h"
#include "core/boot/BootTypes.h"
#include "json/Record.h"
#include "platform/ads/AdServices.h"
#include "services/ads/AdPlacement.h"
#include "services/analytics/AnalyticType.h"
#include "shop/StoreBillingConfig.h"

#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace app {

struct ClientVersionHandlerSettings {
  std::string jsonURL = "https://tarnwick.example/environment.json";
  BuildEnvironment buildEnvironment = BuildEnvironment::Prod;
  ConnectionType connectionType = ConnectionType::RestAndSocket;

  static constexpr auto jsonMembers = json::members(
      json::member("jsonURL", &ClientVersionHandlerSettings::jsonURL),
      json::member("buildEnvironment", &ClientVersionHandlerSettings::buildEnvironment,
                   json::convertWith<EnumNameConverter<BuildEnvironment>>),
      json::member("connectionType", &ClientVersionHandlerSettings::connectionType,
                   json::convertWith<EnumNameConverter<ConnectionType>>));
};

struct MasterManagerSettings {
  // Seconds after the boot started by which every manager must be complete.
  double bootTimeout = 30;

  static constexpr auto jsonMembers = json::members(json::member("bootTimeout", &MasterManagerSettings::bootTimeout));
};

struct GameManagerSettings {
  int timeOut = 120;
  bool isGameModeMock = false;
  bool isKnockoutMock = false;
  bool isDailyRewardMock = false;

  static constexpr auto jsonMembers = json::members(
      json::member("timeOut", &GameManagerSettings::timeOut),
      json::member("isGameModeMock", &GameManagerSettings::isGameModeMock),
      json::member("isKnockoutMock", &GameManagerSettings::isKnockoutMock),
      json::member("isDailyRewardMock", &GameManagerSettings::isDailyRewardMock));
};

struct AddressableInitializerSettings {
  double waitTime = 30;
  // The catalogue: an asset path under the assets folder, or an http(s) URL.
  std::string catalogue = "catalogue.json";
  std::string saveStoreManagerKey = "SaveStoreManager";
  std::string logViewerKey = "LogViewer";

  static constexpr auto jsonMembers = json::members(
      json::member("waitTime", &AddressableInitializerSettings::waitTime),
      json::member("catalogue", &AddressableInitializerSettings::catalogue),
      json::member("saveStoreManagerKey", &AddressableInitializerSettings::saveStoreManagerKey),
      json::member("logViewerKey", &AddressableInitializerSettings::logViewerKey));
};

struct MarketplaceSettings {
  // The game's page in the store, opened by the update prompts.
  std::string appPageUrl = "https://tarnwick.example/store";
  // The billing settings of each store adapter.
  StoreBillingConfig CafeBazaar;
  StoreBillingConfig MyKet;
  ZarinPalConfig ZarinPal;

  static constexpr auto jsonMembers = json::members(json::member("appPageUrl", &MarketplaceSettings::appPageUrl),
                                                    json::member("CafeBazaar", &MarketplaceSettings::CafeBazaar),
                                                    json::member("MyKet", &MarketplaceSettings::MyKet),
                                                    json::member("ZarinPal", &MarketplaceSettings::ZarinPal));
};

struct ReportBugSettings {
  // The support chat's page; the report's details travel as its query.
  std::string supportUrl = "https://tarnwick.example/support";

  static constexpr auto jsonMembers = json::members(json::member("supportUrl", &ReportBugSettings::supportUrl));
};

struct RendererSettings {
  // A developer's aid: images whose sprite has no artwork show the sprite's name.
  bool showSpriteNames = false;

  static constexpr auto jsonMembers =
      json::members(json::member("showSpriteNames", &RendererSettings::showSpriteNames));
};

// Every placement, each without an id until the settings give one (a
// placement without an id is never asked for).
// The keys are the placements' names ("GameResult").
inline std::map<std::string, std::string> everyPlacement() {
  return {{"ShopFreeRewards", ""}, {"ShopRotatingCosmetics", ""}, {"GameResult", ""}, {"Cosmetic", ""},
          {"Leaderboard", ""}};
}

struct TapsellSettings {
  // The Tapsell Plus application key and the zone id of each placement.
  std::string tapsellZoneAppId;
  std::map<std::string, std::string> placementIds = everyPlacement();

  static constexpr auto jsonMembers =
      json::members(json::member("tapsellZoneAppId", &TapsellSettings::tapsellZoneAppId),
                    json::member("placementIds", &TapsellSettings::placementIds));
};

struct AdiverySettings {
  // The Adivery application id and the placement id of each placement.
  std::string adiveryPanelAppId;
  std::map<std::string, std::string> placementIds = everyPlacement();

  static constexpr auto jsonMembers =
      json::members(json::member("adiveryPanelAppId", &AdiverySettings::adiveryPanelAppId),
                    json::member("placementIds", &AdiverySettings::placementIds));
};

struct AdsSettings {
  // The network every ad request goes to.
  Modules::AdManager::Models::AdManagers currentManager = Modules::AdManager::Models::AdManagers::Tapsell;
  TapsellSettings Tapsell;
  AdiverySettings Adivery;
  // The desktop's stand-in ad service: how a shown video ends
  // ("WatchedToEnd", "Skipped", "ShowError") and whether videos load.
  platform::ads::ShowOutcome showOutcome = platform::ads::ShowOutcome::WatchedToEnd;
  bool videosLoad = true;

  static constexpr auto jsonMembers = json::members(
      json::member("currentManager", &AdsSettings::currentManager,
                   json::convertWith<EnumNameConverter<Modules::AdManager::Models::AdManagers>>),
      json::member("Tapsell", &AdsSettings::Tapsell), json::member("Adivery", &AdsSettings::Adivery),
      json::member("showOutcome", &AdsSettings::showOutcome,
                   json::convertWith<EnumNameConverter<platform::ads::ShowOutcome>>),
      json::member("videosLoad", &AdsSettings::videosLoad));
};

struct AnalyticsSettings {
  // The providers to build, in order ("FirebaseAnalytics", "AppMetrica").
  std::vector<Analytics::Models::AnalyticType> analyticTypes;
  bool resetAnalyticsOnStart = false;
  // The AppMetrica application key.
  std::string appMetricaApiKey;
  // The Metrix application id (no Metrix provider is built).
  std::string metrixAppId;
  // The desktop program writes what the analytics services are sent to this
  // file in its data folder; empty: nowhere.
  std::string recordFile = "analytics.jsonl";

  static constexpr auto jsonMembers =
      json::members(json::member("analyticTypes", &AnalyticsSettings::analyticTypes),
                    json::member("resetAnalyticsOnStart", &AnalyticsSettings::resetAnalyticsOnStart),
                    json::member("appMetricaApiKey", &AnalyticsSettings::appMetricaApiKey),
                    json::member("metrixAppId", &AnalyticsSettings::metrixAppId),
                    json::member("recordFile", &AnalyticsSettings::recordFile));
};

struct PushSettings {
  // Where the desktop's push stand-in asks for the pushes the game server
  // sent (the local game server's gateway,
  // "http://127.0.0.1:<port>/control/notifications/take"); empty: no pushes
  // arrive.
  std::string gatewayUrl;

  static constexpr auto jsonMembers = json::members(json::member("gatewayUrl", &PushSettings::gatewayUrl));
};

struct AppSettings {
  std::string version = "1.0.0";  // the app's version text
  ClientVersionHandlerSettings ClientVersionHandler;
  MasterManagerSettings MasterManager;
  GameManagerSettings GameManager;
  AddressableInitializerSettings AddressableInitializer;
  MarketplaceSettings Marketplace;
  ReportBugSettings ReportBug;
  RendererSettings Renderer;
  AdsSettings Ads;
  AnalyticsSettings Analytics;
  PushSettings Push;

  static constexpr auto jsonMembers = json::members(
      json::member("version", &AppSettings::version),
      json::member("ClientVersionHandler", &AppSettings::ClientVersionHandler),
      json::member("MasterManager", &AppSettings::MasterManager),
      json::member("GameManager", &AppSettings::GameManager),
      json::member("AddressableInitializer", &AppSettings::AddressableInitializer),
      json::member("Marketplace", &AppSettings::Marketplace), json::member("ReportBug", &AppSettings::ReportBug),
      json::member("Renderer", &AppSettings::Renderer), json::member("Ads", &AppSettings::Ads),
      json::member("Analytics", &AppSettings::Analytics), json::member("Push", &AppSettings::Push));
};

struct SettingsError {
  std::string message;
  bool fromCommandLine = false;  // a usage error (exit status 2) rather than a bad file
};

// The built-in settings file.
std::filesystem::path builtInSettingsFile();

// The settings for this command line, built-in file first.
std::variant<AppSettings, SettingsError> loadSettings(const CommandLine& line,
                                                      const std::filesystem::path& builtInFile = builtInSettingsFile());

}  // namespace app
