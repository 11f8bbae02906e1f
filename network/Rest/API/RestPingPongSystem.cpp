/*
 * Sends a ping as an ordinary GET request and notes when it went out, so that a reply can be
 * logged with its round-trip time. StopPingPong does nothing unless the loop is active.
 */
#include "network/Rest/API/RestPingPongSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "network/Rest/API/RestHandler.h"
#include "network/Rest/API/RestRequester.h"

namespace Modules::Network::Rest::API {

void RestPingPongSystem::StopPingPong() {
  if (!_isActive) return;
  _isActive = false;
  if (_pingPongCoroutine) stopRoutine(_pingPongCoroutine);
  _pingPongCoroutine = {};
  RestHandler::Ping().clear();
}

void RestPingPongSystem::SendPingRequest() {
  _lastPingTime = static_cast<float>(engine::time().time);
  RestRequester::Create(EndPointName::ping, platform::http::Method::Get)->Send();
}

void RestPingPongSystem::OnPongReceived(const RestResponse&) {
  if (_isActive) engine::Log::info("Ping successful: {:.3f}s", engine::time().time - _lastPingTime);
}

void RestPingPongSystem::onDestroy() {
  // Stops the routine before the base class tears the singleton down.
  StopPingPong();
  MonoSingleton::onDestroy();
}

}  // namespace Modules::Network::Rest::API
