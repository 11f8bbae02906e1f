#pragma once
// Knows the tutorials as a whole: whether each has been passed (the stored
// flags), and, once StartTutorials() has run, creates each gameplay
// tutorial's manager when the match screen announces it on the event bus
// ("GamePanelStartEvent", "GamePanelStartForSecondGamePlayTutorialEvent",
// "GamePanelStartForThirdGamePlayTutorialEvent"): once per run, with the
// handlers of the hosting screen (found in the scene) on its three events,
// and starts it. The chest tutorials are created the same way when the main
// menu ("MainMenuPanelStartEvent") or the inventory's chest view
// ("MainMenuPanelStartForChestsSecondTutorialEvent") announces itself.

#include <memory>

#include "core/MonoSingleton.h"
#include "engine/events/Connection.h"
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
  static constexpr const char* GamePanelStartEvent = "GamePanelStartEvent";
  static constexpr const char* SecondGamePlayTutorialStartEvent = "GamePanelStartForSecondGamePlayTutorialEvent";
  static constexpr const char* ThirdGamePlayTutorialStartEvent = "GamePanelStartForThirdGamePlayTutorialEvent";
  static constexpr const char* ChestsFirstTutorialKey = "ChestsFirstTutorialUniqueKey_IsPassed";
  static constexpr const char* ChestsSecondTutorialKey = "ChestsSecondTutorialUniqueKey_IsPassed";
  static constexpr const char* MainMenuPanelStartEvent = "MainMenuPanelStartEvent";
  static constexpr const char* ChestsSecondTutorialStartEvent = "MainMenuPanelStartForChestsSecondTutorialEvent";
  // Attempts at creating the chests-first tutorial before giving up.
  static constexpr int ChestsFirstCreationAttempts = 3;

  // The player's preferences (set by the boot scene); none: the application's store.
  engine::PreferenceStore* preferences = nullptr;

  std::unique_ptr<FirstGamePlayTutorialManager> firstGamePlayTutorialManager;
  std::unique_ptr<SecondGamePlayTutorialManager> secondGamePlayTutorialManager;
  std::unique_ptr<ThirdGamePlayTutorialManager> thirdGamePlayTutorialManager;
  std::unique_ptr<TarnwickTutorialManager<ChestsFirstTutorialStep>> chestsFirstTutorialManager;
  std::unique_ptr<TarnwickTutorialManager<ChestsSecondTutorialStep>> chestsSecondTutorialManager;

  // Registers the tutorials' panel hooks and starts the tutorial flow; a
  // second call changes nothing.
  void StartTutorials();
  bool started() const { return started_; }

  // A non-zero integer stored under the tutorial's key (0 when absent).
  bool IsFirstGamePlayTutorialPassed() const;
  bool IsSecondGamePlayTutorialPassed() const;
  // Whether a manager exists and it says the third tutorial is passed.
  static bool ThirdTutorialPassed();
  bool IsThirdGamePlayTutorialPassed() const;
  bool IsChestsFirstTutorialPassed() const;
  bool IsChestsSecondTutorialPassed() const;

  void CreateFirstGamePlayTutorialManager();
  void CreateSecondGamePlayTutorialManager();
  void CreateThirdGamePlayTutorialManager();
  // Once per run each: the manager made by the tutorial's factory, its host
  // screen's step handler added, started. A failed creation of the
  // chests-first tutorial is tried again, ChestsFirstCreationAttempts times
  // in all.
  void CreateFirstChestsTutorialManager();
  void CreateSecondChestsTutorialManager();

 protected:
  void onDestroy() override;

 private:
  bool passed(const char* key) const;
  engine::PreferenceStore* store() const;
  bool started_ = false;
  engine::Connection GamePanelStartEventHook, SecondGamePlayTutorialStartEventHook, ThirdGamePlayTutorialStartEventHook;
  engine::Connection MainMenuPanelStartEventHook, ChestsSecondTutorialStartEventHook;
};
