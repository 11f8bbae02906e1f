// The tutorial master's creators of the two chest tutorials: each made once
// per run by its factory, with its host screen's step handler, and started.
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tutorials/IChestsTutorialHosts.h"
#include "tutorials/TutorialMasterManager.h"

namespace {

// Adds the step handler of the host screen in the scene (shown or not) to a
// new tutorial; a host gone by the time a step changes hears nothing.
template <typename Host, typename Manager>
void connectHost(Manager& manager, void (Host::*changed)(int), const char* tutorial) {
  Host* host = engine::Engine::current().findObjectOfType<Host>(true);
  if (!host) {
    engine::Log::warning("The {} tutorial starts without its screen in the scene", tutorial);
    return;
  }
  engine::Ref<engine::Component> alive(dynamic_cast<engine::Component*>(host));
  manager.OnStepChanged.add([host, alive, changed](int step) {
    if (alive) (host->*changed)(step);
  });
}

}  // namespace

void TutorialMasterManager::CreateFirstChestsTutorialManager() {
  for (int attempt = 1; attempt <= ChestsFirstCreationAttempts; ++attempt) {
    if (ChestsFirstTutorialManager::Instance()) return;
    try {
      chestsFirstTutorialManager =
          ChestsFirstTutorialManagerFactory(ChestsFirstTutorialConfigurerService::Default(), store()).CreateManager();
      connectHost(*chestsFirstTutorialManager, &IChestsFirstTutorialHost::HandleChestsFirstTutorialStepChanged,
                  "chests-first");
      chestsFirstTutorialManager->Start();
      return;
    } catch (const std::exception& error) {
      engine::Log::error("The chests-first tutorial could not be created (attempt {} of {}): {}", attempt,
                         ChestsFirstCreationAttempts, error.what());
      chestsFirstTutorialManager.reset();
    }
  }
  engine::Log::error("The chests-first tutorial is not shown in this run: its creation failed {} times",
                     ChestsFirstCreationAttempts);
}

void TutorialMasterManager::CreateSecondChestsTutorialManager() {
  if (ChestsSecondTutorialManager::Instance()) return;
  chestsSecondTutorialManager =
      ChestsSecondTutorialManagerFactory(ChestsSecondTutorialConfigurerService::Default(), store()).CreateManager();
  connectHost(*chestsSecondTutorialManager, &IChestsSecondTutorialHost::HandleChestsSecondTutorialStepChanged,
              "chests-second");
  chestsSecondTutorialManager->Start();
}
