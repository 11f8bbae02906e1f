#pragma once
// Keeps the screen from sleeping while the app is in front; the system's own
// setting applies while it is paused and once the component is gone.

#include "engine/core/Behaviour.h"

class KeepScreenOn : public engine::Behaviour {
 protected:
  void start() override;
  void onApplicationPause(bool paused) override;
  void onDestroy() override;
};
