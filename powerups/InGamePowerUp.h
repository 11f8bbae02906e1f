#pragma once
// One per-ability in-match power-up card: it shows the rarity its next use
// will have (the n-th use of an ability in a match is COMMON, RARE,
// LEGENDARY; after three it is spent), the owned count of that rarity or its
// price, and a cooldown. A click uses an owned power-up through
// PowerUpHandler, or buys one through InGameShop and uses it once bought.
//
// HIDE_WORD can be used once per own turn; HEAL is off at full health (2).
// A card switched off for a while (TempDisable) is silent until it is
// switched on again, which gives it its click sound back.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "powerups/PowerUpTypes.h"
#include "shop/ShopCurrency.h"
#include "shop/ShopItem.h"

class InGamePowerUp : public engine::Behaviour {
 public:
  using ShopItem = Modules::Shop::Models::ShopItem;

  static constexpr const char* kClickSound = "Sfx - Click";
  // The price's colours: white when the wallet pays it, red (light enough
  // to read on the dark price badge) when it falls short.
  static constexpr engine::Color kAffordablePriceColour{1, 1, 1, 1};
  static constexpr engine::Color kShortPriceColour{1, 0.42f, 0.42f, 1};
  static constexpr int kFullHealth = 2;

  // Editor data: the card's view.
  engine::Ref<engine::ui::Button> powerUpButton;
  engine::Ref<engine::ui::Image> powerUpBackgroundImage;
  // The power-up's picture.
  engine::Ref<engine::ui::Image> powerUpImage;
  // The dimming overlay of a switched-off card; may be left unset.
  engine::Ref<engine::ui::Image> powerUpDisableImage;
  // The owned count; its parent object is the quantity badge.
  engine::Ref<engine::ui::Text> powerUpQuantityText;

  // Editor data: the card's ability and its own parts.
  PowerUpAbility powerUp = PowerUpAbility::KEY_LIMITER;
  engine::Ref<engine::GameObject> priceHolder;
  engine::Ref<engine::ui::Text> price;
  // The picture of the price's currency beside it; may be left unset.
  engine::Ref<Modules::Shop::ShopCurrency> priceCurrency;
  std::optional<engine::ui::Sprite> disabledSprite;
  engine::Ref<engine::ui::Image> cooldownImage;
  // The card background of each rarity (the catalogue's in-match card art).
  std::map<PowerUpRarity, engine::ui::Sprite> inGameCardSprites;

  // Sets the card up for `uses` uses so far in the match.
  void SetupCard(int uses, const std::map<PowerUpRarity, int>& quantities, const std::vector<ShopItem>& powerUpItems,
                 float cooldown, bool isUsed);
  // Recomputes whether the card can be pressed and what a press does.
  void SetupButtonStatus();
  void OnButtonClicked();
  void TempDisable();
  void EnableTempDisabledCard();
  void GoOnCooldown(PowerUpAbility ability);
  void ResetUse() { isUsed_ = false; }
  bool IsDisabled() const { return disabled_; }
  bool IsTempDisabled() const { return tempDisabled_; }

  // What the card shows and holds now.
  bool OnCooldown() const { return onCooldown_; }
  bool IsUsed() const { return isUsed_; }
  int Quantity() const { return quantity_; }
  PowerUpRarity Rarity() const { return rarity_; }
  const std::optional<ShopItem>& PowerUpItem() const { return powerUpItem_; }
  const std::string& AudioKey() const { return audioKey_; }
  bool Interactable() const { return powerUpButton && powerUpButton->interactable(); }

  // Switches the button on or off; the overlay shows only when `disable`
  // asks for it on a switched-off card.
  void SetButtonIntractable(bool state, bool disable);

  void onCloned(const engine::CloneMap& map) override;

 protected:
  void start() override;
  void onDisable() override;

 private:
  enum class Action { None, Use, Buy };

  void DisableCard(bool temp);
  void SetupItemStatus();
  void SetItemStatus();
  void GoCooldown(PowerUpAbility ability);
  void OnAvailableClicked();
  void OnNotAvailableClicked();
  void SetQuantityObjectActiveStatus(bool status);
  void SetBackground(const std::optional<engine::ui::Sprite>& sprite);
  void log(const char* text) const;

  std::optional<ShopItem> powerUpItem_;
  PowerUpRarity rarity_ = PowerUpRarity::COMMON;
  int quantity_ = 0;
  Action buttonAction_ = Action::None;
  float cooldownTime_ = 2.0f;
  bool disabled_ = false;
  bool tempDisabled_ = false;
  bool onCooldown_ = false;
  bool isUsed_ = false;
  std::string audioKey_ = kClickSound;
  engine::tween::Tween cooldownTween_;
  engine::RoutineHandle waitForMainUser_;
  engine::RoutineHandle waitForUserShop_;
  engine::Connection click_;
};
