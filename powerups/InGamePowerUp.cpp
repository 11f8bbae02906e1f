/*
 * Drives one card from setup to click. SetupCard derives rarity, owned count and shop item from
 * the number of uses; the status methods then show the badge or price and, once the match record
 * exists, choose what a click does. A click switches the button off and goes either to
 * PowerUpHandler or through the shop, whose failure callback switches it on again. Delayed
 * callbacks hold an engine::Ref to the card and test it first, since the card may be gone by then.
 */
#include "powerups/InGamePowerUp.h"

#include <fmt/format.h>

#include "core/audio/PlaySound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiTweens.h"
#include "json/Enum.h"
#include "network/content/Rewards.h"
#include "powerups/InGameShop.h"
#include "powerups/PowerUpHandler.h"
#include "powerups/PowerUpMatchState.h"
#include "powerups/PowerUpShopItem.h"
#include "network/ServerAndData/UserData.h"
#include "shop/Affordability.h"

namespace {

// Health that is not known yet counts as not full.
bool atFullHealth() {
  const auto health = PowerUpMatchState::Health();
  return health && *health == InGamePowerUp::kFullHealth;
}

// Both functions are taken by value, so the coroutine's frame owns them while it is suspended;
// references to the caller's temporaries would dangle.
engine::Routine waitUntilThen(std::function<bool()> ready, std::function<void()> then) {
  co_await engine::waitUntil(std::move(ready));
  then();
}

}  // namespace

void InGamePowerUp::start() {
  if (!powerUpButton) return;
  engine::Ref<InGamePowerUp> self(*this);
  click_ = powerUpButton->onClick.add([self] {
    if (self) self->OnButtonClicked();
  });
}

void InGamePowerUp::onDisable() {
  // A hidden card starts over: nothing spent, switched off, cooling or used,
  // and the COMMON background.
  cooldownTween_.kill();
  // The end of the cooldown tween normally hides the mask and clears onCooldown_; stopping the
  // tween midway means doing both here.
  if (auto* mask = cooldownImage.get()) mask->gameObject().setActive(false);
  disabled_ = false;
  tempDisabled_ = false;
  onCooldown_ = false;
  isUsed_ = false;
  if (const auto common = inGameCardSprites.find(PowerUpRarity::COMMON); common != inGameCardSprites.end()) {
    SetBackground(common->second);
  }
}

// Points the copy's references at its own parts, so that it does not drive the card it was cloned
// from. A new reference to a part of the card needs a line here too.
void InGamePowerUp::onCloned(const engine::CloneMap& map) {
  powerUpButton = map.resolve(powerUpButton);
  powerUpBackgroundImage = map.resolve(powerUpBackgroundImage);
  powerUpImage = map.resolve(powerUpImage);
  powerUpDisableImage = map.resolve(powerUpDisableImage);
  powerUpQuantityText = map.resolve(powerUpQuantityText);
  priceHolder = map.resolve(priceHolder);
  price = map.resolve(price);
  priceCurrency = map.resolve(priceCurrency);
  cooldownImage = map.resolve(cooldownImage);
}

void InGamePowerUp::log(const char* text) const {
  engine::Log::info("{}{}", json::enumName(powerUp).value_or("?"), text);
}

// Every call settles the overlay as well: (false, true) shows it, while (false, false) and any
// call that switches the button on hide it. The card's flags are not consulted, so callers must
// weigh them first.
void InGamePowerUp::SetButtonIntractable(bool state, bool disable) {
  if (auto* button = powerUpButton.get()) button->setInteractable(state);
  if (auto* overlay = powerUpDisableImage.get()) overlay->gameObject().setActive(disable && !state);
}

void InGamePowerUp::SetQuantityObjectActiveStatus(bool status) {
  if (auto* text = powerUpQuantityText.get()) {
    if (auto* badge = text->gameObject().parent()) badge->setActive(status);
  }
}

void InGamePowerUp::SetBackground(const std::optional<engine::ui::Sprite>& sprite) {
  if (auto* image = powerUpBackgroundImage.get(); image && sprite) image->setSprite(*sprite);
}

void InGamePowerUp::SetupCard(int uses, const std::map<PowerUpRarity, int>& quantities,
                              const std::vector<ShopItem>& powerUpItems, float cooldown, bool isUsed) {
  switch (uses) {
    case 1: rarity_ = PowerUpRarity::RARE; break;
    case 2: rarity_ = PowerUpRarity::LEGENDARY; break;
    case 3:
      rarity_ = PowerUpRarity::LEGENDARY;
      // Only onDisable lowers this flag, so a spent card stays spent through later setups until it
      // is hidden.
      disabled_ = true;
      break;
    default: rarity_ = PowerUpRarity::COMMON; break;
  }
  isUsed_ = isUsed;
  cooldownTime_ = cooldown;
  const auto owned = quantities.find(rarity_);
  // A rarity missing from the map counts as none owned, which later shows the price and makes a
  // click buy.
  quantity_ = owned == quantities.end() ? 0 : owned->second;
  // Cleared first, so that the item of an earlier rarity does not linger when no item matches the
  // new one.
  powerUpItem_.reset();
  for (const ShopItem& item : powerUpItems) {
    // Only the rarity is compared, so the list should hold items of this card's ability alone. The
    // first match wins.
    if (const auto value = PowerUpValueOf(item); value && value->Rarity == rarity_) {
      powerUpItem_ = item;
      break;
    }
  }
  if (const auto sprite = inGameCardSprites.find(rarity_); sprite != inGameCardSprites.end()) {
    SetBackground(sprite->second);
  }
  if (disabled_) {
    DisableCard(false);
    return;
  }
  SetupItemStatus();
  if (!isActiveAndEnabled()) return;
  // A second setup replaces the wait of the first, so SetupButtonStatus is not queued twice.
  stopRoutine(waitForMainUser_);
  engine::Ref<InGamePowerUp> self(*this);
  // The card decides once the player's own match record is there.
  waitForMainUser_ = startRoutine(waitUntilThen([] { return PowerUpMatchState::Health().has_value(); },
                                                [self] {
                                                  if (self) self->SetupButtonStatus();
                                                }));
}

void InGamePowerUp::SetupItemStatus() {
  // With 3 owned, the badge shows 3 and a smaller x and the price is hidden; with none owned, the
  // two swap.
  if (quantity_ > 0) {
    if (auto* text = powerUpQuantityText.get()) text->setText(fmt::format("{}<size=70%>x</size>", quantity_));
    SetQuantityObjectActiveStatus(true);
    if (auto* holder = priceHolder.get()) holder->setActive(false);
    return;
  }
  SetQuantityObjectActiveStatus(false);
  if (auto* holder = priceHolder.get()) holder->setActive(true);
  // A price that is no amount of coins or keys shows none.
  const auto amount = powerUpItem_ && powerUpItem_->Price ? Modules::Shop::PriceAmount(*powerUpItem_->Price)
                                                          : std::nullopt;
  if (auto* label = price.get()) label->setText(amount ? std::to_string(*amount) : std::string());
  if (auto* currency = priceCurrency.get(); currency && amount) currency->SetCurrencySprite(powerUpItem_->Price->Currency);
  if (!isActiveAndEnabled()) return;
  stopRoutine(waitForUserShop_);
  engine::Ref<InGamePowerUp> self(*this);
  // The amount can be shown at once, but its colour depends on what the player can pay, so
  // SetItemStatus waits for the user's shop data.
  waitForUserShop_ = startRoutine(waitUntilThen([] { return ServerAndData::UserData::UserShopAvailable(); },
                                                [self] {
                                                  if (self) self->SetItemStatus();
                                                }));
}

void InGamePowerUp::SetItemStatus() {
  auto* label = price.get();
  if (!label || !powerUpItem_ || !powerUpItem_->Price) return;
  const bool affordable = Modules::Shop::CanAfford(*powerUpItem_->Price);
  label->setColor(affordable ? kAffordablePriceColour : kShortPriceColour);
}

void InGamePowerUp::SetupButtonStatus() {
  bool state = false;
  // Full health overrules the other flags for a heal card. Other cards, and a heal card below full
  // health, are on unless switched off for a while or cooling down.
  if (powerUp == PowerUpAbility::HEAL && atFullHealth()) {
    log(": disabled false true - SetupButtonStatus ");
  } else {
    state = !tempDisabled_ && !onCooldown_;
    log(": enabled true true - SetupButtonStatus ");
  }
  SetButtonIntractable(state, true);
  // Applied last so that it overrides the state just set: a used HIDE_WORD card stays off here
  // until isUsed_ is cleared.
  if (powerUp == PowerUpAbility::HIDE_WORD && isUsed_) SetButtonIntractable(false, true);
  // quantity_ changes only in SetupCard, so a click does not lower it; the next setup brings the
  // new count and with it the choice between using and buying.
  buttonAction_ = quantity_ <= 0 ? Action::Buy : Action::Use;
}

// The temporary form mutes and dims the card but keeps buttonAction_, so the card can resume where
// it was. The lasting form removes the action, badge and price and shows the sold-out background
// without the overlay.
void InGamePowerUp::DisableCard(bool temp) {
  if (temp) {
    audioKey_.clear();
    log(": disabled false !disabled - DisableCard ");
    SetButtonIntractable(false, !disabled_);
    return;
  }
  buttonAction_ = Action::None;
  SetBackground(disabledSprite);
  SetQuantityObjectActiveStatus(false);
  if (auto* holder = priceHolder.get()) holder->setActive(false);
  log(": disabled false - DisableCard ");
  SetButtonIntractable(false, false);
}

void InGamePowerUp::TempDisable() {
  DisableCard(true);
  // Keeps SetupButtonStatus and the end of a cooldown from switching the button on in the
  // meantime.
  tempDisabled_ = true;
}

void InGamePowerUp::EnableTempDisabledCard() {
  log(": enabled true true - EnableTempDisabledCard ");
  SetButtonIntractable(true, true);
  tempDisabled_ = false;
  // Switched on again, the card sounds its clicks again.
  audioKey_ = kClickSound;
}

void InGamePowerUp::GoOnCooldown(PowerUpAbility ability) {
  onCooldown_ = true;
  GoCooldown(ability);
}

void InGamePowerUp::GoCooldown(PowerUpAbility ability) {
  // A heal card runs no cooldown for a heal or at full health, and neither does a card marked as
  // used; the button is left as it was.
  if (powerUp == PowerUpAbility::HEAL && (ability == PowerUpAbility::HEAL || atFullHealth())) return;
  if (isUsed_) return;
  log(": disabled false - GoCooldown ");
  SetButtonIntractable(false, false);
  auto* mask = cooldownImage.get();
  engine::Ref<InGamePowerUp> self(*this);
  auto ended = [self] {
    if (!self) return;
    if (auto* image = self->cooldownImage.get()) image->gameObject().setActive(false);
    self->log(": enabled true - GoCooldown ");
    // A card switched off for a while stays off when its cooldown ends; EnableTempDisabledCard
    // switches it on later.
    if (!self->tempDisabled_) self->SetButtonIntractable(true, false);
    self->onCooldown_ = false;
  };
  // A running cooldown is dropped before the new one starts, so that the older tween does not go
  // on changing the same mask.
  cooldownTween_.kill();
  // Without a mask there is nothing to animate, so the cooldown ends within this call.
  if (!mask) {
    ended();
    return;
  }
  // The mask starts full and drains to 0 over cooldownTime_, which is 2 until SetupCard passes
  // another value.
  mask->setFillAmount(1);
  mask->gameObject().setActive(true);
  cooldownTween_ = engine::ui::fillAmount(*mask, 0, cooldownTime_).onComplete(ended);
}

void InGamePowerUp::OnButtonClicked() {
  // Marked before the outcome is known; a failed purchase takes the mark back.
  if (powerUp == PowerUpAbility::HIDE_WORD) isUsed_ = true;
  if (!audioKey_.empty()) Managers::playSound(audioKey_);
  // Must come before the switch. A purchase refused at once runs its failure callback inside
  // BuyWithResource, which turns the button on, and switching it off afterwards would undo that.
  SetButtonIntractable(false, false);
  switch (buttonAction_) {
    case Action::Use: OnAvailableClicked(); break;
    case Action::Buy: OnNotAvailableClicked(); break;
    case Action::None: break;
  }
}

void InGamePowerUp::OnAvailableClicked() {
  if (auto* handler = PowerUpHandler::Instance(); handler && powerUpItem_) handler->UsePowerUp(*powerUpItem_);
  log(": disabled false - OnAvailableClicked ");
  SetButtonIntractable(false, false);
}

void InGamePowerUp::OnNotAvailableClicked() {
  InGameShop* shop = InGameShop::GetInstance();
  engine::Ref<InGamePowerUp> self(*this);
  // Serves both the early exit below and the shop, so each failed purchase leaves the card ready
  // for another try.
  auto failure = [self] {
    if (!self) return;
    self->SetButtonIntractable(true, false);
    if (self->powerUp == PowerUpAbility::HIDE_WORD) self->isUsed_ = false;
  };
  if (!shop || !powerUpItem_) {
    engine::Log::warning("{}: nothing to buy it with", json::enumName(powerUp).value_or("?"));
    failure();
    return;
  }
  // If using the item throws a standard exception, the shop catches it and runs `failure` as well.
  shop->BuyWithResource(
      *powerUpItem_,
      [self] {
        // The card's item at that moment is the one used.
        if (!self || !self->powerUpItem_) return;
        if (auto* handler = PowerUpHandler::Instance()) handler->UsePowerUp(*self->powerUpItem_);
      },
      failure);
}
