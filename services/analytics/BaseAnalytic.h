#pragma once
// One analytics service the manager has built a provider for. The game's
// generic events are not delivered to providers (AnalyticsManager accepts
// and drops them), so a provider only starts its service and can reset the
// data it collected.

namespace Analytics::Analytics {

class BaseAnalytic {
 public:
  virtual ~BaseAnalytic() = default;
  // Starts the service.
  virtual void Init() = 0;
  virtual void ResetAnalyticsData() {}

 protected:
  // Switches data collection on once the service is ready.
  virtual void Initialize() = 0;
};

}  // namespace Analytics::Analytics
