#pragma once
// The main menu's background and clouds for the selected game mode.

#include <map>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "network/dto/GameMode.h"

class MainMenuThemeHandler : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Image> bgImage;
  engine::Ref<engine::ui::Image> cloudImageBackground, cloudImageForeground;
  // For modes without an entry of their own.
  std::optional<engine::ui::Sprite> defaultBackground, defaultCloud;
  std::map<::GameMode, engine::ui::Sprite> gameModeBackground, gameModeCloud;

  // Nothing when `mode` is the one shown; otherwise the mode's background
  // and clouds, or the defaults.
  void ChangeTheme(::GameMode mode);
  ::GameMode currentGameMode() const { return currentGameMode_; }

 protected:
  // The images are left as the layout has them.
  void awake() override;

 private:
  ::GameMode currentGameMode_ = ::GameMode::PVP_TURN_BASE;
};
