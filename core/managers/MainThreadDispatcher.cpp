#include "core/managers/MainThreadDispatcher.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace Managers {

std::mutex& MainThreadDispatcher::_lock() {
  static std::mutex lock;
  return lock;
}

MainThreadDispatcher* MainThreadDispatcher::Instance() {
  if (!_instance && engine::Engine::exists()) {
    auto& object = engine::GameObject::create("MainThreadDispatcher");
    _instance = &object.addComponent<MainThreadDispatcher>();
    object.keepAcrossSceneLoads();
  }
  return _instance.get();
}

void MainThreadDispatcher::Enqueue(const std::function<void()>& action) {
  if (action) action();
}

void MainThreadDispatcher::awake() {
  std::lock_guard guard(_lock());
  if (_instance && _instance.get() != this) {
    engine::destroy(gameObject());
    return;
  }
  _instance = this;
  gameObject().keepAcrossSceneLoads();
}

}  // namespace Managers
