#pragma once
// The engine: the scene tree, the clocks and the frame.
//
// One frame (`step()`), in order:
//   1. time: read the clock, compute scaled and unscaled deltas;
//   2. Network hooks: the network layer polls its I/O context here, so every
//      network callback runs inside the frame;
//   3. Input hooks: queued pointer and key events are dispatched;
//   4. start() for newly enabled behaviours, then update() on every active one,
//      then Update hooks (awaiting tasks check their conditions here);
//   5. waiting routines whose wait is over;
//   6. Animation hooks: tweens and delayed calls;
//   7. lateUpdate();
//   8. routines waiting for the end of the frame, then EndOfFrame hooks;
//   9. deferred destroys and scene loads.
// Everything runs on the thread that calls `step()`. Exactly one Engine exists
// at a time and is reachable as `Engine::current()`.

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace engine {

class Behaviour;

// Hook phases, in frame order: Network and Input before the updates, Update
// right after every behaviour's update(), Animation after the routines,
// EndOfFrame last.
enum class FramePhase { Network, Input, Update, Animation, EndOfFrame };

// Base of the engine's per-engine modules (tween manager, task scheduler,
// input...), created on first use by Engine::module<T>() and destroyed with
// the engine, after the scene.
class EngineModule {
 public:
  virtual ~EngineModule() = default;
};

namespace detail {
std::size_t nextModuleSlot();
}  // namespace detail

// The slot of a module type, the same in every engine.
template <std::derived_from<EngineModule> T>
std::size_t moduleSlot() {
  static const std::size_t slot = detail::nextModuleSlot();
  return slot;
}

class Engine {
 public:
  // The engine reads time from `clock`, which must outlive it.
  explicit Engine(Clock& clock);
  ~Engine();
  Engine(const Engine&) = delete;

  static Engine& current();
  static bool exists();

  Clock& clock() const { return clock_; }
  const Time& time() const { return time_; }
  void setTimeScale(double scale) { time_.timeScale = scale < 0 ? 0 : scale; }
  Application& application() { return application_; }

  // Runs one frame.
  void step();
  bool inFrame() const { return inFrame_; }

  // Per-frame hooks for the engine's own modules (network poll, input, tweens).
  using HookId = std::size_t;
  HookId addHook(FramePhase phase, std::function<void()> hook);
  void removeHook(HookId id);

  // Scene.
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  // Destroys every root not kept across scene loads, then calls `build`.
  // During a frame this happens at the frame's end.
  void loadScene(std::function<void()> build);
  // First live object by name, or a '/'-separated path from a root.
  GameObject* find(std::string_view nameOrPath) const;
  template <typename T>
  T* findObjectOfType(bool includeInactive = false) const {
    for (const auto& root : roots_) {
      if (root->destroyPending()) continue;
      if (T* t = root->getComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& root : roots_) {
      for (T* t : root->getComponentsInChildren<T>(includeInactive)) out.push_back(t);
    }
    return out;
  }

  // Destroys at the end of the frame (of the next frame when called between
  // frames). Until then the object is still alive but skipped by lookups.
  // destroyImmediate destroys at once; do not use it on an object from inside
  // that object's own callbacks.
  void destroy(GameObject& object);
  void destroy(Component& component);
  void destroyImmediate(GameObject& object);
  void destroyImmediate(Component& component);

  // Application signals, delivered to every live behaviour.
  void setPaused(bool paused);
  void setFocused(bool focused);
  // Quits: every live behaviour's onApplicationQuit() (hierarchy order), then
  // the quit listeners, then every object is destroyed (onDisable/onDestroy).
  void quit();
  void addQuitListener(std::function<void()> listener) { quitListeners_.push_back(std::move(listener)); }
  bool quitting() const { return quitting_; }

  RoutineRunner& routines() { return routines_; }

  // The engine's module of type T (constructed as T(Engine&) on first use).
  // Modules are asked for on hot paths (layout, tweens), so each type has a
  // fixed slot: a lookup is an index, not a hash of the type's name.
  template <std::derived_from<EngineModule> T>
  T& module() {
    const std::size_t slot = moduleSlot<T>();
    if (slot < modules_.size() && modules_[slot]) return static_cast<T&>(*modules_[slot]);
    if (closing_) throw std::logic_error("the engine is being destroyed: no module is made");
    auto created = std::make_unique<T>(*this);
    T& ref = *created;
    // Sized after the constructor: it may have made modules of its own.
    if (slot >= modules_.size()) modules_.resize(slot + 1);
    modules_[slot] = std::move(created);
    moduleOrder_.push_back(slot);
    return ref;
  }
  template <std::derived_from<EngineModule> T>
  T* findModule() const {
    const std::size_t slot = moduleSlot<T>();
    return slot < modules_.size() ? static_cast<T*>(modules_[slot].get()) : nullptr;
  }

  // Holds awake()/onEnable() calls while objects are being built, so that a
  // factory can set fields first; they run in order when the last guard ends.
  class LifecycleBatch {
   public:
    explicit LifecycleBatch(Engine& e) : engine_(e) { ++engine_.batchDepth_; }
    ~LifecycleBatch();
    LifecycleBatch(const LifecycleBatch&) = delete;

   private:
    Engine& engine_;
  };

  // Runs `fn`, logging instead of propagating an exception. `what` names the
  // call site in the message.
  template <typename F>
  static void guarded(std::string_view what, const GameObject* where, F&& fn) {
    try {
      fn();
    } catch (const std::exception& e) {
      logThrow(what, where, e.what());
    } catch (...) {
      logThrow(what, where, "unknown exception");
    }
  }
  static void logThrow(std::string_view what, const GameObject* where, std::string_view message);

 private:
  friend class GameObject;
  friend class Behaviour;

  GameObject& createObject(std::string name, GameObject* parent);
  void adoptRoot(std::unique_ptr<GameObject> object, std::size_t index);
  std::unique_ptr<GameObject> releaseRoot(GameObject& object);

  // Brings a behaviour's delivered state in line with enabled + active.
  void refresh(Behaviour& b);
  void deliver(Behaviour& b);
  void registerUpdate(Behaviour& b);
  void unregisterUpdate(Behaviour& b);
  void runStarts();
  void runUpdates(bool late);
  void compactUpdates();
  void destroyNow(GameObject& object);
  void destroyNow(Component& component);
  void teardown(GameObject& object);
  static void markTreeDead(GameObject& object);
  void runEndOfFrameWork();
  void forEachBehaviour(const std::function<void(Behaviour&)>& fn);
  void runHooks(FramePhase phase);

  Clock& clock_;
  Time time_;
  double startSeconds_;
  double lastSeconds_;
  Application application_;
  RoutineRunner routines_{time_};
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::uint64_t hierarchyChanges_ = 0;  // the last GameObject::hierarchyVersion() handed out

  std::vector<Behaviour*> updateList_;
  bool updateListDirty_ = false;
  std::vector<Ref<Behaviour>> pendingStarts_;
  std::vector<Ref<Behaviour>> batched_;
  int batchDepth_ = 0;
  std::vector<Ref<GameObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  std::vector<std::function<void()>> pendingSceneLoads_;

  struct Hook {
    HookId id;
    FramePhase phase;
    std::function<void()> fn;
    bool removed = false;
  };
  // A deque keeps a running hook in place while it adds hooks (a module
  // created from inside a hook registers its own).
  std::deque<Hook> hooks_;
  HookId nextHook_ = 1;
  bool hooksDirty_ = false;
  std::vector<std::function<void()>> quitListeners_;
  // Modules by slot, and their slots in the order they were made.
  std::vector<std::unique_ptr<EngineModule>> modules_;
  std::vector<std::size_t> moduleOrder_;
  bool inFrame_ = false;
  bool quitting_ = false;
  bool closing_ = false;
};

// Shorthands for game code.
inline const Time& time() { return Engine::current().time(); }
void destroy(GameObject& object);
void destroy(Component& component);

}  // namespace engine
