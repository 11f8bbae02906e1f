#pragma once
// The older, flag-based layer of the onboarding: a done flag per
// first-time-experience step (saved under "FTUEStep"), the watch for the
// first chest and the first cosmetic red dots (the cosmetic one raises
// triggerCosmeticFTUE, which starts the inventory's one-time cosmetics
// hint), whether the chest reveal is open, and the screen object each step
// highlights. One instance per process: a second one removes itself.
// Screens register their targets only while an instance exists.

#include <map>

#include "core/badges/BadgeNotificationLocation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/events/Connection.h"
#include "engine/events/Event.h"
#include "tutorials/FTUEStep.h"

class FTUEManager : public engine::Behaviour {
 public:
  static constexpr const char* StepsKey = "FTUEStep";
  static constexpr const char* CosmeticTriggeredKey = "CosmeticFTUETriggered";
  static constexpr const char* ChestTriggeredKey = "ChestFTUETriggered";
  static constexpr const char* TriggerChestKey = "TriggerChestFTUE";
  static constexpr int StepCount = 24;

  static FTUEManager* Instance() { return instance_.get(); }

  // Done flags by step; every step false until one is done or loaded.
  std::map<FTUEStep, bool> FTUEStepState;
  std::map<FTUEStep, engine::Ref<engine::Transform>> FTUETargetObjectDictionary;

  // Sets the step's flag and saves every flag.
  void FTUEStepDone(FTUEStep step);
  bool GetFTUEStepState(FTUEStep step) const;
  // Stores the target of a step, replacing an earlier one.
  void AddToTargetObjectDictionary(FTUEStep step, engine::Transform& target) {
    FTUETargetObjectDictionary[step] = target;
  }
  engine::Transform* GetFTUEObjectReference(FTUEStep step) const;
  engine::Transform* Target(FTUEStep step) const { return GetFTUEObjectReference(step); }

  // True while the chest reveal is open and the first-cosmetic hint waits.
  static void ChangeChestModalOpenStatus(bool opened) { chestModalOpen_ = opened; }
  static bool GetChestModalOpenStatus() { return chestModalOpen_; }
  // Raised when a cosmetics red dot arrives; listeners add and remove themselves.
  static engine::Event<>& triggerCosmeticFTUE() { return triggerCosmeticFTUE_; }

  void CheckForChestFTUETrigger(BadgeNotificationLocation location, int id);
  void CheckForCosmeticFTUETrigger(BadgeNotificationLocation location, int id);

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  void Initialize();

  engine::Connection chestCheck_, cosmeticCheck_;
  static inline engine::Ref<FTUEManager> instance_;
  static inline bool chestModalOpen_ = false;
  static inline engine::Event<> triggerCosmeticFTUE_;
};
