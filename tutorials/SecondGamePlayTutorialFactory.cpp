#include <iterator>

#include "engine/core/Engine.h"
#include "tutorials/GamePlayTutorialManagers.h"
#include "tutorials/IGamePlayTutorialHost.h"

namespace {

// The lost-life warning's condition: the match screen's own player has no
// health left. One function, made on first use.
const std::function<bool()>& mainUserOutOfHealth() {
  static const std::function<bool()> condition = [] {
    auto* host = engine::Engine::current().findObjectOfType<IGamePlayTutorialHost>(true);
    return host && host->IsMainUserOutOfHealth();
  };
  return condition;
}

}  // namespace

std::unique_ptr<SecondGamePlayTutorialManager> SecondGamePlayTutorialManagerFactory::Create() {
  constexpr auto warning = static_cast<std::size_t>(SecondGamePlayTutorialState::PlayerLifeLostWarning);
  std::vector<std::unique_ptr<SecondGamePlayTutorialStep>> steps;
  for (std::size_t index = 0; index < std::size(ConfigurerEntries); ++index) {
    std::unique_ptr<SecondGamePlayTutorialStep> step;
    if (index == warning) {
      auto lifeWarning = std::make_unique<SecondGamePlayTutorialLifeWarningStep>();
      lifeWarning->Setup(mainUserOutOfHealth());
      step = std::move(lifeWarning);
    } else {
      step = std::make_unique<SecondGamePlayTutorialStep>();
    }
    if (configurerService_) {
      const auto entry = static_cast<std::size_t>(ConfigurerEntries[index]);
      if (step->presentation) configurerService_->Configure(entry, *step->presentation);
      configurerService_->Configure(entry, *step);
    }
    steps.push_back(std::move(step));
  }
  auto manager = std::make_unique<SecondGamePlayTutorialManager>(std::move(steps), preferences_);
  manager->Setup();
  return manager;
}
