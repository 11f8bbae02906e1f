/*
 * Swaps the menu's pictures when the mode changes. The mode recorded in awake counts as already
 * shown, so a first ChangeTheme to that same mode leaves the images untouched.
 */
#include "menu/decor/MainMenuThemeHandler.h"

#include "core/managers/GameManager.h"
#include "menu/decor/ModeSprites.h"

void MainMenuThemeHandler::awake() { currentGameMode_ = Managers::GameManager::ActiveGameMode; }

void MainMenuThemeHandler::ChangeTheme(::GameMode mode) {
  if (mode == currentGameMode_) return;
  currentGameMode_ = mode;
  if (auto* bg = bgImage.get()) bg->setSprite(modeSpriteOr(gameModeBackground, mode, defaultBackground));
  const auto cloud = modeSpriteOr(gameModeCloud, mode, defaultCloud);
  for (auto* layer : {cloudImageBackground.get(), cloudImageForeground.get()}) {
    if (layer) layer->setSprite(cloud);
  }
}
