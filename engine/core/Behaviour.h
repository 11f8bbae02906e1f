#pragma once
// A component that takes part in the frame. The engine calls, with the usual
// game-engine semantics:
//   awake()        once, when the object is first active in the hierarchy
//                  (at creation for an active object);
//   onEnable()     after awake and at each re-activation or re-enable;
//   start()        once, before the first update (the frame after it is enabled
//                  when enabled during the update phase);
//   update(), lateUpdate()  every frame while active and enabled;
//   onDisable()    when deactivated, disabled or destroyed while enabled;
//   onDestroy()    when destroyed, if awake had run;
//   onApplicationPause(bool), onApplicationFocus(bool), onApplicationQuit().
// Waiting routines started on a behaviour end when it is disabled or destroyed;
// work it owns (tasks bound with Task::bindTo) ends when it is destroyed.
// An exception thrown from any of these is logged and the frame goes on.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Behaviour : public Component {
 public:
  Behaviour() { behaviour_ = this; }
  Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) { behaviour_ = this; }
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled and its object active in the hierarchy (as last delivered).
  bool isActiveAndEnabled() const { return live_; }

  // Starts a routine; it runs at once up to its first wait.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(const RoutineHandle& handle);
  void stopAllRoutines();

  // Work whose life ends with this behaviour's: told once when the
  // behaviour is destroyed (at once when it already is).
  class Owned {
   public:
    virtual ~Owned() = default;
    virtual bool finished() const = 0;
    virtual void ownerDestroyed() = 0;
  };
  void own(std::shared_ptr<Owned> work);

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onApplicationPause(bool /*paused*/) {}
  virtual void onApplicationFocus(bool /*focused*/) {}
  virtual void onApplicationQuit() {}

 private:
  friend class Engine;
  friend class GameObject;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool batchQueued_ = false;
  bool destroyed_ = false;
  std::size_t updateSlot_ = SIZE_MAX;
  std::vector<RoutineHandle> routines_;
  std::vector<std::shared_ptr<Owned>> owned_;

  void releaseOwned();
};

}  // namespace engine
