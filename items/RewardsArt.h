#pragma once
// The pictures of the reward screens (the rewards bar, the daily rewards):
// one sprite per artwork file, named after it, and the icon of a reward.

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "core/widgets/ButtonLook.h"
#include "network/content/IReward.h"

namespace Modules::GameProgress::Rewards {

inline engine::ui::Sprite RewardArt(std::string name) {
  engine::ui::Sprite sprite;
  sprite.textureName = name;
  sprite.name = std::move(name);
  return sprite;
}

// A centred label of the reward screens, Persian digits, in `color`.
engine::ui::Text& RewardLabel(engine::GameObject& parent, const char* name, std::string_view text, engine::Vec2 position,
                              engine::Vec2 size, float fontSize, engine::Color color = widgets::kInk);
// A picture of the reward screens, named after its artwork.
engine::ui::Image& RewardPicture(engine::GameObject& parent, const char* name, const std::string& art,
                                 engine::Vec2 position, engine::Vec2 size);

// The icon of a reward kind: coins, keys, chests and power-ups; none for
// another kind.
std::string RewardIconName(const IReward& reward);
// The count a reward of coins or keys holds; 0 for other kinds.
long long RewardAmount(const IReward& reward);
// A chest reward's rarity as its number; none for another kind.
std::optional<int> ChestRarityNumber(const IReward& reward);
// The catalogue's card picture of a reward (the coin or key pack for its
// amount, the chest of its rarity, the power-up's picture), or its icon
// when the catalogue has none; none for another kind.
std::optional<engine::ui::Sprite> RewardCardSprite(const IReward& reward);

}  // namespace Modules::GameProgress::Rewards
