#pragma once
// The chests-second tutorial: one step on the inventory's chest view, shown
// to a player past the second gameplay tutorial once a chest can be opened.
// The overlay rings the selected chest's unlock button and the mascot says
// how to open it; the tap completes the tutorial, which stores its passed
// flag and announces "ChestsSecondTutorialFinishEvent" on the event bus.

#include <memory>
#include <string>
#include <vector>

#include "tutorials/ChestsFirstTutorialManager.h"

// The step: the same as the chests-first tutorial's (its task always done,
// nothing to skip).
class ChestsSecondTutorialStep : public ChestsFirstTutorialStep {
 public:
  using ChestsFirstTutorialStep::ChestsFirstTutorialStep;
};

class ChestsSecondTutorialManager
    : public ChestsTutorialManager<ChestsSecondTutorialManager, ChestsSecondTutorialStep> {
 public:
  enum class ChestsSecondTutorialState { IntroduceChests = 0 };
  static constexpr const char* SaveKey = "ChestsSecondTutorialUniqueKey";
  static constexpr const char* ChestsSecondTutorialFinishEvent = "ChestsSecondTutorialFinishEvent";

  ChestsSecondTutorialManager(std::vector<std::unique_ptr<ChestsSecondTutorialStep>> steps, std::string saveKey,
                              engine::PreferenceStore* preferences = nullptr)
      : ChestsTutorialManager(std::move(steps), std::move(saveKey), preferences, ChestsSecondTutorialFinishEvent) {}

  ChestsSecondTutorialState CurrentTutorialState() const {
    return static_cast<ChestsSecondTutorialState>(currentStepIndex);
  }
};
using ChestsSecondTutorialState = ChestsSecondTutorialManager::ChestsSecondTutorialState;

using ChestsSecondTutorialStepConfigurer = TarnwickTutorialStepConfigurer<>;
using ChestsSecondTutorialStepPresentationConfigurer = TarnwickTutorialStepPresentationConfigurer<>;
class ChestsSecondTutorialConfigurerService : public TarnwickTutorialConfigurerService {
 public:
  // The game's own configuration of the tutorial.
  static ChestsSecondTutorialConfigurerService Default();
};

class ChestsSecondTutorialManagerFactory : public TarnwickTutorialManagerFactory<ChestsSecondTutorialStep> {
 public:
  explicit ChestsSecondTutorialManagerFactory(ChestsSecondTutorialConfigurerService configurerService,
                                              engine::PreferenceStore* preferences = nullptr)
      : configurerService_(std::move(configurerService)), preferences_(preferences) {}
  // The one step over the chests-first presentation with this tutorial's
  // controller, the manager over it with its save key, set up.
  std::unique_ptr<TarnwickTutorialManager<ChestsSecondTutorialStep>> CreateManager() override;

 private:
  ChestsSecondTutorialConfigurerService configurerService_;
  engine::PreferenceStore* preferences_;
};
