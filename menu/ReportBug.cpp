/*
 * Turns the configured support page into a full report address and hands it to the device to open.
 * ReportUrl checks the page and gathers the name, phone number and Tags, and OpenMailClient passes
 * any failure on as false. ReportProblem adds the analytics event, while the button wired in start
 * goes straight to OpenMailClient. Nothing is cached, so each report reads the current user, save
 * file and market.
 */
#include "menu/ReportBug.h"

#include "core/SaveFileUtility.h"
#include "core/boot/ClientVersionHandler.h"
#include "engine/core/Log.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/Button.h"
#include "menu/verification/SendPhoneNumber.h"
#include "network/Common/UriData.h"
#include "network/ServerAndData/UserData.h"
#include "platform/android/Device.h"
#include "services/GameAnalyticsManager.h"
#include "shop/MarketplaceManager.h"

using ServerAndData::UserData;

namespace {

constexpr const char* PurchasesKey = "UserHadAnyPurchases";

// No save file, no such key and an unreadable value all give an empty text.
std::string savedText(const char* key) {
  engine::SaveFile* save = SaveFileUtility::File();
  if (!save || !save->hasKey(key)) return {};
  auto value = save->get<std::string>(key);
  return value ? value.value() : std::string();
}

// Tests only that the key is present; its stored value plays no part.
bool savedKey(const char* key) {
  engine::SaveFile* save = SaveFileUtility::File();
  return save && save->hasKey(key);
}

std::string marketName() {
  auto* manager = MarketplaceManager::Instance();
  ::Marketplace* market = manager ? manager->Marketplace() : nullptr;
  return market ? market->MarketName() : "InGame";
}

}  // namespace

std::string ReportBug::Tags() {
  const platform::android::DeviceInfo device = platform::android::device().info();
  return "USERID:" + UserData::LoadUserId() + ",DEVICEMODEL:" + device.model + "," + "DEVICETYPE:" +
         device.deviceType + "," + "OS:" + device.operatingSystem + ",PROCESSOR:" + device.processor +
         ",BUILDVERSION:" + device.applicationVersion + "," + "SYSTEMMEMORY:" +
         std::to_string(device.systemMemoryMegabytes) + "," + "GRAPHICMEMORY:" +
         std::to_string(device.graphicsMemoryMegabytes) + "," + "GRAPHICVERSION:" + device.graphicsInterface +
         ",MARKET:" + marketName() + "," + "UserHadAnyPurchases:" + (savedKey(PurchasesKey) ? "True" : "False");
}

std::optional<std::string> ReportBug::ReportUrl() const {
  using Modules::Network::Common::EscapeUriData;
  if (supportUrl.empty()) {
    engine::Log::error("The support page is not configured; no problem report");
    return std::nullopt;
  }
  // Before the version check has said otherwise, the player's data goes
  // out as in Prod: over TLS only.
  const auto environment = ClientVersionHandler::CurrentBuildEnvironment.value_or(BuildEnvironment::Prod);
  const bool secure = supportUrl.rfind("https://", 0) == 0;
  if (!secure && (environment == BuildEnvironment::Prod || supportUrl.rfind("http://", 0) != 0)) {
    engine::Log::error("The support page \"{}\" is not an https address; no problem report", supportUrl);
    return std::nullopt;
  }
  std::string url = supportUrl;
  const bool hasQuery = url.find('?') != std::string::npos;
  // A page ending in "/help" continues as "/help/?name=", one ending in "?lang=fa" as
  // "?lang=fa&name=". Calling back() is valid because an empty address was refused above.
  if (!hasQuery && url.back() != '/') url += '/';
  const std::optional<::User>& user = UserData::GetUserData();
  url += hasQuery ? '&' : '?';
  // The parameters are present even when the name or phone is unknown; their values are then
  // empty.
  url += "name=" + EscapeUriData(user ? user->username : std::string()) +
         "&phone=" + EscapeUriData(savedText(Modules::Verification::SendPhoneNumber::PhoneNumberKey)) + "&tags=" + EscapeUriData(Tags()) +
         "&forceUpdate=true";
  return url;
}

bool ReportBug::OpenMailClient() {
  std::optional<std::string> url = ReportUrl();
  return url && platform::android::device().openUrl(*url);
}

// The event is sent whether or not the page opened.
void ReportBug::ReportProblem() {
  OpenMailClient();
  if (GameAnalyticsManager* analytics = GameAnalyticsManager::Instance()) analytics->TrackDesignEvent("Report", "Open");
}

void ReportBug::start() {
  if (!reportBugButton) return;
  engine::Ref<ReportBug> self(this);
  reportBugButton->onClick += [self] {
    if (self) self->OpenMailClient();
  };
}
