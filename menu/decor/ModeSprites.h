#pragma once
// A picture chosen per game mode, with a default for the modes the layout
// gives none.

#include <map>
#include <optional>

#include "engine/ui/Sprite.h"
#include "network/dto/GameMode.h"

inline std::optional<engine::ui::Sprite> modeSpriteOr(const std::map<::GameMode, engine::ui::Sprite>& sprites,
                                                      ::GameMode mode,
                                                      const std::optional<engine::ui::Sprite>& fallback) {
  const auto it = sprites.find(mode);
  return it == sprites.end() ? fallback : std::optional<engine::ui::Sprite>(it->second);
}
