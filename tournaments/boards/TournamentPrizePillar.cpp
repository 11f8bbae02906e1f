/*
 * Turns a reward for one of a tournament's top places into what a pillar shows: a picture, a name
 * and perhaps a counter. FillPrizePillar checks the place, takes the look from the prize text and
 * editor card or from the reward's own card, packs it into a TournamentPrizeCard and passes that
 * to a SetupPrizePillar overload. Those overloads and SetupCoinPrizePillar switch between two
 * layouts in one reward container, so each hides the other's parts as it shows its own. Disabling
 * the pillar hides the container, and a setup call shows it again.
 */
#include "tournaments/boards/TournamentPrizePillar.h"

#include <algorithm>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/Log.h"
#include "items/AtlasManager.h"
#include "network/content/Rewards.h"

namespace {

void setActive(engine::GameObject* object, bool shown) {
  if (object) object->setActive(shown);
}

engine::GameObject* parentOf(engine::GameObject* object) {
  engine::Transform* parent = object ? object->transform().parent() : nullptr;
  return parent ? &parent->gameObject() : nullptr;
}

// Climbs two levels up from the description; a missing reference or parent at either level gives
// null, which setActive ignores.
engine::GameObject* coinBlockOf(const engine::Ref<RewardItemValue>& description) {
  return parentOf(parentOf(description ? &description->gameObject() : nullptr));
}

// Gives 0 when the value is not held as a 64-bit integer; a count of 0 later leaves the counter
// hidden.
long long amountOf(const IReward& reward) {
  if (const auto* n = std::get_if<std::int64_t>(&reward.Value())) return *n;
  return 0;
}

// The name, picture and count a non-physical reward shows on its pillar.
struct PillarPrize {
  std::string name;
  engine::ui::Sprite sprite;
  long long count = 1;
};

// Fails in two ways: nullopt for a type that has no look here, and an empty PillarPrize when a
// chest or power-up has no card. The empty one carries no sprite name, so the picture check in
// FillPrizePillar turns it down.
std::optional<PillarPrize> prizeOf(const IReward& reward) {
  switch (reward.RewardType()) {
    case RewardType::COIN: {
      const CoinPackCard* pack = AtlasManager::GetCoinPackCardOrDefault(amountOf(reward));
      return PillarPrize{"سکه", pack ? pack->GetTournamentSpecialSprite() : engine::ui::Sprite{}, amountOf(reward)};
    }
    case RewardType::KEY: {
      const KeyPackCard* pack = AtlasManager::GetKeyPackCardOrDefault(amountOf(reward));
      return PillarPrize{"کلید", pack ? pack->GetTournamentSpecialSprite() : engine::ui::Sprite{}, amountOf(reward)};
    }
    case RewardType::CHEST: {
      const auto* rarity = std::get_if<ChestRarity>(&reward.Value());
      const ChestRarityCard* card = rarity ? AtlasManager::GetChestRewardCardOrDefault(*rarity) : nullptr;
      if (!card) return PillarPrize{};
      return PillarPrize{card->Name(), card->Sprite, 1};
    }
    case RewardType::POWERUP: {
      const auto* powerUp = dynamic_cast<const PowerUpReward*>(&reward);
      const PowerCard* card = powerUp ? AtlasManager::GetPowerUpCardOrDefault(*powerUp) : nullptr;
      if (!card) return PillarPrize{};
      return PillarPrize{card->Name, card->VisualSprite, 1};
    }
    default:
      engine::Log::error("A prize pillar cannot show a reward of type {}", static_cast<int>(reward.RewardType()));
      return std::nullopt;
  }
}

}  // namespace

void TournamentPrizePillarHandler::showPrize(const TournamentPrizeCard& card) {
  setActive(coinBlockOf(description), false);
  if (auto* image = prize.get()) image->setSprite(card.GetPrizeSprite());
  if (auto* name = prizeName.get()) {
    name->setText(card.GetPrizeName());
    name->gameObject().setActive(true);
  }
  if (auto* image = prize.get()) image->gameObject().setActive(true);
  setActive(rewardContainer.get(), true);
}

// Switches the text's parent rather than the text, so the whole counter block appears or
// disappears together.
void TournamentPrizePillarHandler::showCounter(bool shown) {
  if (auto* text = countText.get()) setActive(parentOf(&text->gameObject()), shown);
}

void TournamentPrizePillarHandler::SetupPrizePillar(const TournamentPrizeCard& card, long long count) {
  showPrize(card);
  showCounter(true);
  if (auto* text = countText.get()) text->setText(std::to_string(count));
}

void TournamentPrizePillarHandler::SetupPrizePillar(const TournamentPrizeCard& card) {
  showPrize(card);
  showCounter(false);
}

void TournamentPrizePillarHandler::SetupCoinPrizePillar(int amount) {
  if (auto* name = prizeName.get()) name->gameObject().setActive(false);
  if (auto* image = prize.get()) image->gameObject().setActive(false);
  if (auto* value = description.get()) value->SetValue(amount, false);
  setActive(coinBlockOf(description), true);
  setActive(rewardContainer.get(), true);
}

bool TournamentPrizePillarHandler::FillPrizePillar(::GameMode gameMode, const RewardList& topRewards, int place,
                                                   TournamentPrizePillarHandler& pillar) {
  const TournamentPrizeCard* editorCard = AtlasManager::GetPrizeCardOrDefault(gameMode, place);
  // The test for places below 1 comes first, so a negative place is not cast to an unsigned size.
  // Past this check the index place - 1 is valid and its reward is not null.
  if (place < 1 || static_cast<std::size_t>(place) > topRewards.size() || !topRewards[place - 1]) {
    engine::Log::error("The tournament has no reward for place {}", place);
    return false;
  }
  // One null or non-physical entry makes this false for every place. In a mixed list a physical
  // reward therefore goes to prizeOf, which has no look for it, and its pillar is not filled.
  const bool allPhysical = std::all_of(topRewards.begin(), topRewards.end(), [](const auto& reward) {
    return reward && reward->RewardType() == RewardType::PHYSICAL;
  });
  const IReward& reward = *topRewards[static_cast<std::size_t>(place - 1)];
  PillarPrize shown;
  if (allPhysical) {
    const auto* text = std::get_if<std::string>(&reward.Value());
    shown = PillarPrize{text ? *text : std::string(), editorCard ? editorCard->prizeSprite : engine::ui::Sprite{}, 1};
  } else if (auto found = prizeOf(reward)) {
    shown = std::move(*found);
  } else {
    return false;
  }
  if (shown.sprite.name.empty()) {
    engine::Log::error("Reward Sprite Null");
    return false;
  }
  TournamentPrizeCard card;
  card.prizeName = shown.name;
  card.prizeSprite = shown.sprite;
  if (editorCard) {
    card.prizePlacement = editorCard->prizePlacement;
    card.gameMode = editorCard->gameMode;
  }
  // A pack of 500 coins shows the counter "500"; chests, power-ups and physical prizes have a
  // count of 1 and show none.
  if (shown.count > 1) {
    pillar.SetupPrizePillar(card, shown.count);
  } else {
    pillar.SetupPrizePillar(card);
  }
  return true;
}

void TournamentPrizePillarHandler::onDisable() { setActive(rewardContainer.get(), false); }

void TournamentPrizePillarHandler::onCloned(const engine::CloneMap& map) {
  prize = map.resolve(prize);
  rewardContainer = map.resolve(rewardContainer);
  prizeName = map.resolve(prizeName);
  description = map.resolve(description);
  countText = map.resolve(countText);
}
