/*
 * Binds one knockout-cup row to its widgets each time it is handed data. SetData writes the texts
 * and the avatar, asks ShowPrize for the prize icon, lets the place decide the background, and
 * settles last whether the row is the player's own. Later steps overwrite what earlier ones drew,
 * so their order matters. Prizes come from the shared state of LeaderBoardsPanel and UserData, so
 * a row shows what was known when it was bound.
 */
#include "tournaments/boards/KnockoutCupLeaderboardPooledView.h"

#include <variant>

#include "core/managers/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "network/content/IReward.h"
#include "network/ServerAndData/UserData.h"
#include "tournaments/boards/LeaderBoardsPanel.h"

void KnockoutCupLeaderboardPooledView::SetData(const KnockoutLeaderBoardDetailPooledData& row) {
  data_ = row;
  // Rows are reused, so the plain background comes back first; otherwise a row that last showed a
  // medal place or the own player would keep that look.
  if (!specialBoolean && BackgroundImage) BackgroundImage->setSprite(defaultCardBG);
  if (knockoutUserDetails) knockoutUserDetails->SetDetails(row.TotalPlayedTurns, row.WinStreak);
  if (UserNameText) UserNameText->setText(row.UserName);
  if (cosmetic && row.userCosmetic) cosmetic->Build(*row.userCosmetic, false);

  if (rewardImg) {
    // The mode is tested first, so ShowPrize runs only for the knockout cup and only with an icon
    // to draw on. ShowPrize sets the amount itself when it succeeds; on false the amount is hidden
    // below.
    const bool shown = gameMode == ::GameMode::PVP_TURN_BASE_KNOCKOUT_CUP && ShowPrize(row.Rank);
    rewardImg->gameObject().setActive(shown);
    if (!shown) ShowAmount(std::nullopt);
  }

  static const LeaderboardPageStyle kNoStyle;
  const PlaceLook look =
      LeaderboardPlace::Show(row.Rank, style ? *style : kNoStyle, personImg, RankText.get(), ImageOfRank.get());
  if (look == PlaceLook::Medal && BackgroundImage) {
    if (auto it = rankedBackGroundSprites.find(row.Rank); it != rankedBackGroundSprites.end()) {
      BackgroundImage->setSprite(it->second);
    }
  }

  // The own row is marked only where a place is counted (1 to 999).
  ownRow_ = !specialBoolean && (look == PlaceLook::Medal || look == PlaceLook::Plate) && !row.UserID.empty() &&
            row.UserID == ServerAndData::UserData::LoadUserId();
  if (specialCardFunction) specialCardFunction->setActive(ownRow_);
  if (!ownRow_) return;
  if (UserNameText) UserNameText->setText(ServerAndData::UserData::LoadUserName());
  // Comes after the medal background, so the own row's look wins even at places 1 to 3.
  if (BackgroundImage) BackgroundImage->setSprite(userCardBG);
  if (onOwnRowBound) onOwnRowBound();
}

// Places 1 to 3 take fixed pictures, place 2 for instance realRewardSpr[1]. From place 4 on, the
// place gives a league and the first reward of that league gives the icon; a gap anywhere in that
// chain returns false.
bool KnockoutCupLeaderboardPooledView::ShowPrize(int place) {
  if (!ServerAndData::UserData::GetUserTournament()) return false;
  if (place < 1) return false;
  if (place <= 3) {
    ShowAmount(std::nullopt);
    rewardImg->setSprite(realRewardSpr[static_cast<std::size_t>(place - 1)]);
    return true;
  }
  const std::optional<League> league = Managers::GameManager::LeagueRankArena.FindUserLeagueByRank(place);
  if (!league) return false;
  const auto tournament = LeaderBoardsPanel::activeTournaments.find(gameMode);
  if (tournament == LeaderBoardsPanel::activeTournaments.end()) return false;
  const auto rewards = tournament->second.GetRewards();
  const auto prizes = rewards.find(*league);
  if (prizes == rewards.end() || prizes->second.empty() || !prizes->second.front()) return false;
  const IReward& prize = *prizes->second.front();
  const auto visual = RewardVisuals.find(prize.RewardType());
  if (visual == RewardVisuals.end()) {
    engine::Log::warning("No prize icon for a reward of kind {} on the knockout board", static_cast<int>(prize.RewardType()));
    return false;
  }
  rewardImg->setSprite(visual->second);
  // Only coins and keys carry a number; a chest gets its icon alone.
  const bool counted = prize.RewardType() == ::RewardType::COIN || prize.RewardType() == ::RewardType::KEY;
  const auto* amount = std::get_if<std::int64_t>(&prize.Value());
  ShowAmount(counted && amount ? std::optional<long long>(*amount) : std::nullopt);
  return true;
}

// Switches the text's parent, so the text needs a holder of its own: as a direct child of the row
// it would take the whole row with it.
void KnockoutCupLeaderboardPooledView::ShowAmount(const std::optional<long long>& amount) {
  engine::ui::Text* text = rewardAmountText.get();
  if (!text) return;
  engine::GameObject* parent = text->gameObject().parent();
  engine::GameObject& shown = parent ? *parent : text->gameObject();
  shown.setActive(amount.has_value());
  if (amount) text->setText(std::to_string(*amount));
}

// A Ref added to the class needs a line here too, so that a clone drives its own widgets.
void KnockoutCupLeaderboardPooledView::onCloned(const engine::CloneMap& map) {
  cosmetic = map.resolve(cosmetic);
  UserNameText = map.resolve(UserNameText);
  RankText = map.resolve(RankText);
  ImageOfRank = map.resolve(ImageOfRank);
  BackgroundImage = map.resolve(BackgroundImage);
  specialCardFunction = map.resolve(specialCardFunction);
  knockoutUserDetails = map.resolve(knockoutUserDetails);
  rewardImg = map.resolve(rewardImg);
  rewardAmountText = map.resolve(rewardAmountText);
}
