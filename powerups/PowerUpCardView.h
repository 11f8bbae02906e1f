#pragma once
// One card of the in-match power-up deck: its picture, the price of its next
// use, one pip per possible use, a cooldown mask and a sold-out face. It
// decides whether it may be used now (CanBeUsed) and reports taps through
// Clicked; the deck owns the cards, drives them and talks to the server.
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "network/dto/UserShop.h"
#include "powerups/PowerUpDefinition.h"
#include "shop/ShopItem.h"

class PowerUpCardView : public engine::Behaviour {
 public:
  using ShopItem = Modules::Shop::Models::ShopItem;

  // The mask fill of a card that cannot be pressed.
  static constexpr float DisabledOverlayFill = 1.0f;

  PowerUpDefinition config;
  engine::Ref<engine::ui::Image> background;
  engine::Ref<engine::ui::Image> cardImage;
  engine::Ref<engine::ui::Image> cooldownMask;
  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::GameObject> soldOutText;
  engine::Ref<engine::GameObject> priceHolder;
  engine::Ref<engine::ui::Text> priceText;
  std::vector<engine::Ref<engine::ui::Image>> usedCountImages;
  std::optional<engine::ui::Sprite> disabledBackgroundSprite;
  // The background while a cooldown runs.
  std::optional<engine::ui::Sprite> cooldownBackgroundSprite;
  std::optional<engine::ui::Sprite> notUsedCounterSprite;
  std::optional<engine::ui::Sprite> usedCounterSprite;

  engine::Event<PowerUpCardView&> Clicked;

  PowerUpAbility Ability() const { return config.ability; }
  int TimesUsed() const { return timesUsed_; }
  bool OnCooldown() const { return onCooldown_; }
  bool SoldOut() const { return soldOut_; }
  const std::optional<ShopItem>& CurrentShopItem() const { return currentShopItem_; }

  // Pictures from the definition, the button's one click action raising
  // Clicked, then ResetState.
  void Init();
  // Unused: no pips marked, no cooldown, not sold out, price shown, pressable.
  void ResetState();
  // Not during a cooldown, not once every use is spent, not twice in a round
  // when limited to one, only on the player's turn, and a heal not at full
  // health (2 hearts).
  bool CanBeUsed(int currentRound) const;
  // False shows the mask full; true hides it unless a cooldown runs.
  void SetInteractable(bool value);
  bool Interactable() const { return button && button->interactable(); }
  // Runs the mask from full to empty over `seconds` (a 0 s cooldown ends on
  // the next tween update), then calls onDone. A new cooldown cuts the
  // running one short without its onDone.
  void BeginCooldown(float seconds, std::function<void()> onDone = {});
  // The use count (kept within 0 and maxUsages) and last-use round from the
  // server; sold out once no cooldown runs, if every use is spent.
  void ApplyServerState(int timesUsed, int lastTurn);
  // Counts a confirmed use in `round`; sold out once no cooldown runs, if
  // every use is spent. A use beyond the pips is counted and marks none.
  void MarkUsed(int round);
  void SetLastRoundUsed(int round) { lastRoundUsed_ = round; }
  int GetLastTurnUsed() const { return lastRoundUsed_; }
  // Shows the item's price in red when the balance in its currency is short;
  // a price that is not a whole number of coins or keys shows none. A sold-out
  // card keeps what it shows.
  void UpdatePrice(const std::optional<ShopItem>& shopItem, const std::optional<UserShop>& userShop);

  void onCloned(const engine::CloneMap& map) override;

 private:
  void markPips();
  // Sold out now if every use is spent and no cooldown runs; a running
  // cooldown checks again as it ends.
  void soldOutOnceCooledDown();
  void setSoldOut();

  int timesUsed_ = 0;
  int lastRoundUsed_ = -1;
  bool onCooldown_ = false;
  bool soldOut_ = false;
  std::optional<ShopItem> currentShopItem_;
  engine::tween::Tween cooldownTween_;
  engine::Connection click_;
};
