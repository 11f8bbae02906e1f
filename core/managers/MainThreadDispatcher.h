#pragma once
// Runs an action at once on the calling thread. Reply handlers call it; the
// transports already deliver their replies on the main thread inside the
// frame, so the action runs there.
//
//   MainThreadDispatcher::Enqueue([&] { apply(reply); });   // has run on return

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <deque>
#include <functional>
#include <mutex>

namespace Managers {

class MainThreadDispatcher : public engine::Behaviour {
 public:
  // The one object, made (named "MainThreadDispatcher", kept across scene
  // loads) when there is none. Main thread.
  static MainThreadDispatcher* Instance();

  // Runs `action` now, when there is one; its exceptions reach the caller.
  static void Enqueue(const std::function<void()>& action);

 protected:
  // A second live dispatcher destroys its own object.
  void awake() override;

 private:
  static inline engine::Ref<MainThreadDispatcher> _instance;
  static std::mutex& _lock();
  std::deque<std::function<void()>> _actionQueue;
};

}  // namespace Managers
