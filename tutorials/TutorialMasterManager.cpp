#include "tutorials/TutorialMasterManager.h"

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

void TutorialMasterManager::StartTutorials() {
  started_ = true;
  engine::Log::info("Tutorials started");
}

bool TutorialMasterManager::IsSecondGamePlayTutorialPassed() const {
  return preferences && preferences->getInt(SecondGamePlayTutorialKey, 0) != 0;
}

bool TutorialMasterManager::IsThirdGamePlayTutorialPassed() const {
  return preferences && preferences->getInt(ThirdGamePlayTutorialKey, 0) != 0;
}
