/*
 * Drives the weak-connection overlay by showing its background and looping a fade on its canvas
 * group. _isActive records whether the indicator is on, and IsActive and Deactivate return early
 * when nothing changes. ActivateHeartbeat and DeactivateHeartbeat do the visible work and leave
 * that flag alone.
 */
#include "core/connection/PoorInternetConnection.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "services/GameAnalyticsManager.h"

namespace Modules {

// _isActive is not copied, so a copy begins as off even if its source was pulsing.
PoorInternetConnection::PoorInternetConnection(const PoorInternetConnection& other)
    : Packages::Singleton::MonoSingleton<PoorInternetConnection>(other),
      background(other.background),
      internetConnectionCanvasGroup(other.internetConnectionCanvasGroup) {}

// The copied references still point at the source's objects until they are mapped to the clone's
// own.
void PoorInternetConnection::onCloned(const engine::CloneMap& map) {
  background = map.resolve(background);
  internetConnectionCanvasGroup = map.resolve(internetConnectionCanvasGroup);
}

void PoorInternetConnection::awake() {
  MonoSingleton::awake();
  // The base class's awake runs first; the comparison then tells whether another instance holds
  // the singleton place.
  if (PoorInternetConnection* registered = Instance(); registered && registered != this) engine::destroy(gameObject());
}

void PoorInternetConnection::start() { DeactivateHeartbeat(); }

void PoorInternetConnection::IsActive(bool value) {
  if (value == _isActive) return;
  _isActive = value;
  OnStatusChanged(value);
}

void PoorInternetConnection::OnStatusChanged(bool active) {
  if (active) {
    ActivateHeartbeat();
  } else {
    DeactivateHeartbeat();
  }
}

void PoorInternetConnection::Activate() {
  if (!_isActive) {
    _isActive = true;
    ActivateHeartbeat();
  }
  // Outside the check above, so a repeated call sends the event again without starting a second
  // pulse.
  if (GameAnalyticsManager* analytics = GameAnalyticsManager::Instance()) {
    analytics->TrackDesignEvent("Sessions", "Connection_Issues", "Connection_Warning", "", "", 0);
  }
}

void PoorInternetConnection::Deactivate() {
  if (!_isActive) return;
  _isActive = false;
  DeactivateHeartbeat();
}

void PoorInternetConnection::ActivateHeartbeat() {
  if (background) background->setActive(true);
  if (!internetConnectionCanvasGroup) return;
  // With -1 loops the fade swings back and forth without end, until DeactivateHeartbeat kills it.
  engine::ui::fade(*internetConnectionCanvasGroup, 1, 0.5)
      .setLoops(-1, engine::tween::LoopType::Yoyo)
      .setEase(engine::tween::Ease::InOutSine);
}

void PoorInternetConnection::DeactivateHeartbeat() {
  if (background) background->setActive(false);
  if (!internetConnectionCanvasGroup) return;
  // Killed before the alpha is set, or a running fade would go on changing it.
  engine::tween::killAll(*internetConnectionCanvasGroup);
  internetConnectionCanvasGroup->setAlpha(0);
}

}  // namespace Modules
