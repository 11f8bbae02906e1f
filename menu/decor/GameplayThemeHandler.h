#pragma once
// The match board and background for the game mode being played, set each
// time the match screen that holds it is shown.

#include <map>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "network/dto/GameMode.h"

class GameplayThemeHandler : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Image> boardImage, backgroundImage;
  // For modes without an entry of their own.
  std::optional<engine::ui::Sprite> defaultBackground, defaultBoard;
  std::map<::GameMode, engine::ui::Sprite> backgroundSprites, boardSprites;

  void SetupVisuals(::GameMode gameMode);

 protected:
  void onEnable() override;
};
