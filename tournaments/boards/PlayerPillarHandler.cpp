/*
 * Fills one pillar from either kind of player data, or blanks it. Both SetData overloads go
 * through the same helpers and set the score block and the knockout details to opposite states, so
 * a pillar can be refilled with the other kind or after DisablePillar without leftovers.
 */
#include "tournaments/boards/PlayerPillarHandler.h"

#include "engine/core/GameObject.h"

void PlayerPillarHandler::showPlayer(const std::string& name,
                                     const std::vector<ItemConstants::CosmeticItem>& cosmetics) {
  if (auto* builder = cosmeticBuilder.get()) {
    // DisablePillar may have switched the avatar and name off, so they are switched on again here.
    builder->gameObject().setActive(true);
    builder->Build(cosmetics, false);
  }
  if (auto* text = playerName.get()) {
    text->gameObject().setActive(true);
    text->setText(name);
  }
}

void PlayerPillarHandler::showScoreBlock(bool shown) {
  // The block is reached through the score text, so without playerScore there is nothing to
  // switch, even if a compact text is set.
  engine::Transform* parent = playerScore ? playerScore->transform().parent() : nullptr;
  if (parent) parent->gameObject().setActive(shown);
}

void PlayerPillarHandler::showKnockoutDetails(bool shown) {
  if (auto* details = knockoutDetails.get()) details->gameObject().setActive(shown);
}

void PlayerPillarHandler::SetData(const TournamentPlayerPillarData& data) {
  showPlayer(data.Name, data.Cosmetics);
  showScoreBlock(true);
  showKnockoutDetails(false);
  // The compact text wins when it is set, and playerScore then keeps whatever it held. A pillar
  // made by BuildPlayerPillar has no compact text and uses playerScore.
  if (auto* compact = incompleteTextWithInfoPopup.get()) {
    compact->text(data.Score);
  } else if (auto* score = playerScore.get()) {
    score->setText(data.Score);
  }
}

void PlayerPillarHandler::SetData(const KnockoutPlayerPillarData& data) {
  showPlayer(data.Name, data.Cosmetics);
  showKnockoutDetails(true);
  showScoreBlock(false);
  if (auto* details = knockoutDetails.get()) details->SetDetails(data.TurnsPlayed, data.WinStreak);
}

// Only the parts are hidden; the pillar's own object stays active and the old texts stay in place
// until the next SetData.
void PlayerPillarHandler::DisablePillar() {
  if (auto* builder = cosmeticBuilder.get()) builder->gameObject().setActive(false);
  if (auto* text = playerName.get()) text->gameObject().setActive(false);
  showKnockoutDetails(false);
  showScoreBlock(false);
}

void PlayerPillarHandler::onCloned(const engine::CloneMap& map) {
  cosmeticBuilder = map.resolve(cosmeticBuilder);
  playerName = map.resolve(playerName);
  playerScore = map.resolve(playerScore);
  incompleteTextWithInfoPopup = map.resolve(incompleteTextWithInfoPopup);
  knockoutDetails = map.resolve(knockoutDetails);
}
