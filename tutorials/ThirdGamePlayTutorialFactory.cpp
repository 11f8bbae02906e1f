/*
 * Gives every step of the third gameplay tutorial the same kind of presentation, whatever its
 * number.
 */
#include "tutorials/GamePlayTutorialManagers.h"
#include "tutorials/TutorialStepPresentation.h"

std::unique_ptr<TarnwickTutorialStepPresentationBase> ThirdGamePlayTutorialManagerFactory::MakePresentation(
    std::size_t) const {
  return std::make_unique<ThirdGamePlayTutorialStepPresentation<ThirdGamePlayTutorialStepPrefab>>();
}
