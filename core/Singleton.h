#pragma once
// One process-wide plain object per type T (T needs a public parameterless
// constructor), created on first use of `T::Instance()`:
//
//   class Settings : public Packages::Singleton::Singleton<Settings> { ... };
//   Settings* s = Settings::Instance();
//
// The registration list owns every object made, so a pointer from Instance()
// stays valid after Destroy(). Nothing locks: use it from the main thread.
// State is per process; `ResetForTests()` starts a type afresh.

#include "core/TypeName.h"
#include "engine/core/Log.h"

#include <memory>
#include <vector>

namespace Packages::Singleton {

template <typename T>
class Singleton {
 public:
  virtual ~Singleton() = default;

  // The object, created on first use; nullptr once the type has quit.
  static T* Instance();
  static const std::vector<std::unique_ptr<T>>& allSingletons() { return state().allSingletons; }
  static bool isQuiting() { return state().isQuiting; }

  // Forgets the current object; the next Instance() creates another.
  void Destroy();
  // The counterparts of a component's destroy and quit hooks, for an owner
  // that wants them: end the singleton and stop Instance() for good.
  void OnDestroy();
  void OnApplicationQuit();

  static void ResetForTests() { state() = State{}; }

  bool created() const { return created_; }

 protected:
  virtual void OnCreateSingleton() {}
  virtual void OnDestroySingleton() {}

 private:
  struct State {
    bool isQuiting = false;
    T* instance = nullptr;
    std::vector<std::unique_ptr<T>> allSingletons;
  };
  static State& state() {
    static State s;
    return s;
  }

  bool created_ = false;
};

template <typename T>
T* Singleton<T>::Instance() {
  State& s = state();
  if (s.isQuiting) {
    engine::Log::warning("Singleton {} Already Destroyed", core::fullTypeName<T>());
    return nullptr;
  }
  if (!s.instance) {
    engine::Log::info("Singleton {} Created Right Now", core::fullTypeName<T>());
    s.allSingletons.push_back(std::make_unique<T>());
    T* created = s.allSingletons.back().get();
    s.instance = created;
    auto* self = static_cast<Singleton*>(created);
    self->created_ = true;
    self->OnCreateSingleton();
  }
  return s.instance;
}

template <typename T>
void Singleton<T>::Destroy() {
  created_ = false;
  state().instance = nullptr;
}

template <typename T>
void Singleton<T>::OnDestroy() {
  if (!created_) return;
  OnDestroySingleton();
  state().isQuiting = true;
}

template <typename T>
void Singleton<T>::OnApplicationQuit() {
  state().isQuiting = true;
  OnDestroy();
}

}  // namespace Packages::Singleton
