#pragma once
// The catalogue's cards other than cosmetics and letters: coin and key
// packs, bundles, chests, tournament banners and prizes, and the card data
// asset that lists every container. Every field is card data; nothing in
// the game changes a card.

#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteNameConverter.h"
#include "items/CosmeticCard.h"
#include "json/Record.h"
#include "network/content/RewardType.h"
#include "network/dto/GameMode.h"
#include "powerups/PowerCard.h"

#include <cstdint>
#include <string>
#include <vector>

#define TW_CARD_SPRITE(Card, Field) json::member(#Field, &Card::Field, json::convertWith<engine::ui::SpriteNameConverter>)

// The tournament picture of a pack, or its own when it has none.
template <class Pack>
const engine::ui::Sprite& TournamentSpecialSpriteOf(const Pack& pack) {
  return pack.TournamentSpecialSprite.name.empty() ? pack.Sprite : pack.TournamentSpecialSprite;
}

struct CoinPackCard {
  std::string Id;  // the id of the shop item that sells the pack
  engine::ui::Sprite Sprite;
  std::int64_t Amount = 0;
  std::string Name;
  engine::ui::Sprite TournamentSpecialSprite;  // empty name: none

  const engine::ui::Sprite& GetTournamentSpecialSprite() const { return TournamentSpecialSpriteOf(*this); }

  static constexpr auto jsonMembers =
      json::members(json::member("Id", &CoinPackCard::Id), TW_CARD_SPRITE(CoinPackCard, Sprite),
                    json::member("Amount", &CoinPackCard::Amount), json::member("Name", &CoinPackCard::Name),
                    TW_CARD_SPRITE(CoinPackCard, TournamentSpecialSprite));
};

struct KeyPackCard {
  std::string Id;
  engine::ui::Sprite Sprite;
  int Amount = 0;
  std::string Name;
  engine::ui::Sprite TournamentSpecialSprite;

  const engine::ui::Sprite& GetTournamentSpecialSprite() const { return TournamentSpecialSpriteOf(*this); }

  static constexpr auto jsonMembers =
      json::members(json::member("Id", &KeyPackCard::Id), TW_CARD_SPRITE(KeyPackCard, Sprite),
                    json::member("Amount", &KeyPackCard::Amount), json::member("Name", &KeyPackCard::Name),
                    TW_CARD_SPRITE(KeyPackCard, TournamentSpecialSprite));
};

struct BundleCard {
  std::string Id;  // the bundle's BannerId
  engine::ui::Sprite Sprite;
  std::string Name;

  static constexpr auto jsonMembers = json::members(json::member("Id", &BundleCard::Id),
                                                    TW_CARD_SPRITE(BundleCard, Sprite), json::member("Name", &BundleCard::Name));
};

struct ChestRarityCard {
  engine::ui::Sprite Sprite;
  ChestRarity Rarity = ChestRarity::COMMON;

  // The part of the localised "ChestRarity" entry ("-"-separated, in
  // rarity order) at the rarity's position; empty when the entry is shorter.
  std::string Name() const;
  // The part at `position` of `entry` split at every "-"; empty past the end.
  static std::string NameIn(const std::string& entry, int position);

  static constexpr auto jsonMembers =
      json::members(TW_CARD_SPRITE(ChestRarityCard, Sprite), json::member("Rarity", &ChestRarityCard::Rarity));
};

struct TournamentBannerCard {
  engine::ui::Sprite Sprite;
  ::GameMode ID = ::GameMode::PVP_TURN_BASE;
  std::string Name;      // the banner's season title
  std::string GameMode;  // the banner's mode title

  static constexpr auto jsonMembers =
      json::members(TW_CARD_SPRITE(TournamentBannerCard, Sprite), json::member("ID", &TournamentBannerCard::ID),
                    json::member("Name", &TournamentBannerCard::Name), json::member("GameMode", &TournamentBannerCard::GameMode));
};

struct TournamentPrizeCard {
  engine::ui::Sprite prizeSprite;
  std::string prizeName;
  int prizePlacement = 1;  // 1 for first place
  ::GameMode gameMode = ::GameMode::PVP_TURN_BASE;

  const engine::ui::Sprite& GetPrizeSprite() const { return prizeSprite; }
  const std::string& GetPrizeName() const { return prizeName; }
  int GetPrizePlacement() const { return prizePlacement; }
  ::GameMode GetTournamentGameMode() const { return gameMode; }

  static constexpr auto jsonMembers =
      json::members(TW_CARD_SPRITE(TournamentPrizeCard, prizeSprite), json::member("prizeName", &TournamentPrizeCard::prizeName),
                    json::member("prizePlacement", &TournamentPrizeCard::prizePlacement),
                    json::member("gameMode", &TournamentPrizeCard::gameMode));
};

#undef TW_CARD_SPRITE

// One editor container: its cards in editor order.
template <class Card>
struct ResourceContainer {
  std::vector<Card> resources;
  static constexpr auto jsonMembers = json::members(json::member("resources", &ResourceContainer::resources));
};

using CosmeticsCardResourceContainer = ResourceContainer<CosmeticCard>;
using BundleCardResourceContainer = ResourceContainer<BundleCard>;
using KeyPackCardResourceContainer = ResourceContainer<KeyPackCard>;
using CoinPackCardResourceContainer = ResourceContainer<CoinPackCard>;
using ChestRarityCardResourceContainer = ResourceContainer<ChestRarityCard>;
using PowerUpCardResourceContainer = ResourceContainer<PowerCard>;
using TournamentBannerCardResourceContainer = ResourceContainer<TournamentBannerCard>;
using PrizeCardResourceContainer = ResourceContainer<TournamentPrizeCard>;

// The card data asset: every container of the catalogue but the letters.
struct CatalogueCards {
  CosmeticsCardResourceContainer cosmeticsCardResourceContainer;
  BundleCardResourceContainer bundleCardContainer;
  KeyPackCardResourceContainer keyPackCardContainer;
  CoinPackCardResourceContainer coinPackCardContainer;
  ChestRarityCardResourceContainer chestRarityCardContainer;
  PowerUpCardResourceContainer powerUpCardContainer;
  TournamentBannerCardResourceContainer tournamentBannerCardContainer;
  PrizeCardResourceContainer prizeCardResourceContainer;

  static constexpr auto jsonMembers = json::members(
      json::member("cosmeticsCardResourceContainer", &CatalogueCards::cosmeticsCardResourceContainer),
      json::member("bundleCardContainer", &CatalogueCards::bundleCardContainer),
      json::member("keyPackCardContainer", &CatalogueCards::keyPackCardContainer),
      json::member("coinPackCardContainer", &CatalogueCards::coinPackCardContainer),
      json::member("chestRarityCardContainer", &CatalogueCards::chestRarityCardContainer),
      json::member("powerUpCardContainer", &CatalogueCards::powerUpCardContainer),
      json::member("tournamentBannerCardContainer", &CatalogueCards::tournamentBannerCardContainer),
      json::member("prizeCardResourceContainer", &CatalogueCards::prizeCardResourceContainer));
};
