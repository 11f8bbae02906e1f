#pragma once
// The gameplay tutorials' steps as a player sees them: the overlay of the
// step shown now, and what a tap on it goes to (the ring around the copy of
// the step's target, or the whole screen). The tests also give the three
// tutorials their configurer data: each step's standard overlay with a
// message, shown at once.

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "tutorials/FirstGamePlayTutorialStepPrefabs.h"
#include "tutorials/GamePlayTutorialManagers.h"
#include "tutorials/SecondGamePlayTutorialStep15Prefab.h"
#include "tutorials/TutorialStepPrefab.h"
#include "tutorials/TutorialsMasterConfigurersAddressableLoader.h"

namespace tutorialtest {

// The passed flags the tutorials store, spelt out here so that the tests
// check the stored names letter for letter.
inline constexpr const char* kFirstGame = "FirstGamePlayTutorialUniqueKey_IsPassed";
inline constexpr const char* kSecondGame = "SecondGamePlayTutorialUniqueKey_IsPassed";
inline constexpr const char* kThirdGame = "ThirdGamePlayTutorialUniqueKey_IsPassed";
inline constexpr const char* kChestsFirst = "ChestsFirstTutorialUniqueKey_IsPassed";
inline constexpr const char* kChestsBarStep = "ChestsFirstTutorialUniqueKey_isChestRewardsBarStepPassed";
inline constexpr const char* kChestsSecond = "ChestsSecondTutorialUniqueKey_IsPassed";

inline bool on(const engine::Ref<engine::GameObject>& object) {
  const engine::GameObject* o = object.get();
  return o && o->activeInHierarchy();
}

// The controller of the overlay of the running step of `manager`, once it
// shows something; null while no step of it is shown.
template <typename Manager>
TutorialStepPrefab* shown(const Manager* manager) {
  if (!manager || manager->isPassed) return nullptr;
  const int index = manager->currentStepIndex;
  if (index < 0 || index >= static_cast<int>(manager->tutorialSteps.size())) return nullptr;
  const auto& step = *manager->tutorialSteps[static_cast<std::size_t>(index)];
  if (step.state == StepState::IsCompleted || !step.presentation) return nullptr;
  const engine::GameObject* overlay = step.presentation->mainPresentaionPrefab.get();
  if (!overlay || !overlay->activeInHierarchy()) return nullptr;
  TutorialStepPrefab* controller = overlay->getComponent<TutorialStepPrefab>();
  if (!controller) return nullptr;
  // Shown once it rings, darkens or takes a tap (the template's own look,
  // before its show delay, may already hold the speech box).
  const bool showing = controller->targetCopy || on(controller->blackBackground) || on(controller->highlighter) ||
                       (controller->globalButton && controller->globalButton->gameObject().activeInHierarchy());
  return showing ? controller : nullptr;
}

// The step shown now, and the current step, of the first gameplay tutorial
// or (`second`) of the second.
inline TutorialStepPrefab* shownGamePlayStep(bool second) {
  return second ? shown(SecondGamePlayTutorialManager::Instance()) : shown(FirstGamePlayTutorialManager::Instance());
}
inline int currentGamePlayStep(bool second) {
  return second ? SecondGamePlayTutorialManager::Instance()->currentStepIndex
                : FirstGamePlayTutorialManager::Instance()->currentStepIndex;
}

// The step `step` of `manager` is shown.
template <typename Manager>
bool showsStep(const Manager* manager, int step) {
  return shown(manager) && manager->currentStepIndex == step;
}

// Where a tap on a shown step goes: the ring, when it rings a target (or
// the template's own ring), else the whole screen.
inline engine::GameObject* tapTarget(TutorialStepPrefab& controller) {
  if (on(controller.highlighter)) return controller.highlighter.get();
  if (controller.globalButton && controller.globalButton->gameObject().activeInHierarchy()) {
    return &controller.globalButton->gameObject();
  }
  return nullptr;
}

// The overlay of that template name now on screen (the chest tutorials'
// steps, found by name); null while none shows.
inline engine::GameObject* shownOverlay(engine::Engine& engine, const char* name) {
  engine::GameObject* found = engine.find(name);
  return found && found->activeInHierarchy() ? found : nullptr;
}

// The ring that overlay made around its target, once it takes taps.
inline engine::ui::Button* overlayRing(engine::Engine& engine, const char* name) {
  engine::GameObject* shown = shownOverlay(engine, name);
  auto* controller = shown ? shown->getComponent<TutorialStepPrefab>() : nullptr;
  if (!controller || !controller->highlighter) return nullptr;
  auto* button = controller->highlighter->getComponent<engine::ui::Button>();
  return button && button->isActiveAndEnabled() && button->interactable() ? button : nullptr;
}

// Each step of a tutorial of `steps` configurer entries: the overlay
// `prefab` (or, for the entries in `own`, the template of that entry's own
// controller), a message, no delay.
inline std::shared_ptr<TarnwickTutorialConfigurerService> standardSteps(
    std::size_t steps, const char* prefab, std::initializer_list<std::pair<std::size_t, const char*>> own = {}) {
  auto service = std::make_shared<TarnwickTutorialConfigurerService>();
  for (std::size_t k = 0; k < steps; ++k) {
    const char* overlay = prefab;
    for (const auto& [entry, name] : own) {
      if (entry == k) overlay = name;
    }
    service->presentationConfigurers.emplace_back(overlay, "این مرحله‌ی آموزش است.", MessageImpressionType::Happy);
    service->stepConfigurers.emplace_back(0, 0);
  }
  return service;
}

// Puts the three tutorials' configurer data into the scene, where the
// tutorial master finds it.
inline TutorialsMasterConfigurersAddressableLoader& addConfigurers() {
  auto& loader = engine::GameObject::create("TutorialsMasterConfigurers")
                     .addComponent<TutorialsMasterConfigurersAddressableLoader>();
  loader.firstGamePlayTutorialConfigurerService =
      standardSteps(FirstGamePlayTutorialManager::StepCount, FirstGamePlayTutorialStepPrefab::TemplateName,
                    {{0, FirstGamePlayTutorialStep0Prefab::TemplateName},
                     {6, FirstGamePlayTutorialStep6Prefab::TemplateName},
                     {7, FirstGamePlayTutorialStep7Prefab::TemplateName},
                     {8, FirstGamePlayTutorialStep8Prefab::TemplateName},
                     {9, FirstGamePlayTutorialStep10Prefab::TemplateName},
                     {10, FirstGamePlayTutorialStep11Prefab::TemplateName},
                     {11, FirstGamePlayTutorialStep12Prefab::TemplateName}});
  // The chests message (step 8) takes configurer entry 14.
  loader.secondGamePlayTutorialConfigurerService =
      standardSteps(16, SecondGamePlayTutorialStepPrefab::TemplateName,
                    {{14, SecondGamePlayTutorialStep15Prefab::TemplateName}});
  loader.thirdGamePlayTutorialConfigurerService =
      standardSteps(ThirdGamePlayTutorialManager::StepCount, ThirdGamePlayTutorialStepPrefab::TemplateName);
  return loader;
}

}  // namespace tutorialtest
