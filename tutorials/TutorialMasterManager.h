#pragma once
// Starts the tutorials from the panel hooks. For now it keeps the stored
// tutorial flags that the start-up reads; the tutorials themselves come later.

#include "core/MonoSingleton.h"

namespace engine {
class PreferenceStore;
}

class TutorialMasterManager : public Packages::Singleton::MonoSingleton<TutorialMasterManager> {
 public:
  static constexpr const char* FirstGamePlayTutorialKey = "FirstGamePlayTutorialUniqueKey_IsPassed";
  static constexpr const char* SecondGamePlayTutorialKey = "SecondGamePlayTutorialUniqueKey_IsPassed";
  static constexpr const char* ThirdGamePlayTutorialKey = "ThirdGamePlayTutorialUniqueKey_IsPassed";

  // The player's preferences (set by the boot scene); none: the application's store.
  engine::PreferenceStore* preferences = nullptr;

  // Registers the tutorials' panel hooks and starts the tutorial flow.
  void StartTutorials();
  bool started() const { return started_; }

  // A non-zero integer stored under the tutorial's key (0 when absent).
  bool IsFirstGamePlayTutorialPassed() const;
  bool IsSecondGamePlayTutorialPassed() const;
  bool IsThirdGamePlayTutorialPassed() const;

 private:
  bool passed(const char* key) const;
  bool started_ = false;
};
