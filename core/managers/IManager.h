#pragma once
// A long-lived manager that the manager boot starts and waits for.

namespace Code::Managers {

enum class ManagerState { Offline = 0, Busy = 1, Complete = 2 };

class IManager {
 public:
  virtual ~IManager() = default;
  // Offline until booted, Busy while booting, Complete when ready.
  virtual ManagerState CurrentState() const = 0;
  // Starts booting; may complete at once or in a later frame.
  virtual void BootSequence() = 0;
};

}  // namespace Code::Managers
