#include "tutorials/TutorialMasterManager.h"

#include "core/PlayerPrefsUtility.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/events/EventBus.h"
#include "engine/storage/PreferenceStore.h"
#include "tutorials/IGamePlayTutorialHost.h"

namespace {

// The hosting screen in the scene, shown or not, with a handle that tells
// whether it is still there when a tutorial event comes.
struct Host {
  IGamePlayTutorialHost* host = nullptr;
  engine::Ref<engine::Component> alive;
};

Host findHost() {
  auto* host = engine::Engine::current().findObjectOfType<IGamePlayTutorialHost>(true);
  if (!host) engine::Log::warning("A gameplay tutorial starts without its screen in the scene");
  return {host, dynamic_cast<engine::Component*>(host)};
}

// Adds the host's three handlers (`changed`, `completed`, `finished`) to a
// new tutorial's events.
template <typename Manager>
void connect(Manager& manager, void (IGamePlayTutorialHost::*changed)(int),
             void (IGamePlayTutorialHost::*completed)(int), void (IGamePlayTutorialHost::*finished)()) {
  const Host found = findHost();
  if (!found.host) return;
  manager.OnStepChanged.add([found, changed](int step) {
    if (found.alive) (found.host->*changed)(step);
  });
  manager.OnStepCompleted.add([found, completed](int step) {
    if (found.alive) (found.host->*completed)(step);
  });
  manager.OnTutorialFinished.add([found, finished] {
    if (found.alive) (found.host->*finished)();
  });
}

}  // namespace

void TutorialMasterManager::StartTutorials() {
  if (started_) return;
  started_ = true;
  auto& bus = engine::EventBus::current();
  GamePanelStartEventHook =
      bus.subscribe(GamePanelStartEvent, [this](std::string_view) { CreateFirstGamePlayTutorialManager(); });
  SecondGamePlayTutorialStartEventHook =
      bus.subscribe(SecondGamePlayTutorialStartEvent, [this](std::string_view) { CreateSecondGamePlayTutorialManager(); });
  ThirdGamePlayTutorialStartEventHook =
      bus.subscribe(ThirdGamePlayTutorialStartEvent, [this](std::string_view) { CreateThirdGamePlayTutorialManager(); });
  MainMenuPanelStartEventHook =
      bus.subscribe(MainMenuPanelStartEvent, [this](std::string_view) { CreateFirstChestsTutorialManager(); });
  ChestsSecondTutorialStartEventHook =
      bus.subscribe(ChestsSecondTutorialStartEvent, [this](std::string_view) { CreateSecondChestsTutorialManager(); });
  engine::Log::info("Tutorials started");
}

void TutorialMasterManager::onDestroy() {
  GamePanelStartEventHook.disconnect();
  SecondGamePlayTutorialStartEventHook.disconnect();
  ThirdGamePlayTutorialStartEventHook.disconnect();
  MainMenuPanelStartEventHook.disconnect();
  ChestsSecondTutorialStartEventHook.disconnect();
  MonoSingleton::onDestroy();
}

void TutorialMasterManager::CreateFirstGamePlayTutorialManager() {
  if (firstGamePlayTutorialManager) return;
  firstGamePlayTutorialManager = std::make_unique<FirstGamePlayTutorialManager>(store());
  connect(*firstGamePlayTutorialManager, &IGamePlayTutorialHost::HandleFirstGamePlayTutorialStepChanged,
          &IGamePlayTutorialHost::HandleFirstGamePlayTutorialStepCompleted,
          &IGamePlayTutorialHost::HandleFirstGamePlayTutorialFinished);
  firstGamePlayTutorialManager->Start();
}

void TutorialMasterManager::CreateSecondGamePlayTutorialManager() {
  if (SecondGamePlayTutorialManager::Instance()) return;
  secondGamePlayTutorialManager = std::make_unique<SecondGamePlayTutorialManager>(store());
  connect(*secondGamePlayTutorialManager, &IGamePlayTutorialHost::HandleSecondGamePLayTutorialStepChanged,
          &IGamePlayTutorialHost::HandleSecondGamePlayTutorialStepCompleted,
          &IGamePlayTutorialHost::HandleSecondGamePlayTutorialFinished);
  secondGamePlayTutorialManager->Start();
}

void TutorialMasterManager::CreateThirdGamePlayTutorialManager() {
  if (ThirdGamePlayTutorialManager::Instance()) return;
  thirdGamePlayTutorialManager = std::make_unique<ThirdGamePlayTutorialManager>(store());
  connect(*thirdGamePlayTutorialManager, &IGamePlayTutorialHost::HandleThirdGamePLayTutorialStepChanged,
          &IGamePlayTutorialHost::HandleThirdGamePlayTutorialStepCompleted,
          &IGamePlayTutorialHost::HandleThirdGamePlayTutorialFinished);
  thirdGamePlayTutorialManager->Start();
}

engine::PreferenceStore* TutorialMasterManager::store() const {
  return preferences ? preferences : PlayerPrefsUtility::Store();
}

bool TutorialMasterManager::passed(const char* key) const {
  const engine::PreferenceStore* prefs = store();
  return prefs && prefs->getInt(key, 0) != 0;
}

bool TutorialMasterManager::IsFirstGamePlayTutorialPassed() const { return passed(FirstGamePlayTutorialKey); }
bool TutorialMasterManager::IsSecondGamePlayTutorialPassed() const { return passed(SecondGamePlayTutorialKey); }
bool TutorialMasterManager::IsThirdGamePlayTutorialPassed() const { return passed(ThirdGamePlayTutorialKey); }
bool TutorialMasterManager::IsChestsFirstTutorialPassed() const { return passed(ChestsFirstTutorialKey); }
bool TutorialMasterManager::IsChestsSecondTutorialPassed() const { return passed(ChestsSecondTutorialKey); }

bool TutorialMasterManager::ThirdTutorialPassed() {
  const TutorialMasterManager* tutorials = Instance();
  return tutorials && tutorials->IsThirdGamePlayTutorialPassed();
}
