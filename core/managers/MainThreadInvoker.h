#pragma once
// Hands actions from any thread to the main thread: Enqueue() appends under
// a lock; every frame the queue is drained in order on the main thread.
// Each action runs with the lock released, so a producer never waits for a
// running action and an action may enqueue more (those run in the same
// drain). An action that throws ends the drain (the engine logs it); the
// rest run on the next frame.
//
// Producers keep the pointer from Instance(), taken on the main thread; the
// object lives for the whole run (kept across scene loads).

#include "core/MonoSingleton.h"

#include <deque>
#include <functional>
#include <mutex>

namespace Managers {

class MainThreadInvoker : public Packages::Singleton::MonoSingleton<MainThreadInvoker> {
 public:
  // Any thread.
  void Enqueue(std::function<void()> action);

 protected:
  void update() override;

 private:
  std::mutex lock_;
  std::deque<std::function<void()>> actionQueue;
};

}  // namespace Managers
