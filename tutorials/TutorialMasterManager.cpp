#include "tutorials/TutorialMasterManager.h"

#include "core/PlayerPrefsUtility.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

void TutorialMasterManager::StartTutorials() {
  started_ = true;
  engine::Log::info("Tutorials started");
}

bool TutorialMasterManager::passed(const char* key) const {
  const engine::PreferenceStore* store = preferences ? preferences : PlayerPrefsUtility::Store();
  return store && store->getInt(key, 0) != 0;
}

bool TutorialMasterManager::IsFirstGamePlayTutorialPassed() const { return passed(FirstGamePlayTutorialKey); }
bool TutorialMasterManager::IsSecondGamePlayTutorialPassed() const { return passed(SecondGamePlayTutorialKey); }
bool TutorialMasterManager::IsThirdGamePlayTutorialPassed() const { return passed(ThirdGamePlayTutorialKey); }
