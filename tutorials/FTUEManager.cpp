/*
 * Claims a process-wide instance in awake, then on enable reloads the step flags and subscribes to
 * newly registered badges. A step marked done goes to the map first and then to the save file, so
 * the map answers queries even when there is no save file. The badge callbacks write their own
 * keys, apart from the step flags.
 */
#include "tutorials/FTUEManager.h"

#include "core/SaveFileUtility.h"
#include "core/badges/BadgeCenter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/SaveFile.h"

namespace {

using Flags = std::map<int, bool>;

engine::SaveFile* saveFile() { return SaveFileUtility::File(); }

}  // namespace

void FTUEManager::awake() {
  if (!instance_) {
    instance_ = this;
    return;
  }
  // A later instance destroys its whole game object, not just this component.
  if (instance_.get() != this) engine::destroy(gameObject());
}

void FTUEManager::onDestroy() {
  // The check keeps a duplicate's destruction from clearing the reference to the surviving
  // instance.
  if (instance_.get() == this) instance_ = nullptr;
}

void FTUEManager::onEnable() {
  // A duplicate must not subscribe or load, since it is on its way out.
  if (instance_.get() == this) Initialize();
}

void FTUEManager::onDisable() {
  chestCheck_.disconnect();
  cosmeticCheck_.disconnect();
}

void FTUEManager::Initialize() {
  engine::SaveFile* save = saveFile();
  if (!save || !save->get<bool>(ChestTriggeredKey, false)) {
    if (save) save->set(ChestTriggeredKey, false);
    chestCheck_.disconnect();
    chestCheck_ = BadgeCenter::newBadgeRegistered().add(
        [this](BadgeNotificationLocation location, int id) { CheckForChestFTUETrigger(location, id); });
  }
  if (!save || !save->get<bool>(CosmeticTriggeredKey, false)) {
    if (save) save->set(CosmeticTriggeredKey, false);
    // Dropping the old connection first keeps repeated calls from leaving two handlers that answer
    // the same badge.
    cosmeticCheck_.disconnect();
    cosmeticCheck_ = BadgeCenter::newBadgeRegistered().add(
        [this](BadgeNotificationLocation location, int id) { CheckForCosmeticFTUETrigger(location, id); });
  }
  // Seeding all 24 steps with false means a later save writes a complete set, and flags from an
  // earlier enable do not linger.
  FTUEStepState.clear();
  for (int step = 0; step < StepCount; ++step) FTUEStepState[static_cast<FTUEStep>(step)] = false;
  if (save && save->hasKey(StepsKey)) {
    // Unreadable flags leave every step not done.
    for (const auto& [step, done] : save->get<Flags>(StepsKey, Flags{})) {
      // Saved numbers outside 0 to 23 are dropped: a stored 24 never becomes an FTUEStep.
      if (step >= 0 && step < StepCount) FTUEStepState[static_cast<FTUEStep>(step)] = done;
    }
  }
}

void FTUEManager::FTUEStepDone(FTUEStep step) {
  FTUEStepState[step] = true;
  Flags flags;
  for (const auto& [each, done] : FTUEStepState) flags[static_cast<int>(each)] = done;
  // The whole map is written under one key, so the other steps' flags must already be loaded or
  // this save would reset them.
  if (engine::SaveFile* save = saveFile()) save->set(StepsKey, flags);
}

bool FTUEManager::GetFTUEStepState(FTUEStep step) const {
  auto it = FTUEStepState.find(step);
  return it != FTUEStepState.end() && it->second;
}

engine::Transform* FTUEManager::GetFTUEObjectReference(FTUEStep step) const {
  auto it = FTUETargetObjectDictionary.find(step);
  // Null means either that no target was registered for the step or that the stored reference no
  // longer yields one.
  return it == FTUETargetObjectDictionary.end() ? nullptr : it->second.get();
}

void FTUEManager::CheckForChestFTUETrigger(BadgeNotificationLocation location, int) {
  if (location != BadgeNotificationLocation::Chests) return;
  chestCheck_.disconnect();
  if (engine::SaveFile* save = saveFile()) save->set(TriggerChestKey, true);
}

void FTUEManager::CheckForCosmeticFTUETrigger(BadgeNotificationLocation location, int) {
  if (location != BadgeNotificationLocation::Cosmetics) return;
  triggerCosmeticFTUE_();
  if (engine::SaveFile* save = saveFile()) save->set(CosmeticTriggeredKey, true);
}
