/*
 * Keeps the notification tray clear and reports the device's push token to the game server.
 * GetFirebaseTokenAndCreate goes straight to Register when a token is cached; otherwise it fetches
 * one, and the callback stores it before registering.
 */
#include "services/push/NotificationController.h"

#include "core/utils/Utils.h"
#include "engine/core/Log.h"
#include "network/Rest/API/RestRequester.h"
#include "network/Socket/IO/SocketEmitter.h"
#include "platform/push/PushServices.h"
#include "services/GameAnalyticsManager.h"

#include <exception>

namespace Modules::Notification {

using Network::Rest::API::EndPointName;
using Network::Rest::API::RestRequester;
using Network::Socket::IO::EventName;
using Network::Socket::IO::SocketEmitter;

void NotificationController::start() {
  _notification = NotificationFactory::GetNotify();
  _notification->Initialize();
  _notification->ClearSchedulingTable();
}

void NotificationController::onApplicationPause(bool paused) {
  // The handler is created in `start`, so a resume that comes earlier finds none and is ignored.
  if (!paused && _notification) _notification->ClearSchedulingTable();
}

void NotificationController::GetFirebaseTokenAndCreate() {
  if (!Utils::IsBlank(firebaseMessagingToken_)) {
    Register();
    return;
  }
  engine::Ref<NotificationController> self = this;
  platform::push::PushServices::current().requestToken(
      [self](const std::optional<std::string>& token, const std::string& error) {
        // The error is judged first, then a missing or empty token. Either way the cached token
        // stays blank, so the next call fetches again.
        if (!error.empty()) {
          engine::Log::error("Failed to get Firebase token: {}", error);
          return;
        }
        if (!token || token->empty()) {
          engine::Log::warning("Firebase token is null or empty");
          return;
        }
        // The manager may be gone when the token arrives.
        if (!self) return;
        self->firebaseMessagingToken_ = *token;
        self->Register();
      });
}

void NotificationController::Register() {
  // Exceptions derived from std::exception stop here and are logged. If the socket event throws,
  // the REST request is not sent either.
  try {
    SocketEmitter(EventName::NotificationStatusData).Emit();
    if (auto rest = RestRequester::Create(EndPointName::notification_status_data, RestRequester::Method::Get)) {
      rest->AddHeader(TokenHeader, firebaseMessagingToken_).AddHeader(AnalyticsIdHeader, GameAnalyticsManager::UserId());
      rest->Send();
    }
  } catch (const std::exception& e) {
    engine::Log::error("The push token could not be sent: {}", e.what());
  }
}

}  // namespace Modules::Notification
