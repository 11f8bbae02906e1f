#pragma once
// The card catalogue: every item the game draws (a cosmetic, a coin or key
// pack, a bundle, a chest, a power-up, a tournament banner or prize, a
// keyboard letter) has an editor card, and the boot step turns the card
// containers into the lookup tables below, once. The tables are class-wide
// so that drawing code reaches them without the boot object.
//
// A lookup answers the card, a default card, or none (null). None is also
// the answer where the card data lacks what was asked for (a missing banner,
// prize, chest or power-up), with a logged warning: callers keep what they
// show instead.

#include "core/managers/IManager.h"
#include "core/managers/LetterData.h"
#include "engine/core/Behaviour.h"
#include "items/CatalogueCards.h"
#include "items/CosmeticCard.h"
#include "network/content/ItemConstants.h"
#include "network/content/PowerUpValue.h"
#include "network/dto/GameMode.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

class PowerUpReward;

class AtlasManager : public engine::Behaviour, public Code::Managers::IManager {
 public:
  // Editor data, set by the boot scene: the letter container and the other
  // card containers. The boot sorts the key-pack container by amount.
  LetterDataResourceContainer letterContainer;
  CatalogueCards cards;

  // Every letter asset of the container, in container order.
  static inline std::vector<LetterData> lettersData;
  // The cosmetic cards of each of the seven types, in container order; after
  // the boot every type has a list, possibly empty.
  static inline std::map<ItemConstants::CosmeticType, std::vector<CosmeticCard>> cosmeticCards;
  // The other tables, each in the order its lookups need: key packs by
  // ascending amount, the rest in container order. A card whose key an
  // earlier card of its container holds already is left out (logged).
  static inline std::vector<BundleCard> bundleCards;
  static inline std::vector<KeyPackCard> keyPackCards;
  static inline std::vector<CoinPackCard> coinPackCards;
  static inline std::vector<ChestRarityCard> chestRarityCards;
  static inline std::vector<PowerCard> powerUpDetails;
  static inline std::vector<TournamentBannerCard> tournamentBanners;
  static inline std::vector<TournamentPrizeCard> tournamentPrizes;

  // Cosmetics. The list of a type (empty when it has no cards).
  static const std::vector<CosmeticCard>& GetCosmeticSpritesOfType(ItemConstants::CosmeticType itemType);
  // The type of the first card list, in type order, holding a card whose
  // Index is `id`; none when no card has it.
  static std::optional<ItemConstants::CosmeticType> GetCosmeticTypeById(int id);
  // The card of `type` whose Index is `id`, else the type's first card; null
  // (logged) when the type has no cards.
  static const CosmeticCard* GetSpecificCosmeticCardOrDefault(ItemConstants::CosmeticType type, int id);
  static const CosmeticCard* GetSpecificCosmeticCardOrDefault(const ItemConstants::CosmeticItem& item);

  // Packs and bundles: the card asked for, else the first card (the
  // smallest key pack; the first coin pack and bundle of the container);
  // null only when the container is empty.
  static const KeyPackCard* GetKeyPackCardOrDefault(std::int64_t amount);
  static const KeyPackCard* GetKeyPackCardOrDefault(std::string_view id);
  static const CoinPackCard* GetCoinPackCardOrDefault(std::int64_t amount);
  static const CoinPackCard* GetCoinPackCardOrDefault(std::string_view id);
  static const BundleCard* GetBundleCardOrDefault(std::string_view id);

  // Chests and power-ups: the card, or none.
  static const ChestRarityCard* GetChestRewardCardOrDefault(ChestRarity rarity);
  static const PowerCard* GetPowerUpCardOrDefault(const PowerUpValue& powerup);
  static const PowerCard* GetPowerUpCardOrDefault(const PowerUpReward& powerup);

  // Tournaments: the banner of a mode, none (logged) without one.
  static const TournamentBannerCard* GetTournamentBannerDetail(GameMode gameMode);
  // The prize of (mode, placement), else the classic mode's prize of that
  // placement, else none (logged).
  static const TournamentPrizeCard* GetPrizeCardOrDefault(GameMode tKey, int tRank);

  static const std::vector<LetterData>& GetAllLettersData() { return lettersData; }
  // A copy of every power-up card, in container order.
  static std::vector<PowerCard> GetAllPowerUps() { return powerUpDetails; }

  Code::Managers::ManagerState CurrentState() const override { return state_; }
  // Fills the tables from the containers, replacing what an earlier boot of
  // this process filled.
  void BootSequence() override;

 private:
  Code::Managers::ManagerState state_ = Code::Managers::ManagerState::Offline;
};
