#pragma once
// The one view that draws an item on a card: a shop item, a reward or a
// cosmetic. It owns a stack of part images, one per kind of item and one per
// avatar part, and shows the images the item needs with pictures from the
// card catalogue. Coin and key pictures are chosen by the id of the last
// shop item drawn here (ItemId), the amount text by the reward.
//
//   ItemAppearance& view = ItemAppearance::Create(card, {0, 0}, 240);
//   view.SetData(shopItem);            // clears the card, remembers the id
//   view.SetData(*reward);             // draws over what the card shows
//
// A reward the card cannot draw (PHYSICAL, an unknown type, a value of the
// wrong kind, a chest or power-up without a card) draws nothing more and
// logs a warning.

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "items/CatalogueCards.h"
#include "items/CosmeticCard.h"
#include "items/RewardItemValue.h"
#include "network/content/IReward.h"
#include "network/content/ItemConstants.h"
#include "shop/ShopItem.h"

#include <optional>
#include <string>

class KeyReward;
class CoinReward;
class ChestReward;
class PowerUpReward;
class BundleReward;

class ItemAppearance : public engine::Behaviour {
 public:
  // Dimmed look of an item the player does not own.
  static constexpr float DimmedPartAlpha = 0.7f;
  static constexpr float DimmedPowerUpAlpha = 0.3f;
  static constexpr engine::Color DimmedBackground{1.0f, 0.9568627f, 0.8470588f, 0.23f};

  // Editor fields.
  bool NeedDescription = true;  // a coin or key item shows its amount
  engine::Ref<engine::ui::Image> spotLight, head, body, eye, mouth, keyCap;
  engine::Ref<engine::ui::Image> coin, key, chest, banner, powerUp, bundleImage;
  engine::Ref<RewardItemValue> description;
  std::optional<engine::ui::Sprite> defaultBody;
  engine::Ref<engine::ui::Image> Background;
  std::optional<engine::ui::Sprite> DefaultBackground, SpotLightBackground;

  // The id of the last shop item drawn on this view; none until then.
  std::optional<std::string> ItemId;

  // A square card of side `side` centred at `at` in `parent`: background,
  // the parts stacked back to front, the amount text at the bottom; every
  // part hidden.
  static ItemAppearance& Create(engine::GameObject& parent, engine::Vec2 at, float side);

  // Clears the parts (not the bundle image or the amount text), resets the
  // background, remembers the id and draws the item's reward.
  void SetData(const Modules::Shop::Models::ShopItem& item);
  // Draws one reward over what the card shows.
  void SetData(const IReward& item);
  void SetData(const ItemConstants::CosmeticItem& item);
  void ApplyTransparency();
  // Undoes ApplyTransparency: a recycled card shows an owned cosmetic in full.
  void ClearTransparency();

  // Card lookups, no drawing; none when the catalogue has no such card.
  static const KeyPackCard* LoadItem(const KeyReward& reward);
  static const CoinPackCard* LoadItem(const CoinReward& reward);
  static const ChestRarityCard* LoadItem(const ChestReward& reward);
  static const CosmeticCard* LoadItem(const ItemConstants::CosmeticItem& item);
  static const PowerCard* LoadItem(const PowerUpReward& reward);
  static const BundleCard* LoadItem(const BundleReward& reward);
  // The pack of this view's shop item id; the reward is not read.
  const CoinPackCard* LoadItemById(const CoinReward& reward) const;
  const KeyPackCard* LoadItemById(const KeyReward& reward) const;

  // The chest rarity a CHEST reward's value names: a rarity, its number (as
  // a number or digits) or its member name ("LEGENDARY"); none otherwise.
  static std::optional<ChestRarity> ChestRarityOf(const RewardValue& value);

  void onCloned(const engine::CloneMap& map) override;

 private:
  void drawCosmetic(const ItemConstants::CosmeticItem& item);
  void drawAmount(const IReward& item);
};
