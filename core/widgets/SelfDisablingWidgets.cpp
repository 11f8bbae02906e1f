/*
 * Deactivates the owning object, either after a wait or along with its component.
 */
#include "core/widgets/SelfDisablingWidgets.h"

#include "engine/core/GameObject.h"

void DisableAfter::onEnable() { startRoutine(disableLater()); }

engine::Routine DisableAfter::disableLater() {
  co_await engine::waitSeconds(delay);
  gameObject().setActive(false);
}

void DisableGOOnDisable::onDisable() {
  // Skips an object that is already switched off.
  if (gameObject().activeSelf()) gameObject().setActive(false);
}
