/*
 * Binds a league, top-user or difficulty-free row to its widgets. SetData draws in layers: plain
 * background, prize, place, then the own-row look, each allowed to cover the one before. FindPrize
 * walks from the place to a reward, through the running tournament of the view's mode in
 * LeaderBoardsPanel, and from the reward to a picture. The difficulty-free subclass runs the base
 * binding in the middle of its own, because its score backgrounds depend on the own-row result.
 */
#include "tournaments/boards/LeaderBoardDetailCardPooledView.h"

#include <algorithm>
#include <variant>

#include "core/managers/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "items/AtlasManager.h"
#include "network/ServerAndData/UserData.h"
#include "network/content/IReward.h"
#include "network/content/Rewards.h"
#include "tournaments/boards/LeaderBoardsPanel.h"

namespace {

// Gives nothing when the reward's value holds another type than a whole number, such as a chest
// rarity.
std::optional<long long> amountOf(const IReward& reward) {
  if (const auto* n = std::get_if<std::int64_t>(&reward.Value())) return *n;
  return std::nullopt;
}

}  // namespace

void LeaderBoardDetailCardPooledView::SetData(const LeaderBoardDetailPooledData& row) {
  data_ = row;
  // A reused row must lose the look of the row it showed before.
  if (!specialBoolean) SetBackground(defaultCardBG);
  if (RankHandler) RankHandler->UpdateScore(row.Cup);
  if (UserNameText) UserNameText->setText(row.UserName);
  if (cosmetic && row.userCosmetic) cosmetic->Build(*row.userCosmetic, false);
  ShowPrize(row.Rank);

  static const LeaderboardPageStyle kNoStyle;
  const PlaceLook look =
      LeaderboardPlace::Show(row.Rank, style ? *style : kNoStyle, personImg, RankText.get(), ImageOfRank.get());
  // The league board gives ranked backgrounds to places 1 to 3 only in its platinum view; the
  // prize step above may already have set one on the prize board.
  if (look == PlaceLook::Medal && gameMode == ::GameMode::PVP_TURN_BASE && style && style->platinumView) {
    SetRankedBackground(row.Rank);
  }

  // The own row is marked only where a place is counted (below 1000).
  ownRow_ = !specialBoolean && look != PlaceLook::Person && !row.UserID.empty() &&
            row.UserID == ServerAndData::UserData::LoadUserId();
  if (ownRowMarker) ownRowMarker->setActive(ownRow_);
  if (!ownRow_) return;
  if (UserNameText) UserNameText->setText(ServerAndData::UserData::LoadUserName());
  // Drawn after the ranked backgrounds, so the player's own look wins at places 1 to 3 as well.
  SetBackground(userCardBG);
  if (onOwnRowBound) onOwnRowBound();
}

void LeaderBoardDetailCardPooledView::SetBackground(const engine::ui::Sprite& sprite) {
  if (BackgroundImage) BackgroundImage->setSprite(sprite);
}

void LeaderBoardDetailCardPooledView::SetRankedBackground(int place) {
  if (auto it = rankedBackGroundSprites.find(place); it != rankedBackGroundSprites.end()) SetBackground(it->second);
}

// The mode test comes first, so boards of other modes never search for a prize. FindPrize draws
// the icon and amount itself when it succeeds, and uses rewardImg unchecked, hence the early
// return.
void LeaderBoardDetailCardPooledView::ShowPrize(int place) {
  if (!rewardImg) return;
  const bool shown = gameMode == PrizeMode() && FindPrize(place);
  rewardImg->gameObject().setActive(shown);
  if (!shown) ShowAmount(std::nullopt);
}

bool LeaderBoardDetailCardPooledView::FindPrize(int place) {
  if (place < 1) return false;
  const auto live = LeaderBoardsPanel::activeTournaments.find(gameMode);
  if (live == LeaderBoardsPanel::activeTournaments.end()) return false;
  const RewardList& top = live->second.TopUsersRewards;
  // std::all_of is true for an empty list, so emptiness is tested apart; without that, a
  // tournament with no listed prizes would show the physical pictures.
  const bool allPhysical = !top.empty() && std::all_of(top.begin(), top.end(), [](const auto& reward) {
    return reward && reward->RewardType() == RewardType::PHYSICAL;
  });
  if (place <= 3 && allPhysical) {
    ShowAmount(std::nullopt);
    rewardImg->setSprite(realRewardSpr[static_cast<std::size_t>(place - 1)]);
    SetRankedBackground(place);
    return true;
  }
  const std::optional<League> league = Managers::GameManager::LeagueRankArena.FindUserLeagueByRank(place);
  if (!league) return false;
  std::shared_ptr<IReward> prize;
  // Places 1 to 3 read the top-user list by position, place 2 from index 1, and a list too short
  // gives no prize. From place 4 on, the first reward listed for the place's league is taken.
  if (place <= 3) {
    if (static_cast<std::size_t>(place) <= top.size()) prize = top[static_cast<std::size_t>(place - 1)];
    SetRankedBackground(place);
  } else {
    const auto rewards = live->second.GetRewards();
    if (auto it = rewards.find(*league); it != rewards.end() && !it->second.empty()) prize = it->second.front();
  }
  if (!prize) return false;
  engine::ui::Sprite icon;
  switch (prize->RewardType()) {
    case RewardType::COIN:
      // The coin card is chosen by the amount; a reward without a readable amount asks for the
      // card of 0 coins.
      if (const CoinPackCard* card = AtlasManager::GetCoinPackCardOrDefault(amountOf(*prize).value_or(0))) {
        icon = card->Sprite;
      }
      break;
    case RewardType::KEY:
      if (auto it = RewardVisuals.find(RewardType::KEY); it != RewardVisuals.end()) icon = it->second;
      break;
    case RewardType::CHEST:
      if (const auto* rarity = std::get_if<ChestRarity>(&prize->Value())) {
        if (const ChestRarityCard* card = AtlasManager::GetChestRewardCardOrDefault(*rarity)) icon = card->Sprite;
      }
      break;
    case RewardType::POWERUP:
      if (const auto* power = dynamic_cast<const PowerUpReward*>(prize.get())) {
        if (const PowerCard* card = AtlasManager::GetPowerUpCardOrDefault(*power)) icon = card->VisualSprite;
      }
      break;
    default:
      break;
  }
  // Each case above leaves the icon unset when its card, map entry or value is missing, so one
  // test on the sprite's name catches them all, unknown kinds included.
  if (icon.name.empty()) {
    engine::Log::warning("No prize icon for place {} (a reward of kind {})", place, static_cast<int>(prize->RewardType()));
    return false;
  }
  rewardImg->setSprite(icon);
  const bool counted = prize->RewardType() == RewardType::COIN || prize->RewardType() == RewardType::KEY;
  ShowAmount(counted ? amountOf(*prize) : std::nullopt);
  return true;
}

// Hides the text's parent together with the text, so that parent must hold nothing that should
// stay visible without an amount.
void LeaderBoardDetailCardPooledView::ShowAmount(const std::optional<long long>& amount) {
  engine::ui::Text* text = rewardAmountText.get();
  if (!text) return;
  engine::Transform* parent = text->transform().parent();
  engine::GameObject& shown = parent ? parent->gameObject() : text->gameObject();
  shown.setActive(amount.has_value());
  if (amount) text->setText(std::to_string(*amount));
}

void LeaderBoardDetailCardPooledView::onCloned(const engine::CloneMap& map) {
  cosmetic = map.resolve(cosmetic);
  UserNameText = map.resolve(UserNameText);
  RankText = map.resolve(RankText);
  ImageOfRank = map.resolve(ImageOfRank);
  BackgroundImage = map.resolve(BackgroundImage);
  RankHandler = map.resolve(RankHandler);
  ownRowMarker = map.resolve(ownRowMarker);
  rewardImg = map.resolve(rewardImg);
  rewardAmountText = map.resolve(rewardAmountText);
}

void PVPDifficultyLeaderBoardDetailCardPooledView::SetData(const LeaderBoardDetailPooledData& row) {
  if (!specialBoolean && scoreImage) scoreImage->setSprite(defaultScoreBG);
  if (coins) {
    // The popup is closed before the new score goes in, so a reused row does not keep open the
    // details of its former player.
    coins->CloseInfoPopup();
    coins->text(std::to_string(row.Cup));
  }
  // Must run before the lines below: it decides ownRow_ and paints the card background they build
  // on.
  LeaderBoardDetailCardPooledView::SetData(row);
  const PlaceLook look = LeaderboardPlace::LookOf(row.Rank);
  if (look == PlaceLook::Medal && !ownRow_) SetRankedBackground(row.Rank);
  if (scoreImage && (look == PlaceLook::Medal || look == PlaceLook::Plate)) {
    // Place 2 takes key 2, while place 250 is cut down to key 3.
    if (auto it = scoreImagesBacks.find(std::min(row.Rank, 3)); it != scoreImagesBacks.end()) {
      scoreImage->setSprite(it->second);
    }
  }
  // Last, so the own score background replaces the one chosen by place.
  if (ownRow_ && scoreImage) scoreImage->setSprite(userScoreBG);
}

// The base call resolves the shared widgets; only the two added here remain.
void PVPDifficultyLeaderBoardDetailCardPooledView::onCloned(const engine::CloneMap& map) {
  LeaderBoardDetailCardPooledView::onCloned(map);
  scoreImage = map.resolve(scoreImage);
  coins = map.resolve(coins);
}
