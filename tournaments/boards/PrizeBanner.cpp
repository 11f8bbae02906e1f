/*
 * Fills the prize banner for a league and a mode. SetData first hides the prize, then lets
 * showPrize look it up among LeaderBoardsPanel::activeTournaments and switch on the parts it can
 * fill, and last picks the banner pictures. The result of showPrize decides whether that last step
 * runs.
 */
#include "tournaments/boards/PrizeBanner.h"

#include <cstdint>
#include <variant>

#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "items/AtlasManager.h"
#include "network/content/Rewards.h"
#include "tournaments/boards/LeaderBoardsPanel.h"

namespace {

void setSprite(const engine::Ref<engine::ui::Image>& image, const engine::ui::Sprite* sprite) {
  // A null sprite clears the image instead of keeping the previous picture.
  if (auto* i = image.get()) i->setSprite(sprite ? std::optional<engine::ui::Sprite>(*sprite) : std::nullopt);
}

// The prize's picture, shown only when there is one.
void showRewardImage(const engine::Ref<engine::ui::Image>& image, const engine::ui::Sprite* sprite) {
  setSprite(image, sprite);
  if (auto* i = image.get()) i->gameObject().setActive(sprite != nullptr);
}

// League values count from 1, so WOOD (1) gives index 0, while with five sprites a value of 0 or 6
// is out of range. The null returned then makes setSprite clear the image.
const engine::ui::Sprite* at(const std::vector<engine::ui::Sprite>& sprites, League league) {
  const int index = static_cast<int>(league) - 1;
  if (index < 0 || index >= static_cast<int>(sprites.size())) {
    engine::Log::error("The prize banner has no picture for league {}", static_cast<int>(league));
    return nullptr;
  }
  return &sprites[static_cast<std::size_t>(index)];
}

}  // namespace

// True means that the banner pictures may be updated, not that a prize was shown: a missing
// tournament or an empty prize list also returns true and leaves the prize hidden. Only a reward
// type without a case returns false.
bool PrizeBanner::showPrize(League league, ::GameMode gameMode) {
  const auto live = LeaderBoardsPanel::activeTournaments.find(gameMode);
  if (live == LeaderBoardsPanel::activeTournaments.end()) {
    engine::Log::warning("The prize banner has no live tournament of mode {}", static_cast<int>(gameMode));
    return true;
  }
  // The table is kept in a local because the reward reference below points into it.
  const auto table = live->second.GetRewards();
  const auto rewards = table.find(league);
  if (rewards == table.end() || rewards->second.empty() || !rewards->second.front()) {
    engine::Log::warning("The live tournament has no prize for league {}", static_cast<int>(league));
    return true;
  }
  const IReward& reward = *rewards->second.front();
  // Null when the reward's value is not a whole number; coins and keys then show 0 and look up the
  // pack for 0.
  const auto* amount = std::get_if<std::int64_t>(&reward.Value());
  RewardItemValue* value = rewardItemValue.get();
  const auto showValue = [&](int shown, bool withXMark) {
    if (!value) return;
    value->gameObject().setActive(true);
    value->SetValue(shown, withXMark);
  };
  switch (reward.RewardType()) {
    case RewardType::COIN: {
      showValue(amount ? static_cast<int>(*amount) : 0, false);
      const CoinPackCard* pack = AtlasManager::GetCoinPackCardOrDefault(amount ? *amount : 0);
      showRewardImage(rewardImg, pack ? &pack->Sprite : nullptr);
      return true;
    }
    case RewardType::KEY: {
      showValue(amount ? static_cast<int>(*amount) : 0, false);
      const KeyPackCard* pack = AtlasManager::GetKeyPackCardOrDefault(amount ? *amount : 0);
      showRewardImage(rewardImg, pack ? &pack->Sprite : nullptr);
      return true;
    }
    case RewardType::CHEST: {
      // Chests are counted by the length of the league's reward list, and the first one's rarity
      // picks the picture. A list of three rewards starting with a chest shows 3 with the X mark.
      showValue(static_cast<int>(rewards->second.size()), true);
      const auto* rarity = std::get_if<ChestRarity>(&reward.Value());
      const ChestRarityCard* card = rarity ? AtlasManager::GetChestRewardCardOrDefault(*rarity) : nullptr;
      showRewardImage(rewardImg, card ? &card->Sprite : nullptr);
      return true;
    }
    // No amount is shown for a power-up, so the value stays hidden as SetData left it.
    case RewardType::POWERUP: {
      const auto* powerUp = dynamic_cast<const PowerUpReward*>(&reward);
      const PowerCard* card = powerUp ? AtlasManager::GetPowerUpCardOrDefault(*powerUp) : nullptr;
      showRewardImage(rewardImg, card ? &card->VisualSprite : nullptr);
      return true;
    }
    default:
      engine::Log::error("The prize banner cannot show a reward of type {}", static_cast<int>(reward.RewardType()));
      return false;
  }
}

void PrizeBanner::SetData(std::optional<League> league, ::GameMode gameMode) {
  // Hiding comes first because showPrize only ever switches parts on; otherwise the last league's
  // prize would remain when the new one has none.
  if (auto* value = rewardItemValue.get()) value->gameObject().setActive(false);
  if (auto* image = rewardImg.get()) image->gameObject().setActive(false);
  // Without a league there is no prize lookup, and the code goes straight on to the banner
  // pictures.
  if (league && !showPrize(*league, gameMode)) return;
  // These modes replace the banner only: leagueTitleImage keeps its current picture, and a mode
  // missing from the map clears the banner.
  if (gameMode == ::GameMode::PVP_TURN_BASE_REAL_REWARD || gameMode == ::GameMode::PVP_TURN_BASE_KNOCKOUT_CUP) {
    const auto it = gameModeSprites.find(gameMode);
    setSprite(bannerImage, it != gameModeSprites.end() ? &it->second : nullptr);
    return;
  }
  const League shown = league.value_or(League::WOOD);
  setSprite(bannerImage, at(bannerSprites, shown));
  setSprite(leagueTitleImage, at(leagueTitlesSprites, shown));
}

void PrizeBanner::onCloned(const engine::CloneMap& map) {
  bannerImage = map.resolve(bannerImage);
  leagueTitleImage = map.resolve(leagueTitleImage);
  rewardItemValue = map.resolve(rewardItemValue);
  rewardImg = map.resolve(rewardImg);
}
