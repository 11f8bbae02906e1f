/*
 * Keeps one dispatcher object alive across scene loads, whether Instance() makes it on demand or
 * it wakes up by itself.
 */
#include "core/managers/MainThreadDispatcher.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace Managers {

MainThreadDispatcher* MainThreadDispatcher::Instance() {
  // Without a running engine no object is made, and the caller gets null.
  if (!_instance && engine::Engine::exists()) {
    auto& object = engine::GameObject::create("MainThreadDispatcher");
    _instance = &object.addComponent<MainThreadDispatcher>();
    object.keepAcrossSceneLoads();
  }
  return _instance.get();
}

void MainThreadDispatcher::awake() {
  if (_instance && _instance.get() != this) {
    engine::destroy(gameObject());
    return;
  }
  _instance = this;
  gameObject().keepAcrossSceneLoads();
}

}  // namespace Managers
