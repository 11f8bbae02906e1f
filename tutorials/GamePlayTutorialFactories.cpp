/*
 * Builds the step lists of the three gameplay tutorials and the managers that run them. Default()
 * makes a service with a fixed number of entries, CreateSteps() gives each step its entry and
 * decides whether it goes on by itself, and the managers' constructors that take only a preference
 * store chain the two through DefaultSteps(). A step's position in the returned vector is its
 * state number, so the push order matters.
 */
#include "tutorials/GamePlayTutorialFactories.h"

#include <iterator>

#include "engine/core/Engine.h"
#include "tutorials/IGamePlayTutorialHost.h"

namespace {

// Both lists get the same length because configured() uses one entry number for the presentation
// and the step alike.
template <typename Service>
Service withEntries(std::size_t count) {
  Service service;
  service.presentationConfigurers.resize(count);
  service.stepConfigurers.resize(count);
  return service;
}

// A step of type S configured from entry `entry` of the service, going on
// by itself after completion or not.
template <typename S, typename Service>
std::unique_ptr<S> configured(Service& service, std::size_t entry, bool proceeds) {
  auto step = std::make_unique<S>();
  // A step without a presentation still gets its own settings below.
  if (step->presentation) service.Configure(entry, *step->presentation);
  step->CanProceedToNextStep = proceeds;
  service.Configure(entry, *step);
  return step;
}

// The lost-life warning's condition: the match screen's own player has no
// health left. One function, made on first use.
const std::function<bool()>& mainUserOutOfHealth() {
  // The lambda captures nothing and looks the host up at each call, so it can be made before a
  // match screen exists. With no host it answers false, and the warning step then completes itself
  // quietly.
  static const std::function<bool()> condition = [] {
    auto* host = engine::Engine::current().findObjectOfType<IGamePlayTutorialHost>(true);
    return host && host->IsMainUserOutOfHealth();
  };
  return condition;
}

}  // namespace

ConfigurerService ConfigurerService::Default() {
  return withEntries<ConfigurerService>(FirstGamePlayTutorialManager::StepCount);
}

SecondGamePLayTutorialConfigurerService SecondGamePLayTutorialConfigurerService::Default() {
  // Sized for the highest number in ConfigurerEntries, 15, and not for the ten steps: lists of ten
  // would lack entries 10, 11, 14 and 15.
  return withEntries<SecondGamePLayTutorialConfigurerService>(16);
}

ThirdGamePLayTutorialConfigurerService ThirdGamePLayTutorialConfigurerService::Default() {
  return withEntries<ThirdGamePLayTutorialConfigurerService>(ThirdGamePlayTutorialManager::StepCount);
}

std::vector<std::unique_ptr<FirstGamePlayTutorialStep>> FirstGamePlayTutorialManagerFactory::CreateSteps(
    ConfigurerService& service) {
  std::vector<std::unique_ptr<FirstGamePlayTutorialStep>> steps;
  for (std::size_t k = 0; k < FirstGamePlayTutorialManager::StepCount; ++k) {
    // Entry and step number are the same here; only k = 10 makes waits true.
    const bool waits = static_cast<int>(k) == FirstGamePlayTutorialManager::WaitingStep;
    steps.push_back(configured<FirstGamePlayTutorialStep>(service, k, !waits));
  }
  return steps;
}

std::vector<std::unique_ptr<SecondGamePlayTutorialStep>> SecondGamePlayTutorialManagerFactory::CreateSteps(
    SecondGamePLayTutorialConfigurerService& service) {
  using State = SecondGamePlayTutorialState;
  // The second message, the warning, the submit step and the last step wait
  // for a screen to move the tutorial on.
  auto proceeds = [](State state) {
    return state != State::SecondMessage && state != State::PlayerLifeLostWarning &&
           state != State::PlayerSubmitTargetWord && state != State::ForceUsernameChangeMessage;
  };
  std::vector<std::unique_ptr<SecondGamePlayTutorialStep>> steps;
  for (std::size_t index = 0; index < std::size(ConfigurerEntries); ++index) {
    // The loop position is the state and the table gives the entry: index 2 is the warning with
    // entry 6, index 9 the last step with entry 15.
    const auto state = static_cast<State>(index);
    const auto entry = static_cast<std::size_t>(ConfigurerEntries[index]);
    if (state == State::PlayerLifeLostWarning) {
      // Held as the derived type until Setup() has stored the condition; with an empty condition
      // StartStep() would complete the warning without showing it.
      auto warning = configured<SecondGamePlayTutorialLifeWarningStep>(service, entry, false);
      warning->Setup(mainUserOutOfHealth());
      steps.push_back(std::move(warning));
    } else {
      steps.push_back(configured<SecondGamePlayTutorialStep>(service, entry, proceeds(state)));
    }
  }
  return steps;
}

std::vector<std::unique_ptr<ThirdGamePlayTutorialStep>> ThirdGamePlayTutorialManagerFactory::CreateSteps(
    ThirdGamePLayTutorialConfigurerService& service) {
  std::vector<std::unique_ptr<ThirdGamePlayTutorialStep>> steps;
  steps.push_back(configured<ThirdGamePlayTutorialStep>(service, 0, true));
  return steps;
}

// The managers the tutorial master makes: built as their factories build
// them, from the built-in configuration.
FirstGamePlayTutorialManager::FirstGamePlayTutorialManager(engine::PreferenceStore* preferences)
    : FirstGamePlayTutorialManager(FirstGamePlayTutorialManagerFactory::DefaultSteps(), SaveKey, preferences) {
  // The delegated constructor has finished by now, so Setup() finds the steps in place.
  Setup();
}

SecondGamePlayTutorialManager::SecondGamePlayTutorialManager(engine::PreferenceStore* preferences)
    : SecondGamePlayTutorialManager(SecondGamePlayTutorialManagerFactory::DefaultSteps(), SaveKey, preferences) {
  Setup();
}

ThirdGamePlayTutorialManager::ThirdGamePlayTutorialManager(engine::PreferenceStore* preferences)
    : ThirdGamePlayTutorialManager(ThirdGamePlayTutorialManagerFactory::DefaultSteps(), SaveKey, preferences) {
  Setup();
}
