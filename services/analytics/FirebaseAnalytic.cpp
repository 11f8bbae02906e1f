/*
 * Runs Firebase's dependency check and switches collection on only when the answer is Available.
 * One shared flag serves both as the usable state and as the sign that the provider still exists.
 */
#include "services/analytics/FirebaseAnalytic.h"

#include "engine/core/Log.h"

namespace Analytics::Analytics {

using platform::analytics::AnalyticsServices;
using platform::analytics::DependencyStatus;

FirebaseAnalytic::FirebaseAnalytic() : _firebaseInitialized(std::make_shared<bool>(false)) {}

void FirebaseAnalytic::Init() {
  // Held weakly, so the pending check does not keep the flag alive. Once the provider is destroyed
  // the pointer expires, and the callback returns before it touches `this`.
  std::weak_ptr<bool> alive = _firebaseInitialized;
  AnalyticsServices::current().firebase().checkAndFixDependencies([this, alive](DependencyStatus status) {
    if (alive.expired()) return;
    _dependencyStatus = status;
    if (status == DependencyStatus::Available) {
      Initialize();
    } else {
      engine::Log::warning("Could Not Resolve All Firebase Dependencies: {}", platform::analytics::name(status));
    }
  });
}

void FirebaseAnalytic::Initialize() {
  auto& firebase = AnalyticsServices::current().firebase();
  firebase.setAnalyticsCollectionEnabled(true);
  firebase.setSessionTimeoutMinutes(SessionTimeoutMinutes);
  *_firebaseInitialized = true;
}

void FirebaseAnalytic::ResetAnalyticsData() {
  // Before a successful dependency check this does nothing.
  if (*_firebaseInitialized) AnalyticsServices::current().firebase().resetAnalyticsData();
}

}  // namespace Analytics::Analytics
