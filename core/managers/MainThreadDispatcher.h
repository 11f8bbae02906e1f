#pragma once
// The dispatcher object the boot makes sure exists before the managers boot.
// It hands nothing over: the transports deliver their replies on the main
// thread inside the frame, so reply handlers do their work directly. Work
// from another thread goes through MainThreadInvoker.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace Managers {

class MainThreadDispatcher : public engine::Behaviour {
 public:
  // The one object, made (named "MainThreadDispatcher", kept across scene
  // loads) when there is none. Main thread.
  static MainThreadDispatcher* Instance();

 protected:
  // A second live dispatcher destroys its own object.
  void awake() override;

 private:
  static inline engine::Ref<MainThreadDispatcher> _instance;
};

}  // namespace Managers
