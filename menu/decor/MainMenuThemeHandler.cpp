#include "menu/decor/MainMenuThemeHandler.h"

#include "core/managers/GameManager.h"

namespace {

std::optional<engine::ui::Sprite> spriteOf(const std::map<::GameMode, engine::ui::Sprite>& sprites, ::GameMode mode,
                                           const std::optional<engine::ui::Sprite>& fallback) {
  const auto it = sprites.find(mode);
  return it == sprites.end() ? fallback : std::optional<engine::ui::Sprite>(it->second);
}

}  // namespace

void MainMenuThemeHandler::awake() { currentGameMode_ = Managers::GameManager::ActiveGameMode; }

void MainMenuThemeHandler::ChangeTheme(::GameMode mode) {
  if (mode == currentGameMode_) return;
  currentGameMode_ = mode;
  if (auto* bg = bgImage.get()) bg->setSprite(spriteOf(gameModeBackground, mode, defaultBackground));
  const auto cloud = spriteOf(gameModeCloud, mode, defaultCloud);
  for (auto* layer : {cloudImageBackground.get(), cloudImageForeground.get()}) {
    if (layer) layer->setSprite(cloud);
  }
}
