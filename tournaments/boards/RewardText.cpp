/*
 * Maps a reward to a short Persian text by its type, reading the amount, rarity or text from the
 * reward's value and falling back to a generic word when the value or catalogue card is missing.
 */
#include "tournaments/boards/RewardText.h"

#include <variant>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "items/AtlasManager.h"
#include "network/content/Rewards.h"

std::optional<std::string> LeaderboardRewardText(const IReward& reward) {
  const RewardValue& value = reward.Value();
  // Null when the value holds something other than a whole number; coins and keys are then written
  // with 0.
  const auto* count = std::get_if<std::int64_t>(&value);
  switch (reward.RewardType()) {
    case RewardType::COIN:
      return fmt::format("{} سکه", count ? *count : 0);
    case RewardType::KEY:
      return fmt::format("{} کلید", count ? *count : 0);
    case RewardType::CHEST: {
      const auto* rarity = std::get_if<ChestRarity>(&value);
      const ChestRarityCard* card = rarity ? AtlasManager::GetChestRewardCardOrDefault(*rarity) : nullptr;
      return card ? card->Name() : std::string("صندوقچه");
    }
    case RewardType::POWERUP: {
      // The catalogue lookup takes the PowerUpReward itself rather than its value, hence the cast;
      // a failed cast gives the generic name.
      const auto* power = dynamic_cast<const PowerUpReward*>(&reward);
      const PowerCard* card = power ? AtlasManager::GetPowerUpCardOrDefault(*power) : nullptr;
      return card ? card->Name : std::string("قدرت ویژه");
    }
    case RewardType::COSMETIC:
      return std::string("لباس تازه");
    case RewardType::PHYSICAL:
      // The text is passed on as it is, even when empty; the generic wording covers only a value
      // that is not text.
      if (const auto* text = std::get_if<std::string>(&value)) return *text;
      return std::string("جایزهٔ واقعی");
    default:
      engine::Log::warning("No text for a reward of kind {}", static_cast<int>(reward.RewardType()));
      return std::nullopt;
  }
}
