#pragma once
// The overlay that pulses while the connection watchers judge the link to
// the server weak. One for the whole process; off when it starts.

#include "core/MonoSingleton.h"
#include "engine/ui/CanvasGroup.h"

namespace Modules {

class PoorInternetConnection : public Packages::Singleton::MonoSingleton<PoorInternetConnection> {
 public:
  PoorInternetConnection() = default;
  PoorInternetConnection(const PoorInternetConnection& other);

  engine::Ref<engine::GameObject> background;  // active only while the indicator is on
  engine::Ref<engine::ui::CanvasGroup> internetConnectionCanvasGroup;  // the pulsing part

  bool IsActive() const { return _isActive; }
  // Turns the pulse on or off on a change, without the warning event.
  void IsActive(bool value);

  // On (if off), and in every case the warning design event.
  void Activate();
  void Deactivate();
  // Turns the pulse on or off without touching IsActive.
  void OnStatusChanged(bool active);

  void ActivateHeartbeat();
  void DeactivateHeartbeat();

  // A second indicator (the app-wide template arriving after the first was
  // made on demand) removes itself.
  void awake() override;
  void start() override;
  void onCloned(const engine::CloneMap& map) override;

 private:
  bool _isActive = false;
};

}  // namespace Modules
