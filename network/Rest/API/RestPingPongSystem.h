#pragma once
// A REST ping loop that exists but never runs: nothing starts it (the REST
// transport only makes sure the instance exists). Kept for the REST side's
// editor settings and its stop on destruction.

#include "core/MonoSingleton.h"
#include "engine/core/Routine.h"
#include "network/Rest/API/RestResponse.h"

namespace Modules::Network::Rest::API {

class RestPingPongSystem : public Packages::Singleton::MonoSingleton<RestPingPongSystem> {
 public:
  // Ping Pong Settings: interval between ping requests in seconds.
  float pingInterval = 3;

  // Does nothing: no REST ping loop is started.
  void StartPingPong() {}
  void StopPingPong();
  void SendPingRequest();
  void OnPongReceived(const RestResponse& reply);

 protected:
  void onDestroy() override;

 private:
  engine::RoutineHandle _pingPongCoroutine;
  float _lastPingTime = 0;
  bool _isActive = false;
};

}  // namespace Modules::Network::Rest::API
