#pragma once
// Objects that switch themselves off.

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

// Each time it is enabled, deactivates its own object `delay` seconds later
// (game time); disabling it first cancels that.
class DisableAfter : public engine::Behaviour {
 public:
  float delay = 0;

  void onEnable() override;

 private:
  engine::Routine disableLater();
};

// Deactivates its own object when the component is disabled.
class DisableGOOnDisable : public engine::Behaviour {
 public:
  void onDisable() override;
};
