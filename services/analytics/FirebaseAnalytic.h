#pragma once
// The Firebase Analytics provider: usable once the service's dependency
// check has answered Available; any other answer leaves it unusable (logged).

#include "platform/analytics/AnalyticsServices.h"
#include "services/analytics/BaseAnalytic.h"

#include <memory>
#include <optional>

namespace Analytics::Analytics {

class FirebaseAnalytic final : public BaseAnalytic {
 public:
  static constexpr int SessionTimeoutMinutes = 30;

  FirebaseAnalytic();
  void Init() override;
  // Resets the service's data, once the provider is usable.
  void ResetAnalyticsData() override;
  bool Initialized() const { return *_firebaseInitialized; }

 protected:
  void Initialize() override;

 private:
  std::optional<platform::analytics::DependencyStatus> _dependencyStatus;
  // Shared with the pending dependency check, which may answer after the
  // provider has gone.
  std::shared_ptr<bool> _firebaseInitialized;
};

}  // namespace Analytics::Analytics
