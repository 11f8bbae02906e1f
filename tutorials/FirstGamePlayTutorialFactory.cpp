/*
 * Builds each step's presentation through the shared step table, which gives null outside steps 0
 * to 17.
 */
#include "tutorials/FirstGamePlayTutorialStepPrefabs.h"
#include "tutorials/GamePlayTutorialManagers.h"
#include "tutorials/TarnwickTutorialStepPresentationBase.h"

std::unique_ptr<TarnwickTutorialStepPresentationBase> FirstGamePlayTutorialManagerFactory::MakePresentation(
    std::size_t step) const {
  return MakeFirstGamePlayTutorialPresentation(static_cast<int>(step));
}
