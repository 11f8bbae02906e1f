#pragma once
// A long-lived manager that the manager boot starts and waits for: it is
// Offline until BootSequence() starts it, Busy while it boots (which may
// finish later, after frames) and Complete once it is ready.

namespace Code::Managers {

enum class ManagerState { Offline = 0, Busy = 1, Complete = 2 };

class IManager {
 public:
  virtual ~IManager() = default;
  virtual ManagerState CurrentState() const = 0;
  virtual void BootSequence() = 0;
};

}  // namespace Code::Managers
