/*
 * Fills the class-wide card tables from the containers in one boot pass, then answers lookups by
 * scanning them. The boot either groups cards by cosmetic type or runs them through addKeyed,
 * which fixes the key that makes a card unique in its table. Lookups hand out pointers and
 * references into the tables, so a result holds only until its table is next changed, for example
 * by another boot. Before the first boot the tables are empty and the card lookups answer null.
 */
#include "items/AtlasManager.h"

#include "engine/core/Log.h"
#include "json/Enum.h"
#include "network/content/Rewards.h"

#include <algorithm>

using CosmeticType = ItemConstants::CosmeticType;

namespace {

// The types that get a list at boot. A cosmetic card whose type is not named here lands in no
// list, so no lookup finds it.
constexpr CosmeticType kCosmeticTypes[] = {CosmeticType::Eye,       CosmeticType::Body,   CosmeticType::Cloth,
                                           CosmeticType::Mouth,     CosmeticType::SpotLight, CosmeticType::KeyCap,
                                           CosmeticType::Banner};

// Gives the first match as a pointer into `cards` itself, not a copy, so the vector must outlive
// the pointer and stay unchanged while it is used.
template <class Card, class Pred>
const Card* find(const std::vector<Card>& cards, Pred pred) {
  auto it = std::find_if(cards.begin(), cards.end(), pred);
  return it == cards.end() ? nullptr : &*it;
}

// The fallback step of the pack and bundle lookups. Falling back to the first card is silent; only
// an empty table is logged.
template <class Card>
const Card* firstOrNone(const std::vector<Card>& cards, const char* what) {
  if (cards.empty()) {
    engine::Log::warning("AtlasManager: there are no {} cards", what);
    return nullptr;
  }
  return &cards.front();
}

// Copies the container's cards into `table` in order, leaving out (logged)
// a card whose key an earlier card holds.
template <class Card, class Key>
void addKeyed(std::vector<Card>& table, const std::vector<Card>& cards, Key key, const char* what) {
  // The tables are static and survive an earlier boot. Without the clear, a second boot would find
  // every key already taken and leave out all the cards.
  table.clear();
  for (const Card& card : cards) {
    // Compares with the cards accepted so far, so the earliest one wins: amounts 10, 50, 10 keep
    // the first two cards and log the third.
    if (find(table, [&](const Card& c) { return key(c) == key(card); })) {
      engine::Log::error("AtlasManager: a second {} card with the same key is left out", what);
      continue;
    }
    table.push_back(card);
  }
}

}  // namespace

void AtlasManager::BootSequence() {
  for (CosmeticType type : kCosmeticTypes) {
    // The index operator creates the list even when no card has this type, which is how each type
    // ends up with an entry.
    std::vector<CosmeticCard>& list = cosmeticCards[type];
    list.clear();
    for (const CosmeticCard& card : cards.cosmeticsCardResourceContainer.resources) {
      if (card.Type == type) list.push_back(card);
    }
  }
  addKeyed(bundleCards, cards.bundleCardContainer.resources, [](const BundleCard& c) { return c.Id; }, "bundle");
  // A reference, not a copy: the sort below reorders the container in `cards` itself.
  std::vector<KeyPackCard>& keyPacks = cards.keyPackCardContainer.resources;
  // The smallest pack must come first because firstOrNone falls back to the front card. The sort
  // is stable so that equal amounts keep container order: 50 (A), 10, 50 (B) becomes 10, A, B, and
  // addKeyed then drops B.
  std::stable_sort(keyPacks.begin(), keyPacks.end(),
                   [](const KeyPackCard& a, const KeyPackCard& b) { return a.Amount < b.Amount; });
  addKeyed(keyPackCards, keyPacks, [](const KeyPackCard& c) { return c.Amount; }, "key-pack");
  addKeyed(coinPackCards, cards.coinPackCardContainer.resources, [](const CoinPackCard& c) { return c.Amount; },
           "coin-pack");
  addKeyed(chestRarityCards, cards.chestRarityCardContainer.resources,
           [](const ChestRarityCard& c) { return c.Rarity; }, "chest");
  addKeyed(powerUpDetails, cards.powerUpCardContainer.resources,
           [](const PowerCard& c) { return PowerUpValue(c.Ability, c.Rarity); }, "power-up");
  addKeyed(tournamentBanners, cards.tournamentBannerCardContainer.resources,
           [](const TournamentBannerCard& c) { return c.ID; }, "tournament banner");
  // The key is the pair, so two modes may each have a prize for placement 1, but one mode may not
  // have two.
  addKeyed(tournamentPrizes, cards.prizeCardResourceContainer.resources,
           [](const TournamentPrizeCard& c) { return std::pair(c.gameMode, c.prizePlacement); }, "tournament prize");
  lettersData = letterContainer.letters;
  // Set last, so the state reads Complete only once the tables are filled.
  state_ = Code::Managers::ManagerState::Complete;
}

const std::vector<CosmeticCard>& AtlasManager::GetCosmeticSpritesOfType(CosmeticType itemType) {
  // A static empty list gives the returned reference something lasting to refer to. The lookup
  // uses find, not the index operator, so asking for an unknown type adds no entry.
  static const std::vector<CosmeticCard> none;
  auto it = cosmeticCards.find(itemType);
  return it == cosmeticCards.end() ? none : it->second;
}

// The boot does not check cosmetic Index values for duplicates, so an id used under two types
// answers the type that comes first in the map.
std::optional<CosmeticType> AtlasManager::GetCosmeticTypeById(int id) {
  for (const auto& [type, list] : cosmeticCards) {
    for (const CosmeticCard& card : list) {
      if (card.Index == id) return type;
    }
  }
  return std::nullopt;
}

const CosmeticCard* AtlasManager::GetSpecificCosmeticCardOrDefault(CosmeticType type, int id) {
  const std::vector<CosmeticCard>& list = GetCosmeticSpritesOfType(type);
  if (list.empty()) {
    engine::Log::error("AtlasManager: no cosmetic cards of type {}", static_cast<int>(type));
    return nullptr;
  }
  const CosmeticCard* card = find(list, [id](const CosmeticCard& c) { return c.Index == id; });
  // An unknown id falls back without a log line; only a type without cards is reported.
  return card ? card : &list.front();
}

const CosmeticCard* AtlasManager::GetSpecificCosmeticCardOrDefault(const ItemConstants::CosmeticItem& item) {
  return GetSpecificCosmeticCardOrDefault(item.Type, item.Index);
}

// The card's int Amount is widened for the comparison, so a request beyond the int range matches
// nothing and gets the smallest pack instead of wrapping round to another one.
const KeyPackCard* AtlasManager::GetKeyPackCardOrDefault(std::int64_t amount) {
  const KeyPackCard* card = find(keyPackCards, [amount](const KeyPackCard& c) { return c.Amount == amount; });
  return card ? card : firstOrNone(keyPackCards, "key-pack");
}

// The boot makes key packs unique by amount, not by id. If two share an id, the one with the
// smaller amount answers.
const KeyPackCard* AtlasManager::GetKeyPackCardOrDefault(std::string_view id) {
  const KeyPackCard* card = find(keyPackCards, [id](const KeyPackCard& c) { return c.Id == id; });
  return card ? card : firstOrNone(keyPackCards, "key-pack");
}

const CoinPackCard* AtlasManager::GetCoinPackCardOrDefault(std::int64_t amount) {
  const CoinPackCard* card = find(coinPackCards, [amount](const CoinPackCard& c) { return c.Amount == amount; });
  return card ? card : firstOrNone(coinPackCards, "coin-pack");
}

// Ids are not checked for duplicates at boot here either; the first coin pack in container order
// answers.
const CoinPackCard* AtlasManager::GetCoinPackCardOrDefault(std::string_view id) {
  const CoinPackCard* card = find(coinPackCards, [id](const CoinPackCard& c) { return c.Id == id; });
  return card ? card : firstOrNone(coinPackCards, "coin-pack");
}

const BundleCard* AtlasManager::GetBundleCardOrDefault(std::string_view id) {
  const BundleCard* card = find(bundleCards, [id](const BundleCard& c) { return c.Id == id; });
  return card ? card : firstOrNone(bundleCards, "bundle");
}

// Despite the name there is no fallback card: a missing rarity gives null, and the caller has to
// handle it.
const ChestRarityCard* AtlasManager::GetChestRewardCardOrDefault(ChestRarity rarity) {
  const ChestRarityCard* card = find(chestRarityCards, [rarity](const ChestRarityCard& c) { return c.Rarity == rarity; });
  if (!card) engine::Log::warning("AtlasManager: no chest card of rarity {}", static_cast<int>(rarity));
  return card;
}

const PowerCard* AtlasManager::GetPowerUpCardOrDefault(const PowerUpValue& powerup) {
  // Compares the same ability and rarity value that the boot used as the key, so at most one card
  // can match.
  const PowerCard* card =
      find(powerUpDetails, [&](const PowerCard& c) { return PowerUpValue(c.Ability, c.Rarity) == powerup; });
  if (!card) engine::Log::warning("AtlasManager: no power-up card for {}", powerup.ToString());
  return card;
}

const PowerCard* AtlasManager::GetPowerUpCardOrDefault(const PowerUpReward& powerup) {
  return GetPowerUpCardOrDefault(powerup.GetValue());
}

const TournamentBannerCard* AtlasManager::GetTournamentBannerDetail(GameMode gameMode) {
  const TournamentBannerCard* card =
      find(tournamentBanners, [gameMode](const TournamentBannerCard& c) { return c.ID == gameMode; });
  if (!card) engine::Log::warning("AtlasManager: no tournament banner for mode {}", static_cast<int>(gameMode));
  return card;
}

const TournamentPrizeCard* AtlasManager::GetPrizeCardOrDefault(GameMode tKey, int tRank) {
  // Matches on mode and placement together, the pair that addKeyed made unique.
  auto prize = [tRank](GameMode mode) {
    return find(tournamentPrizes,
                [&](const TournamentPrizeCard& c) { return c.gameMode == mode && c.prizePlacement == tRank; });
  };
  if (const TournamentPrizeCard* card = prize(tKey)) return card;
  // The fallback changes the mode but keeps the placement: a missing second prize becomes the
  // classic mode's second prize, never its first.
  if (const TournamentPrizeCard* card = prize(GameMode::PVP_TURN_BASE)) return card;
  engine::Log::warning("AtlasManager: no tournament prize for mode {} placement {}", static_cast<int>(tKey), tRank);
  return nullptr;
}
