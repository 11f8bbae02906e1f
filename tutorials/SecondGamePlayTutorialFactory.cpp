/*
 * Builds the second gameplay tutorial's manager: for each step it makes a presentation, lets the
 * configurer service fill it, wraps it in a step and hands all steps to the manager. A step's
 * position in the list is its SecondGamePlayTutorialState value, while ConfigurerEntries maps that
 * position to the configurer's own entry. The caller owns the returned manager, which is set up
 * but not started.
 */
#include <algorithm>
#include <iterator>

#include "engine/core/Engine.h"
#include "tutorials/GamePlayTutorialManagers.h"
#include "tutorials/IGamePlayTutorialHost.h"
#include "tutorials/SecondGamePlayTutorialStep15Prefab.h"
#include "tutorials/TutorialStepPresentation.h"

namespace {

// The lost-life warning's condition: the match screen's own player has no
// health left. One function, made on first use.
const std::function<bool()>& mainUserOutOfHealth() {
  static const std::function<bool()> condition = [] {
    // The host is looked up at each check, so no pointer to a screen is kept; without a host the
    // condition is false.
    auto* host = engine::Engine::current().findObjectOfType<IGamePlayTutorialHost>(true);
    return host && host->IsMainUserOutOfHealth();
  };
  return condition;
}

// The main menu's chests message rings a rewards-bar reward with its own
// controller; every other step uses the tutorial's standard one.
std::unique_ptr<TarnwickTutorialStepPresentationBase> presentationOf(std::size_t index) {
  // Compares the step's position, not its configurer entry.
  if (index == static_cast<std::size_t>(SecondGamePlayTutorialState::MainMenuChestsMessage)) {
    return std::make_unique<SecondGamePlayTutorialStepPresentation<SecondGamePlayTutorialStep15Prefab>>();
  }
  return std::make_unique<SecondGamePlayTutorialStepPresentation<SecondGamePlayTutorialStepPrefab>>();
}

}  // namespace

std::unique_ptr<SecondGamePlayTutorialManager> SecondGamePlayTutorialManagerFactory::Create() {
  constexpr auto warning = static_cast<std::size_t>(SecondGamePlayTutorialState::PlayerLifeLostWarning);
  std::vector<std::unique_ptr<SecondGamePlayTutorialStep>> steps;
  for (std::size_t index = 0; index < std::size(ConfigurerEntries); ++index) {
    const auto entry = static_cast<std::size_t>(ConfigurerEntries[index]);
    std::unique_ptr<TarnwickTutorialStepPresentationBase> presentation = presentationOf(index);
    // Has to come before the presentation is moved into the step below. Without a service, steps
    // keep their defaults.
    if (configurerService_) configurerService_->Configure(entry, *presentation);
    std::unique_ptr<SecondGamePlayTutorialStep> step;
    if (index == warning) {
      auto lifeWarning = std::make_unique<SecondGamePlayTutorialLifeWarningStep>(std::move(presentation));
      // The condition is handed over while the derived type is still known; the list holds only
      // base pointers.
      lifeWarning->Setup(mainUserOutOfHealth());
      step = std::move(lifeWarning);
    } else {
      step = std::make_unique<SecondGamePlayTutorialStep>(std::move(presentation));
    }
    // Steps listed in WaitingSteps get false: completing one does not start the next, which waits
    // for a StartNextStep call.
    step->CanProceedToNextStep = std::ranges::find(SecondGamePlayTutorialManager::WaitingSteps,
                                                   static_cast<int>(index)) ==
                                 std::end(SecondGamePlayTutorialManager::WaitingSteps);
    // Runs after the flag is set, so the step's configuration has the last word.
    if (configurerService_) configurerService_->Configure(entry, *step);
    steps.push_back(std::move(step));
  }
  auto manager = std::make_unique<SecondGamePlayTutorialManager>(std::move(steps), preferences_);
  // Connects each step's completion to the manager, so it must precede Start().
  manager->Setup();
  return manager;
}
