/*
 * Creates the five tutorials when their start events come over the event bus, and answers whether
 * each has been passed. StartTutorials() subscribes and onDestroy() undoes it. A creator returns
 * early when its manager is already there; otherwise a factory builds one, the hosting screen's
 * handlers are added to its events, and only then is it started. The chests-first tutorial is made
 * inside a routine that tries again when creation throws. The passed checks read the preference
 * store, not the managers.
 */
#include "tutorials/TutorialMasterManager.h"

#include <exception>

#include "core/PlayerPrefsUtility.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/events/EventBus.h"
#include "engine/storage/PreferenceStore.h"
#include "tutorials/IChestsTutorialHosts.h"
#include "tutorials/IGamePlayTutorialHost.h"
#include "tutorials/TutorialsMasterConfigurersAddressableLoader.h"

namespace {

using Service = TutorialsMasterConfigurersAddressableLoader::Service;

// The hosting screen in the scene, shown or not, with a handle that tells
// whether it is still there when a tutorial event comes.
template <typename Host>
struct FoundHost {
  Host* host = nullptr;
  engine::Ref<engine::Component> alive;
};

template <typename Host>
FoundHost<Host> findHost(const char* what) {
  auto* host = engine::Engine::current().findObjectOfType<Host>(true);
  if (!host) engine::Log::warning("The {} starts without its screen in the scene", what);
  // With no host found the cast also gives null, and forward() then adds no handler, so the
  // tutorial still runs without its screen.
  return {host, dynamic_cast<engine::Component*>(host)};
}

// The tutorial's configurer data from the scene's loader; none: the steps' defaults.
Service configurers(const Service& (TutorialsMasterConfigurersAddressableLoader::*service)() const) {
  auto* loader = engine::Engine::current().findObjectOfType<TutorialsMasterConfigurersAddressableLoader>(true);
  return loader ? (loader->*service)() : nullptr;
}

// Adds the host's handler `slot` to a manager's event, for as long as the host lives.
template <typename Host, typename... Args>
void forward(engine::Event<Args...>& event, const FoundHost<Host>& found, void (Host::*slot)(Args...)) {
  if (!found.host) return;
  // Both found and slot are captured by value, because the event keeps this handler after the
  // caller's locals are gone.
  event.add([found, slot](Args... args) {
    // The raw host pointer dangles once the screen is destroyed, so the handle is asked on every
    // event before the pointer is used.
    if (found.alive) (found.host->*slot)(args...);
  });
}

template <typename Manager>
void connectGamePlay(Manager& manager, const char* what, void (IGamePlayTutorialHost::*changed)(int),
                     void (IGamePlayTutorialHost::*completed)(int), void (IGamePlayTutorialHost::*finished)()) {
  const auto found = findHost<IGamePlayTutorialHost>(what);
  forward(manager.OnStepChanged, found, changed);
  forward(manager.OnStepCompleted, found, completed);
  forward(manager.OnTutorialFinished, found, finished);
}

}  // namespace

void TutorialMasterManager::StartTutorials() {
  // Repeated calls stop here, so this manager subscribes once to each start event.
  if (started_) return;
  started_ = true;
  auto& bus = engine::EventBus::current();
  // The text that comes with an event is ignored; its arrival is the whole signal. The connection
  // is kept because onDestroy() needs it to end the subscription.
  GamePanelStartEventHook =
      bus.subscribe(GamePanelStartEvent, [this](std::string_view) { CreateFirstGamePlayTutorialManager(); });
  MainMenuPanelStartEventHook =
      bus.subscribe(MainMenuPanelStartEvent, [this](std::string_view) { CreateFirstChestsTutorialManager(); });
  SecondGamePlayTutorialStartEventHook =
      bus.subscribe(SecondGamePlayTutorialStartEvent, [this](std::string_view) { CreateSecondGamePlayTutorialManager(); });
  ThirdGamePlayTutorialStartEventHook =
      bus.subscribe(ThirdGamePlayTutorialStartEvent, [this](std::string_view) { CreateThirdGamePlayTutorialManager(); });
  ChestsSecondTutorialStartEventHook =
      bus.subscribe(ChestsSecondTutorialStartEvent, [this](std::string_view) { CreateSecondChestsTutorialManager(); });
  engine::Log::info("Tutorials started");
}

void TutorialMasterManager::onDestroy() {
  // The handlers hold this, so they must be off the bus before the object goes; an event raised
  // later would otherwise reach a destroyed manager.
  for (engine::Connection* hook : {&GamePanelStartEventHook, &MainMenuPanelStartEventHook,
                                   &SecondGamePlayTutorialStartEventHook, &ThirdGamePlayTutorialStartEventHook,
                                   &ChestsSecondTutorialStartEventHook}) {
    hook->disconnect();
  }
  MonoSingleton::onDestroy();
}

void TutorialMasterManager::CreateFirstGamePlayTutorialManager() {
  // This guard looks at the member itself, where the other creators ask the manager's class for
  // its Instance().
  if (firstGamePlayTutorialManager) return;
  firstGamePlayTutorialManager =
      FirstGamePlayTutorialManagerFactory(
          configurers(&TutorialsMasterConfigurersAddressableLoader::FirstGamePlayTutorialConfigurerService), store())
          .Create();
  // Handlers go on before Start(), since a step change raised while starting would otherwise pass
  // before the host listens.
  connectGamePlay(*firstGamePlayTutorialManager, "first gameplay tutorial",
                  &IGamePlayTutorialHost::HandleFirstGamePlayTutorialStepChanged,
                  &IGamePlayTutorialHost::HandleFirstGamePlayTutorialStepCompleted,
                  &IGamePlayTutorialHost::HandleFirstGamePlayTutorialFinished);
  firstGamePlayTutorialManager->Start();
}

void TutorialMasterManager::CreateSecondGamePlayTutorialManager() {
  if (SecondGamePlayTutorialManager::Instance()) return;
  secondGamePlayTutorialManager =
      SecondGamePlayTutorialManagerFactory(
          configurers(&TutorialsMasterConfigurersAddressableLoader::SecondGamePlayTutorialConfigurerService), store())
          .Create();
  // Instance() was null on entry, so it now names the manager just built, which registered itself
  // when it was constructed.
  connectGamePlay(*SecondGamePlayTutorialManager::Instance(), "second gameplay tutorial",
                  &IGamePlayTutorialHost::HandleSecondGamePLayTutorialStepChanged,
                  &IGamePlayTutorialHost::HandleSecondGamePlayTutorialStepCompleted,
                  &IGamePlayTutorialHost::HandleSecondGamePlayTutorialFinished);
  secondGamePlayTutorialManager->Start();
}

void TutorialMasterManager::CreateThirdGamePlayTutorialManager() {
  if (ThirdGamePlayTutorialManager::Instance()) return;
  thirdGamePlayTutorialManager =
      ThirdGamePlayTutorialManagerFactory(
          configurers(&TutorialsMasterConfigurersAddressableLoader::ThirdGamePlayTutorialConfigurerService), store())
          .Create();
  connectGamePlay(*ThirdGamePlayTutorialManager::Instance(), "third gameplay tutorial",
                  &IGamePlayTutorialHost::HandleThirdGamePLayTutorialStepChanged,
                  &IGamePlayTutorialHost::HandleThirdGamePlayTutorialStepCompleted,
                  &IGamePlayTutorialHost::HandleThirdGamePlayTutorialFinished);
  thirdGamePlayTutorialManager->Start();
}

void TutorialMasterManager::CreateSecondChestsTutorialManager() {
  if (ChestsSecondTutorialManager::Instance()) return;
  chestsSecondTutorialManager =
      ChestsSecondTutorialManagerFactory(ChestsSecondTutorialConfigurerService::Default(), store()).CreateManager();
  forward(ChestsSecondTutorialManager::Instance()->OnStepChanged,
          findHost<IChestsSecondTutorialHost>("chests-second tutorial"),
          &IChestsSecondTutorialHost::HandleChestsSecondTutorialStepChanged);
  chestsSecondTutorialManager->Start();
}

void TutorialMasterManager::CreateFirstChestsTutorialManager() {
  // The earlier routine is stopped before its handle is overwritten, since afterwards nothing here
  // could reach it.
  if (CFCTMC) stopRoutine(CFCTMC);
  CFCTMC = startRoutine(CreateChestsFirstTutorialManagerCo());
}

// Creates the chests-first tutorial at once, trying a failed creation again
// a bounded number of times, then waits a frame and ends.
engine::Routine TutorialMasterManager::CreateChestsFirstTutorialManagerCo() {
  // Attempts follow one another with no wait between them. If the first throws and the second
  // returns, one error is logged and the break leaves the loop with attempt at 2.
  for (int attempt = 1; attempt <= ChestsFirstCreationAttempts; ++attempt) {
    try {
      CreateChestsFirst();
      break;
    } catch (const std::exception& error) {
      engine::Log::error("The chests-first tutorial could not be created: {}", error.what());
      if (attempt == ChestsFirstCreationAttempts) {
        engine::Log::error("The chests-first tutorial is given up for this run after {} attempts", attempt);
      }
    }
  }
  // This co_await is what makes the function a coroutine; without it there would be no Routine to
  // return.
  co_await engine::nextFrame();
}

void TutorialMasterManager::CreateChestsFirst() {
  if (ChestsFirstTutorialManager::Instance()) return;
  auto made = MakeChestsFirstTutorialManager();
  // Throwing turns a null manager into a failure that the retry loop can catch and count.
  if (!made) throw std::runtime_error("its factory made no manager");
  chestsFirstTutorialManager = std::move(made);
  forward(ChestsFirstTutorialManager::Instance()->OnStepChanged,
          findHost<IChestsFirstTutorialHost>("chests-first tutorial"),
          &IChestsFirstTutorialHost::HandleChestsFirstTutorialStepChanged);
  chestsFirstTutorialManager->Start();
}

std::unique_ptr<TarnwickTutorialManager<ChestsFirstTutorialStep>> TutorialMasterManager::MakeChestsFirstTutorialManager() {
  return ChestsFirstTutorialManagerFactory(ChestsFirstTutorialConfigurerService::Default(), store()).CreateManager();
}

// A store set in preferences takes precedence over the one from PlayerPrefsUtility.
engine::PreferenceStore* TutorialMasterManager::store() const {
  return preferences ? preferences : PlayerPrefsUtility::Store();
}

// A tutorial counts as passed when its stored value is non-zero: 1 gives true, while 0, a key
// never written or no store at all gives false. This works whether or not the tutorial's manager
// has been created in this run.
bool TutorialMasterManager::passed(const char* key) const {
  const engine::PreferenceStore* prefs = store();
  return prefs && prefs->getInt(key, 0) != 0;
}

bool TutorialMasterManager::IsFirstGamePlayTutorialPassed() const { return passed(FirstGamePlayTutorialKey); }
bool TutorialMasterManager::IsSecondGamePlayTutorialPassed() const { return passed(SecondGamePlayTutorialKey); }
bool TutorialMasterManager::IsThirdGamePlayTutorialPassed() const { return passed(ThirdGamePlayTutorialKey); }
bool TutorialMasterManager::IsChestsFirstTutorialPassed() const { return passed(ChestsFirstTutorialKey); }
bool TutorialMasterManager::IsChestsSecondTutorialPassed() const { return passed(ChestsSecondTutorialKey); }

// The caller needs no manager in hand: the question goes through Instance(), and a null instance
// reads as not passed.
bool TutorialMasterManager::ThirdTutorialPassed() {
  const TutorialMasterManager* tutorials = Instance();
  return tutorials && tutorials->IsThirdGamePlayTutorialPassed();
}
