/*
 * Queues actions under a lock and runs them in arrival order during the frame update.
 */
#include "core/managers/MainThreadInvoker.h"

namespace Managers {

void MainThreadInvoker::Enqueue(std::function<void()> action) {
  if (!action) return;
  std::lock_guard guard(lock_);
  actionQueue.push_back(std::move(action));
}

void MainThreadInvoker::update() {
  while (true) {
    std::function<void()> action;
    {
      std::lock_guard guard(lock_);
      if (actionQueue.empty()) return;
      // Taken off the queue before it runs, so an action that throws is not run again.
      action = std::move(actionQueue.front());
      actionQueue.pop_front();
    }
    action();
  }
}

}  // namespace Managers
