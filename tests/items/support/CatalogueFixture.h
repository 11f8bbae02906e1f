#pragma once
// A card catalogue booted from a small set of cards for a test, emptied again
// when the test ends (the catalogue's tables are class-wide).

#include "engine/core/GameObject.h"
#include "items/AtlasManager.h"

#include <string>

namespace testsupport {

using CosmeticType = ItemConstants::CosmeticType;
using CosmeticRarity = ItemConstants::CosmeticRarity;

inline engine::ui::Sprite pic(std::string name) { return {std::move(name), "Items", {}, {}, {}}; }

// A small catalogue whose containers are out of key order, as an editor
// may leave them: key packs 100, 10, 50; coin packs 500, 100.
inline CatalogueCards fixtureCards() {
  CatalogueCards cards;
  cards.cosmeticsCardResourceContainer.resources = {
      {pic("Eye_3"), CosmeticType::Eye, CosmeticRarity::Common, 3, "eye"},
      {pic("Body_1"), CosmeticType::Body, CosmeticRarity::Common, 1, "first body"},
      {pic("Body_4"), CosmeticType::Body, CosmeticRarity::Rare, 4, "second body"},
  };
  cards.keyPackCardContainer.resources = {
      {"keys-100", pic("K100"), 100, "100", {}}, {"keys-10", pic("K10"), 10, "10", {}}, {"keys-50", pic("K50"), 50, "50", pic("K50T")}};
  cards.coinPackCardContainer.resources = {{"coins-500", pic("C500"), 500, "500", {}}, {"coins-100", pic("C100"), 100, "100", {}}};
  cards.bundleCardContainer.resources = {{"bundle-a", pic("BA"), "a"}, {"bundle-b", pic("BB"), "b"}};
  cards.chestRarityCardContainer.resources = {{pic("Chest0"), ChestRarity::COMMON}, {pic("Chest2"), ChestRarity::LEGENDARY}};
  PowerCard heal;
  heal.Ability = PowerUpAbility::HEAL;
  heal.Rarity = PowerUpRarity::RARE;
  heal.Name = "heal rare";
  cards.powerUpCardContainer.resources = {heal};
  cards.tournamentBannerCardContainer.resources = {{pic("Banner1"), GameMode::PVP_TURN_BASE, "season", "classic"}};
  cards.prizeCardResourceContainer.resources = {{pic("P1"), "first", 1, GameMode::PVP_TURN_BASE},
                                                {pic("P2"), "second", 2, GameMode::PVP_TURN_BASE},
                                                {pic("K1"), "cup first", 1, GameMode::PVP_TURN_BASE_KNOCKOUT_CUP}};
  return cards;
}

// Boots an AtlasManager on its own object with `cards`; the destructor boots
// it again with no cards, so the next test starts from empty tables. Made
// after the test engine, so that its object is still alive then.
class BootedCatalogue {
 public:
  explicit BootedCatalogue(CatalogueCards cards) : atlas_(&engine::GameObject::create("Boot").addComponent<AtlasManager>()) {
    atlas_->cards = std::move(cards);
    atlas_->BootSequence();
  }
  ~BootedCatalogue() {
    atlas_->cards = {};
    atlas_->BootSequence();
    AtlasManager::cosmeticCards.clear();
  }
  BootedCatalogue(const BootedCatalogue&) = delete;
  BootedCatalogue& operator=(const BootedCatalogue&) = delete;
  AtlasManager& atlas() { return *atlas_; }

 private:
  AtlasManager* atlas_;
};

}  // namespace testsupport
