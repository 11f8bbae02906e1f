/*
 * Copies the tutorial check onto the assigned buttons at each enable; a tutorial passed while this
 * stays enabled shows at the next enable or on a direct call to EnableSelectorButtons.
 */
#include "menu/modes/GameModeAccessController.h"

#include "tutorials/TutorialMasterManager.h"

void GameModeAccessController::onEnable() {
  if (TutorialMasterManager::ThirdTutorialPassed()) {
    EnableSelectorButtons();
  } else {
    DisableSelectorButtons();
  }
}

void GameModeAccessController::EnableSelectorButtons() { setInteractable(true); }
void GameModeAccessController::DisableSelectorButtons() { setInteractable(false); }

void GameModeAccessController::setInteractable(bool value) {
  for (const auto& button : buttons) {
    if (button) button->setInteractable(value);
  }
}
