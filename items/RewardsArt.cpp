/*
 * Turns a reward into what the screens draw: an icon name, an amount, a chest rarity number or a
 * card sprite. RewardCardSprite ties these together, asking the atlas for a card first and falling
 * back to the icon. The lookups check the reward type and the kind of value held, so a mismatch
 * ends in 0, none or a default and not in an exception.
 */
#include "items/RewardsArt.h"

#include <variant>

#include "engine/ui/Widgets.h"
#include "items/AtlasManager.h"
#include "items/ItemAppearance.h"

namespace Modules::GameProgress::Rewards {

namespace {

const char* powerUpIcon(const IReward& reward) {
  const auto* value = std::get_if<PowerUpValue>(&reward.Value());
  // A value of another kind is treated as HEAL, and an ability outside these cases also reaches
  // the last return, so the result is never empty.
  switch (value ? value->Ability : PowerUpAbility::HEAL) {
    case PowerUpAbility::KEY_LIMITER: return "Icon-KeyLimiter";
    case PowerUpAbility::SUBMIT_TIME_INCREASE: return "Icon-SubmitTime";
    case PowerUpAbility::HIDE_WORD: return "Icon-HideWord";
    case PowerUpAbility::HEAL: break;
  }
  return "Icon-Heal";
}

}  // namespace

engine::ui::Text& RewardLabel(engine::GameObject& parent, const char* name, std::string_view text, engine::Vec2 position,
                              engine::Vec2 size, float fontSize, engine::Color color) {
  engine::ui::Text& label = engine::ui::createText(parent, name, text);
  label.transform().setAnchoredPosition(position);
  label.transform().setSize(size);
  label.setFontSize(fontSize);
  label.setAlignment(engine::ui::TextAlignment::Center);
  label.setPersianDigits(true);
  label.setColor(color);
  return label;
}

engine::ui::Image& RewardPicture(engine::GameObject& parent, const char* name, const std::string& art,
                                 engine::Vec2 position, engine::Vec2 size) {
  engine::ui::Image& image = engine::ui::createImage(parent, name);
  image.setSprite(RewardArt(art));
  image.transform().setAnchoredPosition(position);
  image.transform().setSize(size);
  return image;
}

std::string RewardIconName(const IReward& reward) {
  switch (reward.RewardType()) {
    case ::RewardType::COIN: return "CoinIcon";
    case ::RewardType::KEY: return "Key";
    case ::RewardType::CHEST: return "ChestIcon";
    case ::RewardType::POWERUP: return powerUpIcon(reward);
    default: return "";
  }
}

long long RewardAmount(const IReward& reward) {
  // The type is tested before the value because a chest can hold a number too, and its rarity must
  // not be read as a count.
  if (reward.RewardType() != ::RewardType::COIN && reward.RewardType() != ::RewardType::KEY) return 0;
  if (const auto* count = std::get_if<std::int64_t>(&reward.Value())) return *count;
  return 0;
}

std::optional<int> ChestRarityNumber(const IReward& reward) {
  if (reward.RewardType() != ::RewardType::CHEST) return std::nullopt;
  const std::optional<ChestRarity> rarity = ItemAppearance::ChestRarityOf(reward.Value());
  if (!rarity) return std::nullopt;
  return static_cast<int>(*rarity);
}

std::optional<engine::ui::Sprite> RewardCardSprite(const IReward& reward) {
  // Points at the sprite inside the atlas's card; it is copied only on return.
  const engine::ui::Sprite* card = nullptr;
  switch (reward.RewardType()) {
    case ::RewardType::COIN:
      // A coin reward whose value is not a count asks for the pack of amount 0.
      if (const auto* pack = AtlasManager::GetCoinPackCardOrDefault(RewardAmount(reward))) card = &pack->Sprite;
      break;
    case ::RewardType::KEY:
      if (const auto* pack = AtlasManager::GetKeyPackCardOrDefault(RewardAmount(reward))) card = &pack->Sprite;
      break;
    case ::RewardType::CHEST:
      if (const auto rarity = ItemAppearance::ChestRarityOf(reward.Value())) {
        if (const auto* chest = AtlasManager::GetChestRewardCardOrDefault(*rarity)) card = &chest->Sprite;
      }
      break;
    case ::RewardType::POWERUP:
      if (const auto* value = std::get_if<PowerUpValue>(&reward.Value())) {
        if (const auto* power = AtlasManager::GetPowerUpCardOrDefault(*value)) card = &power->VisualSprite;
      }
      break;
    default:
      return std::nullopt;
  }
  // A card whose sprite has no name counts as no card. A chest without a usable card, for example,
  // ends as RewardArt("ChestIcon").
  if (card && !card->name.empty()) return *card;
  const std::string icon = RewardIconName(reward);
  if (icon.empty()) return std::nullopt;
  return RewardArt(icon);
}

}  // namespace Modules::GameProgress::Rewards
