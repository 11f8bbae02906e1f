#pragma once
// One process-wide scene component per type T, reached through
// `T::Instance()`:
//
//   class LocalizationController : public Packages::Singleton::MonoSingleton<LocalizationController> {
//    protected:
//     void OnCreateSingleton() override;   // once, when it becomes the singleton
//   };
//   LocalizationController* c = LocalizationController::Instance();
//
// `Instance()` yields, in this order: the registered object; else the first
// live T in the loaded scenes; else a copy of the resource template named like
// the type ("LocalizationController", engine/resources); else a new empty
// object of that name with a T added. A newly registered object is kept across
// scene loads and gets `OnCreateSingleton()` exactly once.
//
// After the quit signal reached a T, `Instance()` yields nullptr (logged), and
// it never creates a new object while the engine is quitting: code that may
// run during quit (quit handlers, onDisable, onDestroy) must test the result.
//
// Overrides of awake(), onDestroy() and onApplicationQuit() call the base's.
//
// State per T (the registered object, the registration list, the quit flag)
// belongs to the engine that was current when it was first used and is reset
// when that engine is destroyed, so each TestEngine starts without
// singletons. `ResetForTests()` resets it by hand within one engine.

#include "core/EngineStatics.h"
#include "core/TypeName.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

#include <mutex>
#include <vector>

namespace Packages::Singleton {

template <typename T>
class MonoSingleton : public engine::Behaviour {
 public:
  MonoSingleton() = default;
  // A copy (GameObject::clone) is a new object, not the registered one.
  MonoSingleton(const MonoSingleton& other) : engine::Behaviour(other) {}

  // The registered object, found or made on first use; nullptr after quit.
  static T* Instance();
  // Every object that Instance() registered, in order.
  static const std::vector<engine::Ref<T>>& allMonoSingletons() { return state().allMonoSingletons; }
  static bool isQuiting() { return state().isQuiting; }

  // Forgets the registered object and destroys its scene object.
  void Destroy();

  // Forgets this type's state in the current engine (tests only).
  static void ResetForTests() { state() = State{}; }

  // True while this object is the registered singleton.
  bool created() const { return created_; }

 protected:
  // Registers the first object of T to wake up and gives it the singleton's name.
  void awake() override;
  void onDestroy() override;
  void onApplicationQuit() override;

  virtual void OnCreateSingleton() {}
  virtual void OnDestroySingleton() {}

 private:
  struct State {
    bool isQuiting = false;
    engine::Ref<T> instance;
    std::vector<engine::Ref<T>> allMonoSingletons;
    bool bound = false;
  };
  // The state, bound to the current engine on first use.
  static State& state();
  static std::recursive_mutex& lockObject() {
    static std::recursive_mutex lock;
    return lock;
  }
  static T* createInstance();
  void endSingleton();

  bool created_ = false;
};

template <typename T>
typename MonoSingleton<T>::State& MonoSingleton<T>::state() {
  static State s;
  if (!s.bound && engine::Engine::exists()) {
    core::EngineStatics::onEngineEnd([] { s = State{}; });
    s.bound = true;
  }
  return s;
}

template <typename T>
T* MonoSingleton<T>::Instance() {
  if (!engine::Engine::exists()) {
    engine::Log::warning("MonoSingleton {} asked for with no engine running", core::fullTypeName<T>());
    return nullptr;
  }
  State& s = state();
  if (s.isQuiting) {
    engine::Log::warning("MonoSingleton {} Already Destroyed", core::fullTypeName<T>());
    return nullptr;
  }
  std::lock_guard guard(lockObject());
  if (s.instance) return s.instance.get();

  engine::Engine& e = engine::Engine::current();
  T* found = e.findObjectOfType<T>();
  if (!found) {
    if (e.quitting()) {
      engine::Log::warning("MonoSingleton {} Already Destroyed", core::fullTypeName<T>());
      return nullptr;
    }
    found = createInstance();
  }
  s.instance = found;
  // Waking a new object already registered it (awake() reads Instance()).
  auto* self = static_cast<MonoSingleton*>(found);
  if (!self->created_) {
    engine::Log::info("MonoSingleton {} Created Right Now", core::fullTypeName<T>());
    found->gameObject().keepAcrossSceneLoads();
    s.allMonoSingletons.emplace_back(found);
    self->created_ = true;
    self->OnCreateSingleton();
  }
  return s.instance.get();
}

template <typename T>
T* MonoSingleton<T>::createInstance() {
  const std::string name = core::simpleTypeName<T>();
  auto& resources = engine::Resources::current();
  if (resources.has(name)) {
    if (engine::GameObject* root = resources.instantiate(name)) {
      T* t = root->getComponentInChildren<T>(true);
      if (t) return t;
      engine::Log::error("Template '{}' has no {} component; creating an empty one", name, core::fullTypeName<T>());
      engine::Engine::current().destroyImmediate(*root);
    }
  }
  auto& object = engine::GameObject::create(name);
  return &object.addComponent<T>();
}

template <typename T>
void MonoSingleton<T>::Destroy() {
  state().instance.reset();
  engine::destroy(gameObject());
}

template <typename T>
void MonoSingleton<T>::awake() {
  if (T* registered = Instance()) gameObject().setName(registered->gameObject().name());
}

template <typename T>
void MonoSingleton<T>::endSingleton() {
  if (!created_) return;
  created_ = false;
  OnDestroySingleton();
}

template <typename T>
void MonoSingleton<T>::onDestroy() {
  endSingleton();
}

template <typename T>
void MonoSingleton<T>::onApplicationQuit() {
  endSingleton();
  state().isQuiting = true;
}

}  // namespace Packages::Singleton
