#pragma once
// Knows the five tutorials as a whole: whether each has been passed (the
// stored flags), and, once StartTutorials() has run, creates each tutorial's
// manager when its screen announces itself on the event bus: once per run,
// with the handlers of the hosting screen (found in the scene) on its
// events, and starts it (a passed tutorial then destroys itself at once).
// An announcement made before StartTutorials() is lost.

#include <memory>

#include "core/MonoSingleton.h"
#include "engine/core/Routine.h"
#include "engine/events/Connection.h"
#include "tutorials/ChestsFirstTutorialManager.h"
#include "tutorials/ChestsSecondTutorialManager.h"
#include "tutorials/GamePlayTutorialManagers.h"

namespace engine {
class PreferenceStore;
}

class TutorialMasterManager : public Packages::Singleton::MonoSingleton<TutorialMasterManager> {
 public:
  static constexpr const char* FirstGamePlayTutorialKey = "FirstGamePlayTutorialUniqueKey_IsPassed";
  static constexpr const char* SecondGamePlayTutorialKey = "SecondGamePlayTutorialUniqueKey_IsPassed";
  static constexpr const char* ThirdGamePlayTutorialKey = "ThirdGamePlayTutorialUniqueKey_IsPassed";
  static constexpr const char* ChestsFirstTutorialKey = "ChestsFirstTutorialUniqueKey_IsPassed";
  static constexpr const char* ChestsSecondTutorialKey = "ChestsSecondTutorialUniqueKey_IsPassed";
  static constexpr const char* GamePanelStartEvent = "GamePanelStartEvent";
  static constexpr const char* MainMenuPanelStartEvent = "MainMenuPanelStartEvent";
  static constexpr const char* SecondGamePlayTutorialStartEvent = "GamePanelStartForSecondGamePlayTutorialEvent";
  static constexpr const char* ThirdGamePlayTutorialStartEvent = "GamePanelStartForThirdGamePlayTutorialEvent";
  static constexpr const char* ChestsSecondTutorialStartEvent = "MainMenuPanelStartForChestsSecondTutorialEvent";
  // How many times the chests-first tutorial's creation is tried before it
  // is given up for the run.
  static constexpr int ChestsFirstCreationAttempts = 3;

  // The player's preferences (set by the boot scene); none: the application's store.
  engine::PreferenceStore* preferences = nullptr;

  std::unique_ptr<FirstGamePlayTutorialManager> firstGamePlayTutorialManager;
  std::unique_ptr<TarnwickTutorialManager<ChestsFirstTutorialStep>> chestsFirstTutorialManager;
  std::unique_ptr<SecondGamePlayTutorialManager> secondGamePlayTutorialManager;
  std::unique_ptr<ThirdGamePlayTutorialManager> thirdGamePlayTutorialManager;
  std::unique_ptr<TarnwickTutorialManager<ChestsSecondTutorialStep>> chestsSecondTutorialManager;

  // Registers the five creators on the event bus; a second call changes nothing.
  void StartTutorials();
  bool started() const { return started_; }

  // A non-zero integer stored under the tutorial's key (0 when absent),
  // read on every call.
  bool IsFirstGamePlayTutorialPassed() const;
  bool IsSecondGamePlayTutorialPassed() const;
  bool IsThirdGamePlayTutorialPassed() const;
  bool IsChestsFirstTutorialPassed() const;
  bool IsChestsSecondTutorialPassed() const;
  // Whether a master exists and it says the third tutorial is passed.
  static bool ThirdTutorialPassed();

  void CreateFirstGamePlayTutorialManager();
  void CreateFirstChestsTutorialManager();
  void CreateSecondGamePlayTutorialManager();
  void CreateThirdGamePlayTutorialManager();
  void CreateSecondChestsTutorialManager();

 protected:
  void onDestroy() override;
  // Builds the chests-first tutorial (its factory over its data);
  // may fail, and is then tried again.
  virtual std::unique_ptr<TarnwickTutorialManager<ChestsFirstTutorialStep>> MakeChestsFirstTutorialManager();

 private:
  engine::Routine CreateChestsFirstTutorialManagerCo();
  void CreateChestsFirst();
  bool passed(const char* key) const;
  engine::PreferenceStore* store() const;
  bool started_ = false;
  engine::RoutineHandle CFCTMC;
  engine::Connection GamePanelStartEventHook, MainMenuPanelStartEventHook, SecondGamePlayTutorialStartEventHook,
      ThirdGamePlayTutorialStartEventHook, ChestsSecondTutorialStartEventHook;
};
