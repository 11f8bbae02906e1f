/*
 * Switches a behaviour on and off and ends what hangs on it. setEnabled() only records the wish
 * and leaves the awake, enable and disable calls to Engine::refresh(). Routine handles and owned
 * work are listed here so that both can be ended: routines when the behaviour stops being live,
 * owned work when it is destroyed.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

Behaviour::~Behaviour() {
  // Normally already done by the engine's teardown; kept for objects freed
  // without it (an engine being torn down).
  for (const RoutineHandle& h : routines_) {
    if (Engine::exists()) Engine::current().routines().stop(h);
  }
  if (updateSlot_ != SIZE_MAX && Engine::exists()) Engine::current().unregisterUpdate(*this);
  releaseOwned();
  // What is left of the object from here on is a plain component.
  behaviour_ = nullptr;
}

void Behaviour::own(std::shared_ptr<Owned> work) {
  // After destruction nothing would come back to owned_, so late work is told now instead of being
  // stored.
  if (destroyed_) {
    Engine::guarded("owned work", nullptr, [&] { work->ownerDestroyed(); });
    return;
  }
  std::erase_if(owned_, [](const std::shared_ptr<Owned>& w) { return w->finished(); });
  owned_.push_back(std::move(work));
}

void Behaviour::releaseOwned() {
  // The list is taken out first, so work that calls back into this behaviour cannot change what is
  // walked.
  auto owned = std::move(owned_);
  owned_.clear();
  for (const auto& work : owned) {
    if (!work->finished()) Engine::guarded("owned work", nullptr, [&] { work->ownerDestroyed(); });
  }
}

void Behaviour::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  engine().refresh(*this);
}

RoutineHandle Behaviour::startRoutine(Routine routine) {
  // live_ is still false during awake(), so a routine started there is refused; onEnable() is the
  // first lifecycle call that can start one.
  if (!live_) {
    Log::warning("routine not started: '{}' is inactive or disabled", gameObject().path());
    return {};
  }
  std::erase_if(routines_, [](const RoutineHandle& h) { return !h.running(); });
  RoutineHandle handle = engine().routines().start(*this, std::move(routine));
  if (handle.running()) routines_.push_back(handle);
  return handle;
}

void Behaviour::stopRoutine(const RoutineHandle& handle) {
  engine().routines().stop(handle);
  std::erase(routines_, handle);
}

void Behaviour::stopAllRoutines() {
  auto routines = std::move(routines_);
  routines_.clear();
  for (const RoutineHandle& h : routines) engine().routines().stop(h);
}

}  // namespace engine
