#pragma once
// The first-time-experience manager: the scene object each step highlights.
// It exists only while a first-time experience runs (Instance() is empty
// otherwise), so screens register their targets only when it is there.
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "tutorials/FTUEStep.h"

#include <map>

class FTUEManager : public engine::Behaviour {
 public:
  static FTUEManager* Instance() { return instance_.get(); }

  // Stores the target of a step, replacing an earlier one.
  void AddToTargetObjectDictionary(FTUEStep step, engine::Transform& target) { targets_[step] = target; }
  engine::Transform* Target(FTUEStep step) const {
    auto it = targets_.find(step);
    return it == targets_.end() ? nullptr : it->second.get();
  }

  void awake() override {
    if (!instance_) instance_ = this;
  }
  void onDestroy() override {
    if (instance_.get() == this) instance_ = nullptr;
  }

 private:
  static inline engine::Ref<FTUEManager> instance_;
  std::map<FTUEStep, engine::Ref<engine::Transform>> targets_;
};
