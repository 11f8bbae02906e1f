/*
 * Looks up the active mode's board and background whenever the component is enabled, so a mode
 * changed while it was disabled is picked up then.
 */
#include "menu/decor/GameplayThemeHandler.h"

#include "core/managers/GameManager.h"
#include "menu/decor/ModeSprites.h"

void GameplayThemeHandler::onEnable() { SetupVisuals(Managers::GameManager::ActiveGameMode); }

void GameplayThemeHandler::SetupVisuals(::GameMode gameMode) {
  if (auto* board = boardImage.get()) board->setSprite(modeSpriteOr(boardSprites, gameMode, defaultBoard));
  if (auto* background = backgroundImage.get()) {
    background->setSprite(modeSpriteOr(backgroundSprites, gameMode, defaultBackground));
  }
}
