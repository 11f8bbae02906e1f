/*
 * Builds and runs a two-step tutorial that can resume after a relaunch. The factory configures
 * each step from its entry in the configurer lists and returns a manager that has been set up;
 * Start then ends a passed tutorial or picks the step to begin with. A stored flag links one run
 * to the next: BeforeCompletion writes it and Start reads it.
 */
#include "tutorials/ChestsFirstTutorialManager.h"

#include "engine/storage/PreferenceStore.h"
#include "tutorials/ChestsTutorialStepPrefabs.h"

bool ChestsFirstTutorialManager::IsChestRewardsBarStepPassed() {
  const engine::PreferenceStore* store = Store();
  // Without a preference store the step counts as not passed.
  isChestRewardsBarStepPassed = store && store->getInt(RewardsBarStepKey(), 0) != 0;
  return isChestRewardsBarStepPassed;
}

void ChestsFirstTutorialManager::Start() {
  if (isPassed) {
    Destroy();
    return;
  }
  // The count check keeps index 1 in range when the manager holds a single step.
  if (IsChestRewardsBarStepPassed() && count() > 1) currentStepIndex = 1;
  InternalStartStep(currentStepIndex);
}

void ChestsFirstTutorialManager::BeforeCompletion() {
  // This runs before the base class completes the step, so the index still names the step being
  // completed.
  if (currentStepIndex != 0) return;
  isChestRewardsBarStepPassed = true;
  if (engine::PreferenceStore* store = Store()) {
    store->setInt(RewardsBarStepKey(), 1);
    store->save();
  }
}

ChestsFirstTutorialConfigurerService ChestsFirstTutorialConfigurerService::Default() {
  ChestsFirstTutorialConfigurerService service;
  // Entries 1 to 3 are left empty to keep the play-button entry at index 4, where StepEntries
  // looks for it.
  service.stepConfigurers = {
      ChestsFirstTutorialStepConfigurer(0, 600), {}, {}, {}, ChestsFirstTutorialStepConfigurer(0, 400)};
  service.presentationConfigurers = {
      ChestsFirstTutorialStepPresentationConfigurer(
          ChestsFirstTutorialStep0Prefab::TemplateName,
          "این نوار جایزه‌هاست! با هر بازی یه قدم جلو میری و جایزه‌ی هر قدم مال تو میشه. اولین جایزه‌ات آماده‌ست!",
          MessageImpressionType::VeryHappy),
      {},
      {},
      {},
      ChestsFirstTutorialStepPresentationConfigurer(
          ChestsFirstTutorialStepPrefab::TemplateName,
          "حالا بریم سراغ بازی بعدی! روی دکمه‌ی بازی بزن.",
          MessageImpressionType::Happy),
  };
  return service;
}

std::unique_ptr<TarnwickTutorialManager<ChestsFirstTutorialStep>> ChestsFirstTutorialManagerFactory::CreateManager() {
  std::vector<std::unique_ptr<ChestsFirstTutorialStep>> steps;
  const auto make = [this](std::size_t entry, auto presentation) {
    // Must precede the move into the step, which leaves this pointer null.
    configurerService_.Configure(entry, *presentation);
    auto step = std::make_unique<ChestsFirstTutorialStep>(std::move(presentation));
    configurerService_.Configure(entry, *step);
    return step;
  };
  steps.push_back(make(StepEntries[0],
                       std::make_unique<ChestsFirstTutorialStepPresentation<ChestsFirstTutorialStep0Prefab>>()));
  steps.push_back(make(StepEntries[1], std::make_unique<ChestsFirstTutorialStepPresentation<ChestsFirstTutorialStepPrefab>>()));
  auto manager = std::make_unique<ChestsFirstTutorialManager>(std::move(steps), ChestsFirstTutorialManager::SaveKey,
                                                              preferences_);
  manager->Setup();
  return manager;
}
